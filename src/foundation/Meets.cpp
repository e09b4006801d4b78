#include "foundation/Meets.h"
#include "foundation/FieldRange.h"

#include "foundation/Indexer.h"
#include "foundation/TableAccess.h"
#include "foundation/course.h"
#include "platform/db/CaseFold.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

namespace {

const QString MeetKeyField = QStringLiteral("Meetkey");

// Descriptions of deposits, fees and transfers among imported bills: never meets.
bool isBillDescription(const QString &name)
{
    const QString upper = name.toUpper();
    return upper.contains(u"USS DEP") || upper.contains(u"USS FEE") || upper.contains(u"TRANSFER");
}

qint32 savedKey(Recordset &rs)
{
    rs.setBookmark(rs.lastModified());
    return rs.value(MeetKeyField).toInt();
}

void declareMeetFields(Indexer &builder)
{
    builder.createKey(MeetKeyField);
    builder.createRequiredName(QStringLiteral("MeetName"), Meets::NameSize, "meet name");
    builder.createText(QStringLiteral("MeetLocation"), 100, "location");
    builder.createDay(QStringLiteral("MeetDate"), "meet date");
    builder.createLong(QStringLiteral("SeedCourse"), "seed course", FieldRange::CourseKey);
    builder.createLong(QStringLiteral("ResultCourse"), "result course", FieldRange::CourseKey);
    builder.createLong(QStringLiteral("FinalCourse"), "final course", FieldRange::CourseKey);
    builder.createBoolean(QStringLiteral("Billed"), "billed");
}

} // namespace

Meets::Meets() = default;
Meets::~Meets() = default;

void Meets::setDB(Database &db)
{
    m_db = &db;
    m_view.reset();
    m_kind = View::None;
    m_key = 0;
}

void Meets::createTable()
{
    Indexer builder;
    builder.makeTable(givenDatabase(m_db), getTableName());
    declareMeetFields(builder);
    builder.makeIndex(MeetKeyField, true);
    for (const char *index : {"MeetDate", "seedcourse", "ResultCourse"})
        builder.makeIndex(QString::fromLatin1(index), false);
    builder.addTable();
}

void Meets::giveCaptions(Database &db)
{
    Indexer::giveCaptions(db, QStringLiteral("Meets"), declareMeetFields);
}

void Meets::openTable()
{
    if (m_kind == View::Keyed)
        return;
    m_view = givenDatabase(m_db).openRecordset(getTableName(), RecordsetType::Table);
    m_kind = View::Keyed;
    m_key = 0;
}

void Meets::openSorted()
{
    Database &db = givenDatabase(m_db);
    m_view.reset();
    m_view = db.openRecordset(QStringLiteral("SELECT * FROM Meets ORDER BY MeetDate DESC"), RecordsetType::Dynaset);
    m_kind = View::Sorted;
}

Recordset &Meets::keyedTable(const char *operation) const
{
    if (m_kind != View::Keyed) {
        throw DbError(DbError::OperationNotSupported,
                      QStringLiteral("Operation is not supported for this type of object: %1 needs the meets table open.")
                          .arg(QLatin1String(operation)));
    }
    return *m_view;
}

bool Meets::eof() const
{
    return openedRecordset(m_view).eof();
}

void Meets::moveNext()
{
    openedRecordset(m_view).moveNext();
}

qint32 Meets::getMeetKey() const
{
    return openedRecordset(m_view).value(MeetKeyField).toInt();
}

QDate Meets::MeetDate() const
{
    return openedRecordset(m_view).value(QStringLiteral("MeetDate")).toDate();
}

QString Meets::Meetname() const
{
    return openedRecordset(m_view).value(QStringLiteral("MeetName")).toString();
}

qint32 Meets::findKey(const QString &name, const QDate &date, const QString &location, const QString &courseText,
                      bool &isNew)
{
    Database &db = givenDatabase(m_db);
    if (const std::optional<qint32> found = keyOf(name, date)) {
        isNew = false;
        return *found;
    }
    isNew = true;
    if (isBillDescription(name))
        return 0;
    m_view = db.openRecordset(getTableName(), RecordsetType::Table);
    Recordset &meets = *m_view;
    const qint16 courseKey = course().getKey(courseText);
    meets.addNew();
    meets.setValue(QStringLiteral("MeetName"), name);
    meets.setValue(QStringLiteral("MeetDate"), date);
    meets.setValue(QStringLiteral("MeetLocation"), location);
    meets.setValue(QStringLiteral("SeedCourse"), courseKey);
    meets.setValue(QStringLiteral("ResultCourse"), courseKey);
    meets.update();
    return savedKey(meets);
}

