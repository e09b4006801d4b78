#include "interchange/HyPoint.h"

#include "interchange/AccessTables.h"
#include "interchange/FittingSwimmers.h"
#include "interchange/HeldName.h"
#include "interchange/ImportTransaction.h"
#include "interchange/NamedProblems.h"
#include "interchange/SdifSwimmerColumns.h"
#include "interchange/SkippedValues.h"
#include "interchange/SwimRows.h"

#include "foundation/DateKind.h"
#include "foundation/Meets.h"
#include "foundation/stroke.h"
#include "foundation/times.h"
#include "platform/db/CaseFold.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "roster/Parents.h"
#include "roster/kids.h"
#include "platform/ErrorResult.h"

#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// One athlete joined with its personal information.
struct HyPointAthlete
{
    QString id, first, last, middle, nickname, sex, born;
    QString phone, street, city, state, zip, mother, father;
    // Another athlete has the same ID: whose its times are the file does
    // not say.
    bool sharedId = false;
};

// The athletes joined with their personal information; one without such a
// row is left out with his times, as the join leaves him, and named.
std::vector<HyPointAthlete> readHyPointAthletes(AccessTables &source, NamedProblems &leftOut)
{
    const AccessTable primary = source.table(QStringLiteral("Athletes (Primary Info)"));
    const AccessTable personal = source.table(QStringLiteral("Athletes (Personal Information)"));
    const auto col = [](const AccessTable &t, const char *name) { return t.column(QString::fromLatin1(name)); };
    const int pId = col(primary, "ID"), iId = col(personal, "ID");
    std::vector<HyPointAthlete> athletes;
    QHash<QString, int> athletesOfId;
    for (const QStringList &p : primary.rows)
        ++athletesOfId[primary.value(p, pId)];
    for (const QStringList &p : primary.rows) {
        bool joined = false;
        for (const QStringList &i : personal.rows) {
            // One row of personal information per athlete: a second row of
            // the same ID made a second copy of the athlete.
            if (joined || primary.value(p, pId) != personal.value(i, iId))
                continue;
            joined = true;
            athletes.push_back({primary.value(p, pId), primary.value(p, col(primary, "First_name")),
                                primary.value(p, col(primary, "Last_name")), primary.value(p, col(primary, "Mid_int")),
                                primary.value(p, col(primary, "Nickname")), primary.value(p, col(primary, "SEX")),
                                primary.value(p, col(primary, "DOB")), personal.value(i, col(personal, "Home_phone")),
                                personal.value(i, col(personal, "Home_Street")), personal.value(i, col(personal, "Home_City")),
                                personal.value(i, col(personal, "Home_State")),
                                personal.value(i, col(personal, "Home_Zip_code")),
                                personal.value(i, col(personal, "Mothers_name")),
                                personal.value(i, col(personal, "Fathers_name")),
                                athletesOfId.value(primary.value(p, pId)) > 1});
        }
        if (!joined)
            leftOut.add(QStringLiteral("athlete %1 (%2, %3) has no row in Athletes (Personal Information)")
                            .arg(primary.value(p, pId), primary.value(p, col(primary, "Last_name")),
                                 primary.value(p, col(primary, "First_name"))));
    }
    std::stable_sort(athletes.begin(), athletes.end(), [](const HyPointAthlete &a, const HyPointAthlete &b) {
        return a.last.compare(b.last, Qt::CaseInsensitive) < 0;
    });
    return athletes;
}

// A value of a family field as given, or, when the field cannot hold it
// (a 40-digit phone, the state "ohio"), nothing, named: never cut.
void setHeld(Parents &family, void (Parents::*set)(const QString &), QString (Parents::*get)() const,
             const QString &value, const char *column, QStringList &notHeld)
{
    const QString given = value.trimmed();
    (family.*set)(given);
    if ((family.*get)().compare(given, Qt::CaseInsensitive) == 0)
        return;
    (family.*set)(QString());
    notHeld << QStringLiteral("%1 \"%2\"").arg(QLatin1String(column), given);
}

