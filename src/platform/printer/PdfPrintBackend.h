#pragma once

#include "platform/printer/PrintBackend.h"

#include <QFile>

#include <memory>

class PdfWriter;

// Prints each document into a PDF file: US Letter with quarter-inch margins
// unless another page layout is given. A file that cannot be written is
// reported to the user when the document starts or ends.
class PdfPrintBackend : public PrintBackend
{
public:
    explicit PdfPrintBackend(const QString &filePath,
                             const QPageLayout &portraitLayout = letterLayout(),
                             const PrinterInfo &info = {QStringLiteral("PDF"), QStringLiteral("PDF"),
                                                        QStringLiteral("FILE:")});
    ~PdfPrintBackend() override;

    PrinterInfo info() const override { return m_info; }
    QPageLayout pageLayout(QPageLayout::Orientation orientation) const override;
    bool supportsColor() const override { return true; }

    bool beginDocument(const PageSetup &setup) override;
    void newPage(const PageSetup &setup) override;
    void paint(const PrintPrimitive &primitive, bool monochrome) override;
    void endDocument() override;
    void abortDocument() override;

    // The file of the last document begun.
    QString lastFile() const { return m_file.fileName(); }

protected:
    // Where the next document goes.
    virtual QString documentPath() { return m_filePath; }
    // Called when a document has been written completely.
    virtual void documentWritten(const QString &) {}

private:
    void reportFailure(const QString &reason) const;

    QString m_filePath;
    QPageLayout m_layout;
    PrinterInfo m_info;
    QFile m_file;
    std::unique_ptr<PdfWriter> m_writer;
};
