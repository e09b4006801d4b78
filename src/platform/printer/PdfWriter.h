#pragma once

#include "platform/printer/PdfFonts.h"
#include "platform/printer/PdfObjectWriter.h"
#include "platform/printer/PdfPageContent.h"

#include <QList>
#include <QPageLayout>
#include <QString>

class QIODevice;

// Writes a printed document as a PDF, page by page as it is printed: the
// program's primitives become PDF operators directly, and the fonts used are
// embedded once, cut down to the glyphs printed.
class PdfWriter
{
public:
    PdfWriter(QIODevice &device, const QString &title, const QString &creator);

    // Ends the current page, if any, and begins one of the layout.
    void newPage(const QPageLayout &layout);
    void draw(const PrintPrimitive &primitive, bool monochrome);
    // Ends the document. False when the file could not be written whole.
    bool finish();

private:
    void endPage();
    QByteArray infoDictionary() const;

    PdfObjectWriter m_out;
    PdfFonts m_fonts;
    PdfPageContent m_content;
    int m_catalog;
    int m_pages;
    int m_resources;
    QList<int> m_pageObjects;
    bool m_pageOpen = false;
    QPageLayout m_layout;
    QString m_title;
    QString m_creator;
};