// The stored family of the athlete's last name and mother's name; a new one
// when none is stored, or when several are alike (named: the athlete goes
// into neither).
qint32 hyPointFamily(Database &db, Parents &families, const HyPointAthlete &a, const QString &file,
                     ImportReport &report, QStringList &notHeld)
{
    const QString last = Parents::storedLname1(a.last);
    const QString mother = Parents::storedFrname1(a.mother);
    std::vector<qint32> stored;
    db.readRows(QStringLiteral("SELECT Parentkey FROM Parents WHERE %1 AND %2 ORDER BY Parentkey")
                    .arg(CaseFold::equals(QStringLiteral("Lname1"), last),
                         CaseFold::equals(QStringLiteral("Frname1"), mother)),
                {last, mother}, [&stored](const Statement &row) { stored.push_back(qint32(row.columnInt64(0))); });
    if (stored.size() == 1)
        return stored.front();
    if (!stored.empty())
        report.problems << QStringLiteral("%1, athlete %2 (%3, %4): %5 of the club's families fit alike (family "
                                          "numbers %6): the athlete was added in a new family.")
                               .arg(file, a.id, a.last, a.first)
                               .arg(stored.size())
                               .arg(FittingSwimmers::numbers(stored));
    families.addNew();
    families.setLname1(a.last);
    families.setFrname1(a.mother);
    families.setFrname2(a.father);
    setHeld(families, &Parents::setAddress, &Parents::address, a.street, "Home_Street", notHeld);
    setHeld(families, &Parents::setTown, &Parents::Town, a.city, "Home_City", notHeld);
    setHeld(families, &Parents::setPhone, &Parents::Phone, a.phone, "Home_phone", notHeld);
    setHeld(families, &Parents::setState, &Parents::State, a.state, "Home_State", notHeld);
    setHeld(families, &Parents::setZip, &Parents::Zip, a.zip, "Home_Zip_code", notHeld);
    families.update();
    return families.parentkey();
}

// The athlete's DOB as the Access reader gives it; an invalid date for a
// blank one, one that is no date, and one no swimmer is born on: the empty
// date of the Access format (1899-12-30) or a day after today.
QDate hyPointBirthday(const QString &dob)
{
    const QDate born = QDateTime::fromString(dob.trimmed(), QStringLiteral("yyyy-MM-dd HH:mm:ss")).date();
    return DateKind::Birthday.holds(born) ? born : QDate();
}

// SEX 1 is a boy, 0 or none a girl; any other value is no sex, named.
std::optional<QString> hyPointSex(const QString &sex)
{
    const QString code = sex.trimmed();
    if (code == u"1")
        return QStringLiteral("M");
    if (code == u"0" || code.isEmpty())
        return QStringLiteral("F");
    return std::nullopt;
}

qint32 addHyPointSwimmer(kids &swimmers, const HyPointAthlete &a, qint32 familyKey, qint32 squadKey,
                         QStringList &notHeld)
{
    swimmers.openTable();
    swimmers.addNew();
    swimmers.setFrname(a.first);
    swimmers.setLastName(a.last);
    swimmers.setNickname(a.nickname.trimmed().isEmpty() ? swimmers.frname() : a.nickname);
    // A middle initial is one character: "QQ" is none, never cut to "Q".
    const bool oneInitial = a.middle.trimmed().size() <= 1;
    swimmers.setInitial(oneInitial ? a.middle.trimmed() : QString());
    if (!oneInitial)
        notHeld << QStringLiteral("Mid_int \"%1\"").arg(a.middle.trimmed());
    if (const QDate born = hyPointBirthday(a.born); born.isValid())
        swimmers.setBirthday(born);
    if (const std::optional<QString> sex = hyPointSex(a.sex))
        swimmers.setSex(*sex);
    else
        notHeld << QStringLiteral("SEX \"%1\"").arg(a.sex.trimmed());
    swimmers.setActive(true);
    swimmers.setAttached(true);
    swimmers.setSquadkey(squadKey);
    swimmers.setParentkeyProc(familyKey);
    swimmers.updateRecord();
    return swimmers.kidkey();
}

// The course key of the record's unit; yards when it names none.
qint16 hyPointCourse(const QString &unit)
{
    const QString u = unit.trimmed().toUpper();
    if (u.startsWith(u'L'))
        return 2;
    if (u.startsWith(u'S') || u.startsWith(u'M'))
        return 3;
    return 1;
}

// The distance of a fastest time: a whole number that a swim of its stroke
// can be; nothing for any other value (it would not fit the column or would
// wrap in it).
std::optional<qint16> hyPointDistance(qint16 strokeKey, const QString &text)
{
    const std::optional<qint16> distance = stroke::distanceValue(text);
    if (!distance || !stroke::isSwimDistance(strokeKey, *distance))
        return std::nullopt;
    return distance;
}

