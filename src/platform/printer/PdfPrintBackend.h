#pragma once

#include "platform/printer/PrintBackend.h"

#include <memory>

class PdfWriter;
class ReplacingFile;

// Prints each document into a PDF file: US Letter with quarter-inch margins
// unless another page layout is given. The document is written through
// ReplacingFile as a new file and takes its name only when it is whole, so a document cut short (a full disk, the program killed) never
// looks like a printout. A file that cannot be written is reported to the
// user with the reason when the document starts or ends.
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
    QString lastFile() const { return m_path; }

protected:
    // Where the next document, called title, goes.
    virtual QString documentPath(const QString &) { return m_filePath; }
    // Called when a document has been written completely.
    virtual void documentWritten(const QString &) {}

private:
    void reportFailure(const QString &reason) const;

    QString m_filePath;
    QPageLayout m_layout;
    PrinterInfo m_info;
    QString m_path; // the document's own name
    std::unique_ptr<ReplacingFile> m_file; // written under a temporary name
    std::unique_ptr<PdfWriter> m_writer;
};
