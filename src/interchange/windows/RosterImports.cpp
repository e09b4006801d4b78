/*
 * Each import command follows the same order. chooseRosterFile asks for the file, and an empty
 * path returns false with nothing done. A WaitCursor covers the work while the matching importer
 * produces an ImportReport. tell then shows the report's problems and a summary built from its
 * counts. The command's result is tell's result, which says whether anything was stored.
 * swimmersAdded words the swimmer count together with the squad the swimmers went into.
 * squadsDeclared is the check that ImportTimes::showFor runs before showing its dialog.
 */
#include "interchange/windows/RosterImports.h"

#include "interchange/AccessFile.h"
#include "interchange/BillFiles.h"
#include "interchange/HyPoint.h"
#include "interchange/Parents5File.h"
#include "interchange/SDITeam.h"
#include "interchange/UssNumbersImport.h"

#include "foundation/Setupdata.h"
#include "platform/Ui.h"
#include "platform/db/Database.h"
#include "platform/WaitCursor.h"

#include <QFileInfo>

namespace {

// An empty folder starts in the recorded data folder; an empty proposed name leaves the file name
// box empty.
QString chooseRosterFile(const QString &title, const QString &filter, const QString &folder = {},
                         const QString &proposed = {})
{
    // The club's files are beside its database, not where the program was started.
    return Ui::instance().openFile(FileDialogRequest{.title = title,
                                                     .filter = filter,
                                                     .initialFolder = folder.isEmpty() ? Setupdata::recordedDataFolder() : folder,
                                                     .proposedName = proposed});
}

// "12 swimmers (squad Gold)": where the swimmers added are found.
QString swimmersAdded(const ImportReport &report)
{
    QString text = ImportReport::counted(report.swimmersAdded, "swimmer", "swimmers");
    // The squad is named only when swimmers were added and the report names a squad, so "0
    // swimmers" stands alone.
    if (report.swimmersAdded > 0 && !report.squadOfAdded.isEmpty())
        text += QStringLiteral(" (squad ") + report.squadOfAdded + u')';
    return text;
}

} // namespace

bool RosterImports::tell(const ImportReport &report, const QString &summary, const Status &status)
{
    // All problems go into a single message, one per line, and it is shown even when the run
    // stored something.
    if (!report.problems.isEmpty())
        Ui::instance().message(report.problems.join(u'\r'));
    // A run that stored nothing clears the panel: an earlier run's "Done"
    // or this run's progress would read as its outcome.
    status(report.stored ? QStringLiteral("Done: ") + summary : QString());
    // The result depends only on whether something was stored; problems do not change it.
    return report.stored;
}

bool RosterImports::importContacts(Database &db, const Status &status)
{
    const QString path = chooseRosterFile(QStringLiteral("Select Contact Name file"), QStringLiteral("Commlink files|*.cl2"));
    if (path.isEmpty())
        return false;
    WaitCursor wait;
    SDITeam team;
    team.setDB(db);
    // The team object gets the database before it reads, because readContacts stores into it.
    const ImportReport report = team.readContacts(path);
    return tell(report,
                QStringLiteral("%1 and %2 added")
                    .arg(swimmersAdded(report), ImportReport::counted(report.familiesAdded, "family", "families")),
                status);
}

bool RosterImports::importUssNumbers(Database &db, const Status &status)
{
    const QString path = chooseRosterFile(QStringLiteral("Import USS Numbers"), QStringLiteral("Sdi files|*.sd3"));
    if (path.isEmpty())
        return false;
    WaitCursor wait;
    const ImportReport report = UssNumbersImport::importFile(db, path);
    // The summary reads, for example, "5 ID numbers stored".
    return tell(report, ImportReport::counted(report.idNumbers, "ID number", "ID numbers") + QStringLiteral(" stored"),
                status);
}

bool RosterImports::importParents5(Database &db, const Status &status)
{
    const QString path = chooseRosterFile(QStringLiteral("Select Ledra5 file to import"), QStringLiteral("Record files|*.rec"),
                                          QString(), QStringLiteral("Parents5.rec"));
    if (path.isEmpty())
        return false;
    WaitCursor wait;
    // Each family name goes to the status panel as it is read; tell later replaces it with the
    // outcome or clears it. Capturing by reference is fine because the call returns before status
    // goes out of scope.
    const ImportReport report = Parents5File::importFile(db, path, [&](const QString &family) {
        status(family);
        return true;
    });
    return tell(report,
                QStringLiteral("%1 and %2 added")
                    .arg(ImportReport::counted(report.familiesAdded, "family", "families"),
                         ImportReport::counted(report.swimmersAdded, "swimmer", "swimmers")),
                status);
}

bool RosterImports::importBills(Database &db, const QString &databaseFolder, const Status &status)
{
    // Starts in the given database folder. The filter matches any file named bills with any
    // extension.
    const QString path = chooseRosterFile(QStringLiteral("Import bills"), QStringLiteral("Bill files|bills.*"), databaseFolder);
    if (path.isEmpty())
        return false;
    WaitCursor wait;
    // The picked file only points to a folder: picking club/bills.1 imports every bill file that
    // BillFiles finds in club.
    const ImportReport report = BillFiles::importFolder(db, QFileInfo(path).absolutePath(), status);
    return tell(report,
                QStringLiteral("%1 from %2")
                    .arg(ImportReport::counted(report.bills, "bill", "bills"),
                         ImportReport::counted(report.billFiles, "file", "files")),
                status);
}

bool RosterImports::importHyPoint(Database &db, const Status &status)
{
    const QString path = chooseRosterFile(QString(), QStringLiteral("HyPoint data files|*.mdb"));
    if (path.isEmpty())
        return false;
    WaitCursor wait;
    AccessFile athletes(path);
    // The importer receives the file's name without its folder.
    const ImportReport report = HyPoint::importSwimmers(db, athletes, QFileInfo(path).fileName());
    return tell(report,
                QStringLiteral("%1 and %2 added").arg(swimmersAdded(report), ImportReport::counted(report.swims, "time", "times")),
                status);
}

bool RosterImports::squadsDeclared(Database &db)
{
    // A single squad of any kind is enough; with none, the user is told where to add one and the
    // result is false.
    if (db.scalarWhole(QStringLiteral("SELECT count(*) FROM Squads")) > 0)
        return true;
    Ui::instance().message(QStringLiteral("You have not declared any squad names\rGo to Setup > Program parameters, "
                                          "on the tab \"Squad names\", and enter at least one squad name"));
    return false;
}
