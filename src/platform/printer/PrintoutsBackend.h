#pragma once

#include "platform/printer/PdfPrintBackend.h"

#include <functional>

// The printer named "PDF": each document becomes a new PDF file in the
// Printouts folder of the data folder, and the user is told its name.
class PrintoutsBackend : public PdfPrintBackend
{
public:
    static inline const QString Name = QStringLiteral("PDF");

    PrintoutsBackend();

    // Where the data folder is read each time a document begins, so the
    // printouts follow the database open now (the settings say where it
    // lives); without a source, the user's data folder.
    static void setDataFolderSource(std::function<QString()> source);
    // A data folder that does not move (tests).
    static void setDataFolder(const QString &folder);
    static QString dataFolder();
    static QString printoutsFolder();

protected:
    QString documentPath() override;
    void documentWritten(const QString &path) override;
};