qint32 Meets::findResultsKey(const QString &name, const QDate &date, const QString &location, const QString &courseText,
                             bool &isNew)
{
    const qint32 key = findKey(name, date, location, courseText, isNew);
    if (isNew || key <= 0 || hasResults(key))
        return key;
    const qint16 courseKey = course().getKey(courseText);
    givenDatabase(m_db).execute(QStringLiteral("UPDATE Meets SET SeedCourse = ?, ResultCourse = ? WHERE MeetKey = ?"),
                                {courseKey, courseKey, key});
    return key;
}

std::optional<qint32> Meets::keyOf(const QString &name, const QDate &date)
{
    Database &db = givenDatabase(m_db);
    // The day as a range: a stored date that carries a time of day is still that day's meet.
    m_view = db.openRecordset(QStringLiteral("SELECT Meetkey FROM Meets WHERE %1 AND MeetDate >= ? AND MeetDate < ? "
                                             "ORDER BY Meetkey").arg(CaseFold::equals(QStringLiteral("MeetName"), name)),
                              RecordsetType::Dynaset, {name, date, date.addDays(1)});
    m_kind = View::Found;
    if (m_view->eof())
        return std::nullopt;
    m_view->moveLast();
    return m_view->value(MeetKeyField).toInt();
}

bool Meets::isStoredBesides(const QString &name, const QDate &date, qint32 key) const
{
    Database &db = givenDatabase(m_db);
    return db.scalar(QStringLiteral("SELECT count(*) FROM Meets WHERE %1 AND MeetDate >= ? AND MeetDate < ? AND Meetkey <> ?")
                         .arg(CaseFold::equals(QStringLiteral("MeetName"), name)),
                     {name, date, date.addDays(1), key})
               .toInt() > 0;
}

bool Meets::hasResults(qint32 key) const
{
    Database &db = givenDatabase(m_db);
    if (db.scalar(QStringLiteral("SELECT count(*) FROM SwimEvents WHERE meetKey = ?"), {key}).toInt() > 0)
        return true;
    // An older database may have no relay results.
    return db.hasTable(QStringLiteral("Relays")) &&
           db.scalar(QStringLiteral("SELECT count(*) FROM Relays WHERE Meetkey = ?"), {key}).toInt() > 0;
}


void Meets::AddMeet(const QString &name, const QString &location, const QDate &date, qint16 courseKey)
{
    Recordset &meets = keyedTable("AddMeet");
    meets.addNew();
    meets.setValue(QStringLiteral("MeetName"), name);
    meets.setValue(QStringLiteral("MeetLocation"), location);
    meets.setValue(QStringLiteral("MeetDate"), date);
    for (const char *field : {"SeedCourse", "ResultCourse", "FinalCourse"})
        meets.setValue(QString::fromLatin1(field), courseKey);
    meets.setValue(QStringLiteral("Billed"), true);
    meets.update();
    m_key = savedKey(meets);
}

bool Meets::seekKey(qint32 key)
{
    Recordset &meets = *m_view;
    meets.setIndex(MeetKeyField);
    m_key = key;
    return meets.seek(QStringLiteral("="), key);
}

QString Meets::getName(qint32 key)
{
    if (key <= 0)
        return {};
    openTable();
    return seekKey(key) ? m_view->value(QStringLiteral("MeetName")).toString() : QString();
}

QDate Meets::getDate(qint32 key)
{
    if (key <= 0)
        return QDate::currentDate();
    openTable();
    return seekKey(key) ? m_view->value(QStringLiteral("MeetDate")).toDate() : zeroDate();
}

qint32 Meets::getCourse(qint32 key)
{
    keyedTable("getCourse");
    return seekKey(key) ? m_view->value(QStringLiteral("ResultCourse")).toInt() : 0;
}
