#pragma once

#include "platform/printer/PrintFont.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>
#include <vector>

class PdfFont;
class PdfObjectWriter;
class QRawFont;

// The fonts of one PDF document: one PdfFont per font file, whatever sizes
// it prints in, and what each printer font draws with.
class PdfFonts
{
public:
    // How a printer font is drawn: its primary font file at a size, in twips.
    struct Face
    {
        PdfFont *font = nullptr;
        double size = 0;
        double ascent = 0;
        double lineHeight = 0;
    };

    explicit PdfFonts(PdfObjectWriter &out);
    ~PdfFonts();

    const Face &face(const PrintFont &font);
    PdfFont &fontOf(const QRawFont &font);

    // The font entries of the document's resources ("/F1 7 0 R ...").
    QByteArray resources() const;
    // Every embedded font's objects.
    void write() const;

private:
    PdfObjectWriter &m_out;
    std::vector<std::unique_ptr<PdfFont>> m_fonts;
    QHash<QString, PdfFont *> m_byFile;
    QHash<PrintFont, Face> m_faces;
};
