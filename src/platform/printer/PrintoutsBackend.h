#pragma once

#include "platform/printer/PdfPrintBackend.h"

#include <QDateTime>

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
    // The file name a document called title takes at the time given:
    // "Family balances 2026-12-15 20-31.pdf" ("Printout ..." without a
    // title); characters a file name cannot hold become "-".
    static QString fileStem(const QString &title, const QDateTime &time);

protected:
    QString documentPath(const QString &title) override;
    void documentWritten(const QString &path) override;
};
