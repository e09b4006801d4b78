#pragma once

#include "platform/printer/PrintBackend.h"

#include <QFile>

#include <functional>
#include <memory>

class PdfWriter;

// Prints each document into a PDF file: US Letter with quarter-inch margins
// unless another page layout is given. The document is written under a
// temporary name beside the file and takes the file's name only when it is
// whole, so a document cut short (a full disk, the program killed) never
// looks like a printout. A file that cannot be written is reported to the
// user with the reason when the document starts or ends.
class PdfPrintBackend : public PrintBackend
{
public:
    // The steps of writing a document's file, in order.
    enum class FileStep { MakeFolder, Create, Sync, Rename };
    // Tests: called before each step; an errno returned makes the step fail
    // with that error, 0 lets it run.
    using FileStepHook = std::function<int(FileStep)>;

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

    static void setFileStepHook(FileStepHook hook);
    // The mark of a document's temporary name, after the file's own name.
    static QString temporaryMarker() { return QStringLiteral(".part-"); }
    // A temporary file untouched this long was left by a document cut short.
    static constexpr int StaleSeconds = 60;

protected:
    // Where the next document goes.
    virtual QString documentPath() { return m_filePath; }
    // Called when a document has been written completely.
    virtual void documentWritten(const QString &) {}

private:
    // The reason of the last failed step; empty when it succeeded.
    QString makeFolder() const;
    QString createTemporary();
    QString finishFile();
    void removeTemporary();
    void clearStaleTemporaries() const;
    void reportFailure(const QString &reason) const;

    QString m_filePath;
    QPageLayout m_layout;
    PrinterInfo m_info;
    QString m_path; // the document's own name
    QFile m_file;   // its temporary file
    std::unique_ptr<PdfWriter> m_writer;
};
