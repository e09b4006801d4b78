/*
 * Implements the scripted import host and the results test fixture. ScriptedHost answers the
 * importer's callbacks from fields a test sets beforehand (queued duplicate-meet answers, a
 * progress cutoff, optional callbacks run when unmatched swimmers are offered) and records every
 * question, status and offered list for later checks. ResultsFixture::SetUp builds the club
 * database with ResultsTables::create, points the settings at it and sets team initials "ABC". The
 * other helpers add squads, families and swimmers, write SDIF records as CR-LF Latin-1 lines, and
 * read query results back as "|"-joined text. The record builders place each field at its 1-based
 * starting column through SdifTestColumns, with the record code in columns 1-2.
 */
#include "ResultsFixture.h"
#include "support/BuiltOnce.h"

#include "roster/RosterTables.h"

#include "interchange/ResultsTables.h"

#include "foundation/Setupdata.h"
#include "platform/db/Recordset.h"
#include "support/SdifTestColumns.h"

#include <QFile>

bool ScriptedHost::continueDuplicateMeet()
{
    // Counted before the queue is checked, so an unexpected question is still counted.
    ++duplicateQuestions;
    EXPECT_FALSE(duplicateAnswers.empty()) << "unexpected Duplicate meet question";
    // With nothing queued the test has already failed; answering false stops the import instead of
    // reading an empty deque.
    if (duplicateAnswers.empty())
        return false;
    // Answers are used in the order they were pushed.
    const bool answer = duplicateAnswers.front();
    duplicateAnswers.pop_front();
    return answer;
}

bool ScriptedHost::progress(const QString &status, qint64, qint64)
{
    // The status that stops the run is still recorded.
    statuses << status;
    // Negative never stops; with stopAfter 2 the first two calls return true and the third returns
    // false, as the list then holds 3.
    return stopAfter < 0 || statuses.size() <= stopAfter;
}

void ScriptedHost::offerUnmatched(const QStringList &entries, SDIFile &importer)
{
    // Recorded before the callback runs, so a test can check the offered list even when it sets no
    // callback.
    offered.push_back(entries);
    if (onSdifUnmatched)
        onSdifUnmatched(importer);
}

void ScriptedHost::offerUnmatched(const QStringList &entries, Vessa5Data &importer)
{
    offered.push_back(entries);
    if (onSiblingUnmatched)
        onSiblingUnmatched(importer);
}

void ResultsFixture::SetUp()
{
    BuiltOnce::create(db, dbPath(), QStringLiteral("results club"), ResultsTables::create);
    // The database path is stored through one Setupdata object; a second one loads it with
    // getDatabase before the team initials are set through it.
    Setupdata().setDatabase(dbPath());
    Setupdata settings;
    settings.getDatabase();
    settings.setTeamInitials(QStringLiteral("ABC"));
}

void ResultsFixture::addSquads(const QList<std::pair<int, QString>> &squads)
{
    // Made only when missing, so repeated calls add rows; a key already present breaks the primary
    // key.
    if (!db.hasTable(QStringLiteral("Squads")))
        db.execute(QStringLiteral("CREATE TABLE Squads (SquadKey INTEGER PRIMARY KEY, SquadName TEXT)"));
    for (const auto &[key, name] : squads)
        db.execute(QStringLiteral("INSERT INTO Squads (SquadKey, SquadName) VALUES (?, ?)"), {key, name});
}

void ResultsFixture::addSquadsAndLedger()
{
    const QString teamlist = folders.path("teamlist.dat");
    // The file is written first because createSquadsAndLedger is given the file's path.
    writeFile(teamlist, "Seniors,1,2\r\nJuniors,1,2\r\n");
    RosterTables::createSquadsAndLedger(db, teamlist);
}

qint32 ResultsFixture::addSwimmer(const QString &last, const QString &first, const QString &initials,
                                  const QDate &birthday, const QString &id, const QString &sex, const QString &nickname)
{
    // Each swimmer gets a new family whose name is the swimmer's own.
    const qint32 family = RosterTables::addFamily(db, last, first);
    // Empty id, sex and nickname are stored as NULL, while initials are stored as given, even when
    // empty.
    db.execute("INSERT INTO Kids (ParentKey, Frname, Lname, All_Initials, Birthday, IDNumber, Sex, Nickname) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
               {family, first, last, initials, birthday, id.isEmpty() ? QVariant() : QVariant(id), sex.isEmpty() ? QVariant() : QVariant(sex),
                nickname.isEmpty() ? QVariant() : QVariant(nickname)});
    // The key of the row just added, as long as keys only grow.
    return db.scalar("SELECT max(KidKey) FROM Kids").toInt();
}