// The tables an import reads: the athletes with their personal
// information, and their fastest times.
struct HyPointSource
{
    std::vector<HyPointAthlete> athletes;
    AccessTable stats;
};

// Nothing, with the reason in the report, when the file cannot be read or
// lacks a table.
std::optional<HyPointSource> readHyPointSource(AccessTables &source, NamedProblems &leftOut, ImportReport &report)
{
    return ErrorResult::orElse<AccessTableMissing>(
        [&] {
            HyPointSource read;
            read.athletes = readHyPointAthletes(source, leftOut);
            read.stats = source.table(QStringLiteral("Athletes (Personal Statistics)"));
            return std::optional<HyPointSource>(std::move(read));
        },
        [&](const AccessTableMissing &missing) {
            report.problems << QString::fromStdString(missing.what());
            return std::optional<HyPointSource>();
        });
}

// The columns of "Athletes (Personal Statistics)" an import reads.
struct HyPointStatColumns
{
    int id, distance, stroke, time, unit;
};

HyPointStatColumns hyPointStatColumns(const AccessTable &stats)
{
    return {stats.column(QStringLiteral("ID")), stats.column(QStringLiteral("DISTANCE")),
            stats.column(QStringLiteral("STROKE")), stats.column(QStringLiteral("Fastest_Time")),
            stats.column(QStringLiteral("UNIT"))};
}

// What an import holds while it stores the athletes' times: swims of the
// day's "Best times" meet, found or added with the first time stored, so a
// file of no times adds no meet.
struct HyPointTimes
{
    Database &db;
    const AccessTable &stats;
    HyPointStatColumns columns;
    QString file;
    SwimRows swims;
    std::optional<qint32> meetKey{};
    SkippedValues skipped{};
    const stroke strokes{};
    times time{};
};

qint32 bestTimesMeet(HyPointTimes &run)
{
    if (!run.meetKey) {
        Meets meets;
        meets.setDB(run.db);
        bool isNew = false;
        run.meetKey = meets.findKey(QStringLiteral("Best times"), QDate::currentDate(), QStringLiteral("Home"),
                                    QStringLiteral("YDS"), isNew);
    }
    return *run.meetKey;
}

// The swim of a row of the athlete's fastest times; nothing for a blank
// time or a stroke other than Free, Back, Breast and Fly, and nothing, named
// among the values skipped, for a time or distance no swim can have.
std::optional<SwimRow> hyPointSwim(HyPointTimes &run, const QStringList &row, const HyPointAthlete &a)
{
    const AccessTable &stats = run.stats;
    const QString text = stats.value(row, run.columns.time).trimmed();
    if (stats.value(row, run.columns.id) != a.id || text.isEmpty())
        return std::nullopt;
    const qint16 strokeKey = run.strokes.getStrokeKey(stats.value(row, run.columns.stroke));
    if (strokeKey < 1 || strokeKey > 4)
        return std::nullopt;
    const QString where = QStringLiteral("%1, athlete %2 (%3, %4)").arg(run.file, a.id, a.last, a.first);
    if (!run.time.setText(text) || !SkippedValues::isSwimTime(run.time.getSingle())) {
        run.skipped.add(SkippedKind::Time, QStringLiteral("%1: time \"%2\"").arg(where, text));
        return std::nullopt;
    }
    const QString distanceText = stats.value(row, run.columns.distance);
    const std::optional<qint16> distance = hyPointDistance(strokeKey, distanceText);
    if (!distance) {
        run.skipped.add(SkippedKind::Distance, QStringLiteral("%1: distance \"%2\" of %3")
                                                   .arg(where, distanceText, run.strokes.getStrokeName(strokeKey)));
        return std::nullopt;
    }
    SwimRow swim;
    swim.strokeKey = strokeKey;
    swim.distance = *distance;
    swim.time = run.time.getSingle();
    swim.courseKey = hyPointCourse(stats.value(row, run.columns.unit));
    swim.attached = true;
    swim.swimType = 1;
    return swim;
}

void storeHyPointTimes(HyPointTimes &run, const HyPointAthlete &a, qint32 kidKey, ImportReport &report)
{
    for (const QStringList &row : run.stats.rows) {
        std::optional<SwimRow> swim = hyPointSwim(run, row, a);
        if (!swim)
            continue;
        swim->kidKey = kidKey;
        swim->meetKey = bestTimesMeet(run);
        run.swims.store(*swim);
        ++report.swims;
    }
}

