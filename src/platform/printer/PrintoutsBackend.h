#pragma once

#include "platform/printer/PdfPrintBackend.h"

// The printer named "PDF": each document becomes a new PDF file in the
// Printouts folder of the data folder, and the user is told its name.
class PrintoutsBackend : public PdfPrintBackend
{
public:
    static inline const QString Name = QStringLiteral("PDF");

    PrintoutsBackend();

    // The data folder, until the settings say where the database lives:
    // the default database folder.
    static void setDataFolder(const QString &folder);
    static QString dataFolder();
    static QString printoutsFolder();

protected:
    QString documentPath() override;
    void documentWritten(const QString &path) override;
};
