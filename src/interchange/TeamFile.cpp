#include "interchange/TeamFile.h"

#include "interchange/FittingSwimmers.h"
#include "interchange/FormerVersionDate.h"
#include "interchange/HeldName.h"
#include "interchange/ImportTransaction.h"
#include "interchange/SdifSwimmerColumns.h"
#include "interchange/RecordFileEnd.h"
#include "interchange/SequentialText.h"
#include "interchange/SkippedValues.h"

#include "foundation/DateKind.h"
#include "foundation/Meets.h"
#include "foundation/SizeLimitedFile.h"
#include "foundation/SwimEvents.h"
#include "foundation/course.h"
#include "foundation/stroke.h"
#include "foundation/times.h"
#include "platform/db/CaseFold.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "roster/Parents.h"
#include "roster/kids.h"

#include <QFile>
#include <QFileInfo>

#include <optional>
#include <utility>

namespace {

// Number 99 marks an ID text that begins with the birth date.
constexpr qint16 TeamFileBirthInId = 99;
constexpr int TeamFileEvents = 22;

struct TeamFileSwimmer
{
    // Held as names (HeldName), for the look-ups and the swimmer added; the
    // lines as the file gives them, for what the holding said.
    QString first;
    QString last;
    QString givenFirst;
    QString givenLast;
    QString initials;
    QString sex;
    QString id;
    qint16 number = 0;
    bool attached = false;
    // The lines of the first name and of the ID text, for messages.
    int line = 0;
    int idLine = 0;
};

// A swimmer begins at a line when its fourth line from there is a sex: a
// blank line so followed is an empty first name, any other blank line no
// record.
bool swimmerBeginsAt(const QStringList &lines, qsizetype at)
{
    const QString sex = lines.value(at + 3).trimmed().toUpper();
    return sex == u"F" || sex == u"M";
}

TeamFileSwimmer readTeamFileSwimmer(SequentialText &reader)
{
    reader.beginRecord(swimmerBeginsAt);
    TeamFileSwimmer s;
    s.line = reader.lineNumber();
    s.givenFirst = reader.line();
    s.givenLast = reader.line();
    s.first = HeldName::held(s.givenFirst);
    s.last = HeldName::held(s.givenLast);
    s.initials = reader.line();
    s.sex = reader.line();
    s.idLine = reader.lineNumber();
    s.id = reader.value();
    s.number = reader.shortNumber();
    s.attached = reader.shortNumber() == 1;
    return s;
}

// Last and first name, in any letter case of any letter, with their values
// to bind. An empty name is stored as none, so it is looked for as stored.
struct TeamFileNameCondition
{
    QString sql;
    QVariantList params;