QString ResultsFixture::writeLines(const QString &name, const std::vector<SdifRecord> &records)
{
    QByteArray bytes;
    for (const SdifRecord &r : records)
        bytes += r.text().toLatin1() + "\r\n";
    const QString path = folders.path(name);
    writeFile(path, bytes);
    return path;
}

SdifRecord ResultsFixture::record(const char *code, std::initializer_list<std::pair<int, QString>> fields)
{
    SdifRecord r;
    SdifTestColumns::text(r, 1, 2, QString::fromLatin1(code));
    for (const auto &[column, text] : fields) {
        // Empty fields are skipped and leave their columns blank; a field fills column to column +
        // length - 1, e.g. "Lee, Anna" at 12 fills 12-20.
        if (!text.isEmpty())
            SdifTestColumns::text(r, column, column + int(text.size()) - 1, text);
    }
    return r;
}

SdifRecord ResultsFixture::a0(const QString &created)
{
    return record("A0", {{3, "1"}, {106, created}});
}

SdifRecord ResultsFixture::b1(const QString &meet, const QString &city, const QString &state, const QString &start)
{
    return record("B1", {{12, meet}, {86, city}, {106, state}, {122, start}});
}

SdifRecord ResultsFixture::c1(const QString &club)
{
    // A club code is split: the first four characters at 14, the fifth at 150; "ABC" leaves 150
    // blank, as mid gives an empty string, which record() skips.
    return record("C1", {{12, "CT"}, {14, club.left(4)}, {150, club.mid(4, 1)}});
}

SdifRecord ResultsFixture::d0(const SwimLine &s)
{
    // The ID columns in the 1997 layout (LSC, year digit, initials, birth
    // date) when the swim gives initials.
    const QString yearDigit = s.initials.isEmpty() ? QString() : QStringLiteral("4");
    SdifRecord r = record("D0", {{12, s.name}, {40, "CT"}, {42, yearDigit}, {43, s.initials}, {46, s.birth},
                                 {52, QString(s.attached)},
                                 {66, s.sex}, {89, s.seed}, {97, s.seedCourse}, {98, s.prelim}, {106, s.prelimCourse},
                                 {116, s.finals}, {124, s.finalsCourse}});
    // Numbers go into fixed widths: distance 68-71, stroke 72.
    SdifTestColumns::number(r, 68, 71, s.distance);
    SdifTestColumns::number(r, 72, 72, s.stroke);
    // A zero place or zero points leaves those columns blank.
    if (s.place)
        SdifTestColumns::number(r, 136, 138, s.place);
    if (s.points)
        SdifTestColumns::number(r, 139, 142, s.points);
    return r;
}

SdifRecord ResultsFixture::d3(const QString &id)
{
    return record("D3", {{3, id}});
}

SdifRecord ResultsFixture::z0()
{
    return record("Z0", {{3, "1"}});
}

QStringList ResultsFixture::rows(const QString &sql)
{
    QStringList result;
    auto rs = db.openRecordset(sql, RecordsetType::Snapshot);
    // Returns an empty list before moveFirst when the result has no rows.
    if (rs->bof() && rs->eof())
        return result;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        QStringList values;
        for (int i = 0; i < rs->fieldNames().size(); ++i) {
            const QVariant v = rs->value(i);
            // Singles come back from queries as doubles: show them as the singles they are.
            if (v.isNull())
                values << QStringLiteral("null");
            else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
                values << QString::number(v.toFloat(), 'g', 7);
            else
                values << v.toString();
        }
        result << values.join(u'|');
    }
    return result;
}

int ResultsFixture::count(const QString &table)
{
    // The table name is pasted into the SQL, so only known table names may be passed.
    return db.scalar("SELECT count(*) FROM " + table).toInt();
}
