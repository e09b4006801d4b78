#include "shell/windows/MaintenanceCommands.h"

#include "foundation/Setupdata.h"
#include "foundation/file.h"
#include "foundation/SwimRemoval.h"
#include "platform/SaveTarget.h"
#include "platform/Ui.h"
#include "platform/WaitCursor.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "roster/Parents.h"
#include "shell/BillCompression.h"
#include "shell/Dupes.h"
#include "shell/windows/Ledra6.h"
#include "shell/MixedCaseNames.h"
#include "shell/ZipBackup.h"

#include <QCoreApplication>


namespace {

Dupes::Status statusOf(Ledra6 &window)
{
    return [&window](const QString &text) { window.setStatus(text); };
}

// The outcome of a command, in status panel 4 and in a message.
void showMaintenanceOutcome(Ledra6 &window, const QString &outcome)
{
    window.setStatus(outcome);
    Ui::instance().message(outcome);
}

} // namespace

void MaintenanceCommands::removeDuplicateTimes(Ledra6 &window)
{
    QList<Dupes::Duplicate> found;
    Dupes dupes;
    {
        WaitCursor wait;
        dupes.setDB(*window.database());
        found = dupes.find(statusOf(window));
    }
    // The last swimmer's name in the panel would say the search is still on it.
    if (found.isEmpty()) {
        showMaintenanceOutcome(window, QStringLiteral("No duplicate times were found."));
        return;
    }
    if (!Ui::instance().question(duplicatesQuestion(found), QStringLiteral("Remove duplicate times"), Ui::DefaultNo)) {
        window.setStatus(QStringLiteral("No duplicate times removed"));
        return;
    }
    int removed = 0;
    {
        WaitCursor wait;
        removed = dupes.remove(found);
    }
    showMaintenanceOutcome(window, QStringLiteral("Duplicate times removed: %1").arg(removed));
}

QString MaintenanceCommands::duplicatesQuestion(const QList<Dupes::Duplicate> &found)
{
    // Every time that goes is named; a list too long for the screen is shown
    // whole under Show Details.
    QString text = QStringLiteral("These times repeat another of the same swimmer (or relay team), time, meet date, "
                                  "stroke and distance:");
    for (const Dupes::Duplicate &duplicate : found)
        text += u'\r' + duplicate.text;
    return text + u'\r' +
           (found.size() == 1 ? QStringLiteral("Do you want to remove this duplicate time?")
                              : QStringLiteral("Do you want to remove these %1 duplicate times?").arg(found.size()));
}

void MaintenanceCommands::removeZeroTimes(Ledra6 &window)
{
    int removed = 0;
    {
        WaitCursor wait;
        // Split rows of 0 go too, and a swim of 0 takes its splits along.
        removed = SwimRemoval(*window.database()).removeZeroTimes();
    }
    showMaintenanceOutcome(window, QStringLiteral("Zero times removed: %1").arg(removed));
}

void MaintenanceCommands::makeZipBackup(Ledra6 &window, Setupdata &setup)
{
    if (!window.dbOpen())
        return;
    const QString databasePath = setup.getDatabase();
    file database;
    database.setFile(databasePath);
    const QString archive = Ui::instance().saveFile(FileDialogRequest{.title = QString(),
                                                                      .filter = QString(),
                                                                      .initialFolder = database.pathName(),
                                                                      .proposedName = database.rootName() + QStringLiteral(".zip")});
    if (archive.isEmpty() || !SaveTarget::mayWrite(archive))
        return;
    // Zipped from the engine's image of the database, which stays open with
    // every window on it.
    QString failure;
    {
        WaitCursor wait;
        failure = ZipBackup::write(*window.database(), archive);
    }
    if (failure.isEmpty())
        Ui::instance().message(QStringLiteral("The zip backup was written to ") + archive);
    else
        Ui::instance().message(QStringLiteral("Could not write the zip backup ") + archive + QStringLiteral(": ") + failure);
}

void MaintenanceCommands::convertNames(Ledra6 &window)
{
    {
        WaitCursor wait;
        MixedCaseNames::convert(*window.database());
    }
    window.Refresh_ps();
    // Names already in mixed case change nothing to see; say that it ran.
    window.setStatus(QStringLiteral("Done"));
}

void MaintenanceCommands::compressBills(Ledra6 &window)
{
    if (!Ui::instance().question(QStringLiteral("Every family's bills of each fee type become one \"Brought fwd\" row holding "
                                                "their sum; the balances stay as they are.") +
                                     u'\r' + QStringLiteral("Do you want to compress the bills?"),
                                 QStringLiteral("Compress bills to single balances"), Ui::DefaultNo))
        return;
    {
        WaitCursor wait;
        BillCompression::compress(*window.database(), statusOf(window));
    }
    // The panel named the last family compressed; say that all of them are.
    window.setStatus(QStringLiteral("Bills compressed to single balances"));
}

QString MaintenanceCommands::familyName(Database &db, qint32 familyKey)
{
    const auto family = db.openRecordset(
        QStringLiteral("SELECT Lname1, Frname1, Frname2, Lname2 FROM Parents WHERE Parentkey = ?"),
        RecordsetType::Snapshot, {familyKey});
    if (family->eof())
        return {};
    // Both parents, as the family is known: "Clark, Pat & Sam", or "Clark, Pat & Sam Jones".
    const QString last = family->value("Lname1").toString().trimmed();
    QString firsts = family->value("Frname1").toString().trimmed();
    const QString second = family->value("Frname2").toString().trimmed();
    const QString secondLast = family->value("Lname2").toString().trimmed();
    if (!second.isEmpty()) {
        firsts += (firsts.isEmpty() ? QString() : QStringLiteral(" & ")) + second;
        if (!secondLast.isEmpty() && secondLast != last)
            firsts += u' ' + secondLast;
    }
    return last + (firsts.isEmpty() ? QString() : QStringLiteral(", ") + firsts);
}

void MaintenanceCommands::deleteFamily(Ledra6 &window, Parents &parents, qint32 familyKey)
{
    const QString question = QStringLiteral("Are you sure you want to delete the family %1?")
                                 .arg(familyName(*window.database(), familyKey));
    if (!Ui::instance().question(question, QStringLiteral("Delete family"), Ui::DefaultNo))
        return;
    {
        Transaction unit(*window.database());
        parents.deleteFamily(familyKey);
        if (Ui::instance().question(QStringLiteral("You have just deleted a family along with kids. events and bill info.") +
                                        u'\r' + QStringLiteral("Ae you sure you wanted to delete all this?"),
                                    QStringLiteral("Family deleted"), Ui::DefaultNo))
            unit.commit();
        else
            unit.rollback();
    }
    window.Refresh_ps();
}
