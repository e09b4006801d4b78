/*
 * Builds a small club for the maintenance tests and lets each test add rows to it before the
 * window starts. SetUp makes two families, opens a Database connection of its own on dbPath() and
 * looks up both families' ParentKey values. The add helpers each append one row through a table
 * recordset and return the key the row was given, so tests can link swimmers, meets, swims and
 * bills by key. startClub closes that connection before it starts the window, so all seeding must
 * come first; after that, tests read through the window's database, often with keys. filesApart
 * and chooseFamily support checks on files on disk and on the Families tab list.
 */
#pragma once

#include "Ledra6Fixture.h"
#include "support/EngineProbe.h"

#include "history/MeetDeletion.h"
#include "history/SwimmerMeets.h"
#include "platform/ReplacingFile.h"
#include "platform/db/Currency.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "shell/ClubUpgrades.h"
#include "shell/DatabaseCompaction.h"
#include "shell/DatabaseLife.h"
#include "platform/OpenWindows.h"
#include "support/DatabaseCompactionTestAccess.h"
#include "shell/windows/Ledra6Menus.h"
#include "shell/windows/FamiliesTab.h"
#include "support/KilledAtStep.h"
#include "support/windows/ListClicks.h"
#include "support/windows/NextModal.h"
#include "support/windows/Settle.h"
#include "support/CurrencyTestAccess.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>

#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// A club with the Smith family (John, SMITH) and the Jones family, their
// swimmers, meets, swims and bills, written through a connection of its own
// before the window starts.
class MaintenanceFixture : public Ledra6Test
{
protected:
    void SetUp() override
    {
        // Each entry gives a last name, both parents' first names and an active flag; Jones has no
        // second parent, so only Smith's question later names two parents.
        makeClub({{"Smith", "John", "Mary", true}, {"Jones", "Ann", "", true}});
        db = std::make_unique<Database>();
        db->open(dbPath());
        smith = familyKey("Smith");
        jones = familyKey("Jones");
    }

    qint32 familyKey(const QString &last)
    {
        // Looks a family up by the first parent's last name, so a name must belong to exactly one
        // family, as SetUp makes it.
        return db->scalar("SELECT ParentKey FROM Parents WHERE lname1 = ?", {last}).toInt();
    }
    qint32 addRow(const QString &table, const QVariantMap &values, const char *key)
    {
        // Every column is set by name from the map; columns not in the map keep whatever the table
        // gives a new row.
        const std::unique_ptr<Recordset> rs = db->openRecordset(table, RecordsetType::Table);
        rs->addNew();
        for (auto it = values.begin(); it != values.end(); ++it)
            rs->setValue(it.key(), it.value());
        rs->update();
        // After update the recordset is moved back to the row just written, so value(key) reads
        // the key this insert produced rather than whatever row is current.
        rs->setBookmark(rs->lastModified());
        return rs->value(key).toInt();
    }
    qint32 addSwimmer(qint32 family, const QString &first, const QString &last)
    {
        return addRow("Kids", {{"ParentKey", family}, {"Frname", first}, {"Nickname", first}, {"Lname", last}}, "KidKey");
    }
    // Every meet has the same name, so tests tell meets apart only by key and date.
    qint32 addMeet(const QDate &date) { return addRow("Meets", {{"MeetName", "Meet"}, {"MeetDate", date}}, "Meetkey"); }
    // Course 1 is the default; the duplicate test passes 3 to show that the course plays no part
    // in matching.
    qint32 addSwim(qint32 kid, qint32 meet, int stroke, int distance, float time, int course = 1)
    {
        return addRow("SwimEvents",
                      {{"kidKey", kid}, {"meetKey", meet}, {"strokeKey", stroke}, {"Distance", distance},
                       {"swimtime", time}, {"courseKey", course}},
                      "eventKey");
    }
    void addBill(qint32 kid, int type, const char *amount, const QDate &date)
    {
        // The amount text is parsed by CurrencyTestAccess::fromString and dereferenced, so it must
        // be a valid money string such as "-15.50"; the description is always "fee".
        addRow("Bills",
               {{"KidKey", kid}, {"BillType", type}, {"Desc", "fee"}, {"Postdate", date},
                {"BillAmt", QVariant::fromValue(*CurrencyTestAccess::fromString(amount))}},
               "BillKey");
    }
    // The window, on the club once this connection is closed.
    Ledra6 &startClub()
    {
        // After this, db is empty, so addRow, familyKey and the other helpers must not run once
        // the window is up.
        db.reset();
        return start();
    }
    QList<qint32> keys(Database &on, const QString &sql)
    {
        QList<qint32> result;
        // Column 0 of each row is read in query order, so callers put ORDER BY in the SQL when
        // they compare whole lists.
        const std::unique_ptr<Recordset> rs = on.openRecordset(sql, RecordsetType::Snapshot);
        for (; !rs->eof(); rs->moveNext())
            result << rs->value(0).toInt();
        return result;
    }
    // Both names are there, each a file of its own (not one file's two names).
    static bool filesApart(const QString &a, const QString &b)
    {
        struct stat first {};
        struct stat second {};
        // Both stat calls must succeed and the inode numbers must differ; two hard links to one
        // file share an inode and give false.
        return stat(QFile::encodeName(a).constData(), &first) == 0 && stat(QFile::encodeName(b).constData(), &second) == 0
               && first.st_ino != second.st_ino;
    }
    void chooseFamily(Ledra6 &w, const QString &text)
    {
        QListWidget *list = w.familiesTab().parentList();
        // Every line that starts with the text is clicked, in list order, so a prefix shared by
        // two families clicks both.
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->text().startsWith(text))
                clickLine(list, i);
        }
    }

    // The fixture's own connection, used only until startClub resets it.
    std::unique_ptr<Database> db;
    // ParentKey of the Smith family, filled in by SetUp.
    qint32 smith = 0;
    qint32 jones = 0;
};