    TeamFileNameCondition(const QString &last, const QString &first)
    {
        add(QStringLiteral("Lname"), last);
        sql += QStringLiteral(" AND ");
        add(QStringLiteral("Frname"), first);
    }

private:
    void add(const QString &column, const QString &value)
    {
        if (value.isEmpty()) {
            sql += QStringLiteral("(%1 IS NULL OR %1 = '')").arg(column);
            return;
        }
        sql += CaseFold::equals(column, value);
        params << value;
    }
};

// The stored swimmers the file's swimmer may be: by its number (Billnum),
// by the ID text for number 99 (by name among swimmers without one when the
// file gives none: an empty ID is stored as none, which no ID text matches),
// by name for a swimmer without a number, the last name as it was stored
// (cut to the field). Every one that fits, in the order added.
std::vector<qint32> teamFileCandidates(Database &db, const TeamFileSwimmer &s)
{
    const TeamFileNameCondition name(kids::storedLastName(s.last), kids::storedFirstName(s.first));
    QString where;
    QVariantList params;
    if (s.number == TeamFileBirthInId && s.id.trimmed().isEmpty()) {
        where = name.sql + QStringLiteral(" AND (IDNumber IS NULL OR IDNumber = '')");
        params = name.params;
    } else if (s.number == TeamFileBirthInId) {
        where = QStringLiteral("IDNumber = ?");
        params = {s.id.trimmed()};
    } else if (s.number == 0) {
        where = name.sql + QStringLiteral(" AND (Billnum IS NULL OR Billnum = 0)");
        params = name.params;
    } else {
        where = QStringLiteral("Billnum = ?");
        params = {std::abs(int(s.number))};
    }
    std::vector<qint32> keys;
    db.readRows(QStringLiteral("SELECT KidKey FROM Kids WHERE %1 ORDER BY KidKey").arg(where), params,
                [&keys](const Statement &row) { keys.push_back(qint32(row.columnInt64(0))); });
    return keys;
}

// The birth date the ID text of number 99 begins with (mmddyy); one that is
// no date is stored as 1 January 1980, as the former program did, and named.
QDate teamFileBirthDate(const TeamFileSwimmer &s, const QString &fileName, QStringList &problems)
{
    const QString mmddyy = s.id.left(6);
    const std::optional<QDate> read = FormerVersionDate::readMmddyy(mmddyy);
    const DateKind::Taken born = DateKind::Birthday.take(mmddyy, read);
    if (born.day)
        return *born.day;
    const QString where = QStringLiteral("%1, line %2").arg(fileName).arg(s.idLine);
    const QString what = QStringLiteral("the birth date of %1 %2 in the ID").arg(s.first, s.last);
    problems << (read ? QStringLiteral("%1: %2: %3").arg(where, what, born.refusal)
                      : FormerVersionDate::noDateText(where, what, mmddyy, QStringLiteral("mmddyy")))
                    + QStringLiteral(": it was stored as 01-01-1980.");
    return FormerVersionDate::noDate();
}

// A swimmer the club does not have is added only with a first and a last
// name: one without is named, and the times are only read.
bool teamFileSwimmerNamed(const TeamFileSwimmer &s, const QString &fileName, QStringList &problems)
{
    const QString where = QStringLiteral("%1, line %2").arg(fileName).arg(s.line);
    const QString whose =
        QStringLiteral("; the swimmer %1 was not added, nor were the times").arg((s.first + u' ' + s.last).trimmed());
    if (s.first.isEmpty() || s.last.isEmpty()) {
        problems << HeldName::emptyText(where, s.first.isEmpty() ? QStringLiteral("the first name")
                                                                  : QStringLiteral("the last name"),
                                        QStringLiteral("no swimmer is stored without one") + whose + u'.');
        return false;
    }
    HeldName::held(s.givenFirst, where, QStringLiteral("the first name"), problems);
    HeldName::held(s.givenLast, QStringLiteral("%1, line %2").arg(fileName).arg(s.line + 1), QStringLiteral("the last name"),
                   problems);
    return true;
}

qint32 addTeamFileSwimmer(Database &db, kids &swimmers, const TeamFileSwimmer &s, const TeamFile::Options &options,
                          const QDate &today, const QString &fileName, QStringList &problems)
{
    const bool active = s.number >= 0 && !options.makeInactive;
    swimmers.openTable();
    swimmers.addNew();
    swimmers.setFrname(s.first);
    swimmers.setNickname(s.first);
    swimmers.setLastName(s.last);
    swimmers.setSex(s.sex);
    swimmers.setAttached(s.attached);
    swimmers.setActive(active);
    swimmers.setStartDate(today);
    if (s.initials.size() == 3)
        swimmers.setInitial(s.initials.mid(2, 1));
    QDate birth = FormerVersionDate::noDate();
    if (s.number == TeamFileBirthInId) {
        birth = teamFileBirthDate(s, fileName, problems);
        swimmers.setIdNumber(s.id);
    } else {
        swimmers.setAll_initials(s.initials.toUpper());
        if (s.number != 0)
            swimmers.setBillnum(qint16(std::abs(int(s.number))));
    }
    swimmers.setBirthday(birth);
    swimmers.setSquadkey(options.squadKey);
    swimmers.updateRecord();
    const qint32 kidKey = swimmers.kidkey();

    Parents family;
    family.setDB(db);
    family.openTable();
    family.addNew();
    family.setLname1(s.last);
    family.setFrname1(s.first);
    family.setActive(active);
    family.update();
    swimmers.setKidkey(kidKey);
    swimmers.Edit();
    swimmers.setParentkeyProc(family.parentkey());
    swimmers.updateRecord();
    return kidKey;
}

// A meet block's course as the file gives it: "Y" or "YDS" in any case is
// yards, "L" or "LCM" long course, "S" or "SCM" short course. Worked out once,
// so the long free distances and the course stored agree.
QString teamFileCourse(const QString &text)
{
    const course courses;
    return courses.getCourseString(courses.getKey(text.trimmed().toUpper()));
}

// The meet blocks up to the swimmer's "**" line; gives the swims stored. A
// time no swim can be is skipped and named by its line; a meet without a
// stored swim is not added. Without a swimmer the blocks are only read.
int readTeamFileMeets(SequentialText &reader, Meets &meets, SwimEvents &swims, std::optional<qint32> kidKey,
                      SkippedValues &skipped, const QString &fileName, QStringList &problems)
{
    int stored = 0;
    const stroke strokes;
    for (;;) {
        const int nameLine = reader.lineNumber();
        const QString given = reader.line();
        if (given.startsWith(QStringLiteral("**")))
            break;
        const int dateLine = reader.lineNumber();
        const QString where = QStringLiteral("%1, line %2").arg(fileName).arg(nameLine);
        // Held where the meet is stored, said only of a meet the times go to.
        QStringList heldSaid;
        const QString name = HeldName::held(given, where, QStringLiteral("the meet name"), heldSaid);
        bool emptySaid = false;
        const QString dateText = reader.numberText();
        const std::optional<QDate> read = FormerVersionDate::read(dateText);
        // Stored dated 1 January 1980, as the former program did, and named.
        const QDate date = read.value_or(FormerVersionDate::noDate());
        const QString course = teamFileCourse(reader.value());
        // The meet is found (or added) at its first stored time: a block
        // whose times are all 0 or skipped adds no meet.
        std::optional<qint32> meetKey;
        for (qint16 index = 1; index <= TeamFileEvents; ++index) {
            const int line = reader.lineNumber();
            // A value that is no number is a damaged file; a number that is
            // no swim time is skipped and named.
            const QString text = reader.numberText();
            const std::optional<float> time = times::textValue(text);
            if (time == 0.0f || !kidKey)
                continue;
            qint16 distance = 0;
            const qint16 strokeKey = strokes.getStrokeDist(index, distance, course);
            if (!time || !SkippedValues::isSwimTime(*time)) {
                skipped.add(SkippedKind::Time, QStringLiteral("%1, line %2: %3 %4 time \"%5\"")
                                .arg(fileName)
                                .arg(line)
                                .arg(distance)
                                .arg(strokes.getStrokeName(strokeKey), text.trimmed()));
                continue;
            }
            if (name.isEmpty()) {
                if (!std::exchange(emptySaid, true))
                    problems << HeldName::emptyText(where, QStringLiteral("the meet name"),
                                                    QStringLiteral("no meet is stored without one, and the times of "
                                                                   "this meet were not stored."));
                continue;
            }
            if (!meetKey) {
                problems << heldSaid;
                bool isNew = false;
                meetKey = meets.findKey(name, date, QString(), course, isNew);
                if (!read)
                    problems << FormerVersionDate::noDateText(QStringLiteral("%1, line %2").arg(fileName).arg(dateLine),
                                                              QStringLiteral("the date of the meet %1").arg(name),
                                                              dateText.trimmed())
                                    + QStringLiteral(": its times were stored under the meet dated 01-01-1980.");
            }
            swims.Addevent(strokeKey, *meetKey, *kidKey, distance, *time, course);
            ++stored;
        }
    }
    return stored;
}

} // namespace