// The athlete's names held as names (HeldName: the Access text may hold a
// line break), what was taken out said; nothing without a first or a last
// name.
std::optional<HyPointAthlete> heldHyPointAthlete(const HyPointAthlete &a, const QString &file, QStringList &said)
{
    if (HeldName::held(a.first).isEmpty() || HeldName::held(a.last).isEmpty())
        return std::nullopt;
    const QString where = QStringLiteral("%1, athlete %2").arg(file, a.id);
    HyPointAthlete held = a;
    for (auto [value, what] : {std::pair{&held.first, "First_name"}, std::pair{&held.last, "Last_name"},
                               std::pair{&held.nickname, "Nickname"}, std::pair{&held.mother, "Mothers_name"},
                               std::pair{&held.father, "Fathers_name"}})
        *value = HeldName::held(*value, where, QString::fromLatin1(what), said);
    return held;
}

// Each athlete with a first and last name becomes a swimmer of the squad
// for added swimmers, in his family, with his times.
void addHyPointAthletes(Database &db, const HyPointSource &source, const QString &file, NamedProblems &leftOut,
                        ImportReport &report)
{
    HyPointTimes run{.db = db, .stats = source.stats, .columns = hyPointStatColumns(source.stats), .file = file,
                     .swims = SwimRows(db)};
    kids swimmers;
    swimmers.setDB(db);
    Parents families;
    families.setDB(db);
    families.openTable();
    std::optional<qint32> squad;
    NamedProblems noDate(QStringLiteral("Athletes of ") + file +
                         QStringLiteral(" added without a birth date, as the file's is no date (%1): %2."));
    NamedProblems notStored(QStringLiteral("Values of ") + file +
                            QStringLiteral(" that their field cannot hold, left empty (%1): %2."));
    NamedProblems sharedIds(QStringLiteral("Athletes of ") + file +
                            QStringLiteral(" whose ID another athlete has too, added without times, as the file does "
                                           "not say whose they are (%1): %2."));
    for (const HyPointAthlete &given : source.athletes) {
        const std::optional<HyPointAthlete> held = heldHyPointAthlete(given, file, report.problems);
        if (!held) {
            leftOut.add(QStringLiteral("athlete %1 (%2, %3) has no first or last name")
                            .arg(given.id, HeldName::held(given.last), HeldName::held(given.first)));
            continue;
        }
        const HyPointAthlete &a = *held;
        if (!squad)
            squad = squadForAddedSwimmers(db, report);
        QStringList notHeld;
        const qint32 familyKey = hyPointFamily(db, families, a, file, report, notHeld);
        const qint32 kidKey = addHyPointSwimmer(swimmers, a, familyKey, *squad, notHeld);
        ++report.swimmersAdded;
        const QString athlete = QStringLiteral("athlete %1 (%2, %3)").arg(a.id, a.last, a.first);
        if (!a.born.trimmed().isEmpty() && !hyPointBirthday(a.born).isValid())
            noDate.add(QStringLiteral("%1: DOB \"%2\"").arg(athlete, a.born.trimmed()));
        if (!notHeld.isEmpty())
            notStored.add(QStringLiteral("%1: %2").arg(athlete, notHeld.join(QStringLiteral(", "))));
        noteCutName(report, a.last, a.first);
        if (a.sharedId)
            sharedIds.add(athlete);
        else
            storeHyPointTimes(run, a, kidKey, report);
    }
    leftOut.addTo(report);
    noDate.addTo(report);
    notStored.addTo(report);
    sharedIds.addTo(report);
    run.skipped.addTo(report);
}

} // namespace

ImportReport HyPoint::importSwimmers(Database &db, AccessTables &source, const QString &fileName)
{
    ImportReport report;
    const QString file = fileName.isEmpty() ? QStringLiteral("the HyPoint data file") : fileName;
    NamedProblems leftOut(QStringLiteral("Athletes of ") + file + QStringLiteral(" that were not imported, with their times (%1): %2."));
    const std::optional<HyPointSource> read = readHyPointSource(source, leftOut, report);
    if (!read)
        return report;
    runImportTransaction(db, QStringLiteral("the HyPoint data file"), report, [&] {
        addHyPointAthletes(db, *read, file, leftOut, report);
        return true;
    });
    return report;
}