ImportReport TeamFile::importFile(Database &db, const QString &path, const Options &options)
{
    ImportReport report;
    SizeLimitedFile file(path);
    if (!file.open()) {
        report.problems << QStringLiteral("%1 could not be opened: %2").arg(QFileInfo(path).fileName(), file.errorString());
        return report;
    }
    SequentialText reader(file.readAll());
    if (reader.isEmpty()) {
        report.problems << QStringLiteral("%1: %2.").arg(QFileInfo(path).fileName(), RecordFileEnd::emptyText());
        return report;
    }
    if (reader.isNoText()) {
        report.problems << QStringLiteral("%1 is no team file: it holds bytes no text file holds (an image or another "
                                          "kind of file renamed .tea?). Nothing was imported.")
                               .arg(QFileInfo(path).fileName());
        return report;
    }
    runImportTransaction(db, path, report, [&] {
        kids swimmers;
        swimmers.setDB(db);
        Meets meets;
        meets.setDB(db);
        SwimEvents swims;
        swims.setDB(db);
        swims.openTable();
        SkippedValues skipped;
        const QString fileName = QFileInfo(path).fileName();
        // Read once: every swimmer added starts on the same day.
        const QDate today = options.today.isValid() ? options.today : QDate::currentDate();
        while (!reader.atEnd()) {
            const TeamFileSwimmer s = readTeamFileSwimmer(reader);
            if (options.progress && !options.progress(s.first + u' ' + s.last))
                throw ImportStopped();
            const std::vector<qint32> stored = teamFileCandidates(db, s);
            std::optional<qint32> kidKey;
            if (FittingSwimmers::alike(stored)) {
                report.problems << FittingSwimmers::text(QStringLiteral("%1, line %2").arg(fileName).arg(s.line),
                                                         s.first + u' ' + s.last, stored,
                                                         QStringLiteral("the times were not stored on either."));
            } else if (!stored.empty()) {
                kidKey = stored.front();
            } else if (teamFileSwimmerNamed(s, fileName, report.problems)) {
                kidKey = addTeamFileSwimmer(db, swimmers, s, options, today, fileName, report.problems);
                ++report.swimmersAdded;
                ++report.familiesAdded;
                noteCutName(report, s.last, s.first);
            }
            report.swims += readTeamFileMeets(reader, meets, swims, kidKey, skipped, fileName, report.problems);
        }
        skipped.addTo(report);
        return true;
    });
    return report;
}
