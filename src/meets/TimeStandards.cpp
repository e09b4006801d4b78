#include "meets/TimeStandards.h"

#include "foundation/FieldRange.h"
#include "foundation/Indexer.h"
#include "foundation/course.h"
#include "foundation/stroke.h"
#include "platform/Ui.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace {

constexpr float StandardsNoTime = 10000;

const QString StandardsJoinPiece = QStringLiteral(
    "FROM ((Times INNER JOIN TimeClass ON Times.ClassKey = TimeClass.ClassKey) "
    "INNER JOIN Strokes ON Times.StrokeKey = Strokes.strokeKey) "
    "INNER JOIN Course ON Times.CourseKey = Course.courseKey ");

// A time-standards file names its fields by their names in messages.
constexpr FieldCaption StandardsField = FieldCaption::none("a time-standards file's own field");

void makeKeyedNameTable(Database &db, const char *table, const char *key, const char *name, qint16 size)
{
    Indexer builder;
    builder.makeTable(db, QString::fromLatin1(table));
    builder.createKey(QString::fromLatin1(key));
    builder.createText(QString::fromLatin1(name), size, StandardsField);
    builder.makeIndex(QString::fromLatin1(key), 1);
    builder.addTable();
}

// The fields of the Times table after its key: a file made by an earlier
// release gets their kinds when opened.
void declareTimesFields(Indexer &builder)
{
    for (const char *field : {"Minage", "Maxage"})
        builder.createInteger(QString::fromLatin1(field), StandardsField, FieldRange::EventAge);
    builder.createText(QStringLiteral("Sex"), 1, StandardsField);
    builder.createInteger(QStringLiteral("Distance"), StandardsField, FieldRange::SwimDistance);
    builder.createInteger(QStringLiteral("CourseKey"), StandardsField, FieldRange::CourseKey);
    builder.createInteger(QStringLiteral("StrokeKey"), StandardsField, FieldRange::StrokeKey);
    builder.createTime(QStringLiteral("Time"), StandardsField);
    builder.createInteger(QStringLiteral("ClassKey"), StandardsField, FieldRange::RowKey);
}

void makeTimesTable(Database &db)
{
    Indexer builder;
    builder.makeTable(db, QStringLiteral("Times"));
    builder.createKey(QStringLiteral("TimeKey"));
    declareTimesFields(builder);
    builder.makeIndex(QStringLiteral("Timekey"), 1);
    for (const char *index : {"Minage", "Maxage", "CourseKey", "classkey"})
        builder.makeIndex(QString::fromLatin1(index), 0);
    builder.addTable();
}

void addStandardsNames(Database &db, const char *table, const char *field, const QStringList &names)
{
    const auto rows = db.openRecordset(QStringLiteral("Select * from %1").arg(QString::fromLatin1(table)));
    for (const QString &name : names) {
        rows->addNew();
        rows->setValue(QString::fromLatin1(field), name);
        rows->update();
    }
}

// "Times.Time" for the first column the standards are read from that the
// file lacks; empty when it has them all.
QString missingColumn(Database &db)
{
    const std::pair<const char *, QStringList> wanted[] = {
        {"Times", {"TimeKey", "Minage", "Maxage", "Sex", "Distance", "CourseKey", "StrokeKey", "Time", "ClassKey"}},
        {"TimeClass", {"ClassKey", "className"}}};
    for (const auto &[table, columns] : wanted) {
        const QStringList present =
            db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE 0 = 1").arg(QLatin1String(table)),
                             RecordsetType::Snapshot)
                ->fieldNames();
        for (const QString &column : columns)
            if (!present.contains(column, Qt::CaseInsensitive))
                return QLatin1String(table) + u'.' + column;
    }
    return {};
}

// A column's value as its field's reader takes it: a text as a file holds
// it, a number as stored. Nothing for a value the field cannot hold.
std::optional<double> heldValue(const QVariant &value, const FieldRange &field)
{
    if (value.typeId() == QMetaType::QString)
        return field.read(value.toString());
    bool number = false;
    const double stored = value.toDouble(&number);
    return number && !value.isNull() ? field.take(stored) : std::nullopt;
}

// Why a row of Times is no standard, naming its values; empty for one that is.
QString standardRefusal(const QVariant &minage, const QVariant &maxage, const QVariant &time)
{
    const std::optional<double> least = heldValue(minage, FieldRange::EventAge);
    const std::optional<double> most = heldValue(maxage, FieldRange::EventAge);
    if (!heldValue(time, FieldRange::CutTime))
        return FieldRange::CutTime.refusal(time.toString());
    if (!least || !most || *least > *most)
        return QStringLiteral("the ages %1 to %2 are no age group").arg(minage.toString(), maxage.toString());
    return {};
}

} // namespace

std::optional<float> TimeStandards::storedCut(const QVariant &stored)
{
    const std::optional<double> cut = heldValue(stored, FieldRange::CutTime);
    return cut ? std::optional<float>(float(*cut)) : std::nullopt;
}

TimeStandards::TimeStandards() = default;
TimeStandards::~TimeStandards() = default;

Database *TimeStandards::createDb(const QString &path)
{
    if (QFileInfo::exists(path))
        return nullptr;
    auto db = std::make_unique<Database>();
    db->create(path);
    Indexer::giveCaptions(*db, QStringLiteral("Times"), declareTimesFields);
    m_db = std::move(db);
    m_loaded = false;
    createTables();
    QStringList strokes;
    const stroke names;
    for (qint16 key = 1; key <= 8; ++key)
        strokes << names.getStrokeName(key);
    addStandardsNames(*m_db, "Strokes", "StrokeName", strokes);
    const course courses;
    addStandardsNames(*m_db, "Course", "CourseName",
             {courses.getCourseString(course::YDS()), courses.getCourseString(course::LCM()),
              courses.getCourseString(course::SCM())});
    return m_db.get();
}

void TimeStandards::createTables()
{
    if (!isOpen())
        return;
    makeKeyedNameTable(*m_db, "Course", "CourseKey", "CourseName", 3);
    makeKeyedNameTable(*m_db, "Strokes", "StrokeKey", "StrokeName", 20);
    makeKeyedNameTable(*m_db, "TimeClass", "ClassKey", "className", 20);
    makeTimesTable(*m_db);
}

void TimeStandards::setFile(const QString &path)
{
    auto db = std::make_unique<Database>();
    db->open(path);
    for (const char *table : {"Times", "TimeClass", "Strokes", "Course"})
        if (!db->hasTable(QString::fromLatin1(table)))
            throw DbError(DbError::NotFromDao, QStringLiteral("%1 is not a time-standards file (it has no table %2)")
                              .arg(QFileInfo(path).fileName(), QString::fromLatin1(table)));
    if (const QString missing = missingColumn(*db); !missing.isEmpty())
        throw DbError(DbError::NotFromDao, QStringLiteral("%1 is not a time-standards file (it has no column %2)")
                          .arg(QFileInfo(path).fileName(), missing));
    Indexer::giveCaptions(*db, QStringLiteral("Times"), declareTimesFields);
    m_db = std::move(db);
    m_loaded = false;
    m_standards.clear();
    m_classNames.clear();
    m_classes.clear();
    m_ages.clear();
    m_ageRow = -1;
}

bool TimeStandards::isOpen() const { return m_db && m_db->isOpen(); }

quint64 TimeStandards::eventKey(QChar sex, qint16 courseKey, qint16 strokeKey, qint16 distance)
{
    return (quint64(sex.unicode()) << 48) | (quint64(quint16(courseKey)) << 32) | (quint64(quint16(strokeKey)) << 16)
           | quint64(quint16(distance));
}

// All standards at once: a report classes many thousands of swims, and one
// query each would be the whole of its time.
void TimeStandards::loadStandards()
{
    m_standards.clear();
    m_classNames.clear();
    const auto classes = m_db->openRecordset(QStringLiteral("SELECT ClassKey, className FROM TimeClass"),
                                             RecordsetType::Snapshot);
    for (; !classes->eof(); classes->moveNext())
        m_classNames.insert(classes->value(0).toInt(), classes->value(1).toString());
    const auto rows = m_db->openRecordset(
        // Ages and times as stored ("+" keeps a text a text), for their
        // fields' readers to judge.
        QStringLiteral("SELECT +Times.Minage AS StoredMinage, +Times.Maxage AS StoredMaxage, Times.Sex, Times.Distance, "
                       "Times.CourseKey, Times.StrokeKey, +Times.Time AS StoredTime, Times.ClassKey, Times.TimeKey ")
            + StandardsJoinPiece + QStringLiteral("ORDER BY Times.ClassKey, Times.TimeKey"),
        RecordsetType::Snapshot);
    QStringList refused;
    for (; !rows->eof(); rows->moveNext()) {
        // A row that is no standard is never reached nor made a cut.
        if (const QString why = standardRefusal(rows->value(0), rows->value(1), rows->value(6)); !why.isEmpty()) {
            refused << QStringLiteral("TimeKey %1: %2").arg(rows->value(8).toString(), why);
            continue;
        }
        const QString sex = rows->value(2).toString().trimmed().toUpper();
        const quint64 key = eventKey(sex.isEmpty() ? QChar() : sex.at(0), qint16(rows->value(4).toInt()),
                                     qint16(rows->value(5).toInt()), qint16(rows->value(3).toInt()));
        m_standards[key].push_back(Standard{qint16(rows->value(0).toInt()), qint16(rows->value(1).toInt()),
                                            float(*heldValue(rows->value(6), FieldRange::CutTime)),
                                            rows->value(7).toInt()});
    }
    m_loaded = true;
    if (!refused.isEmpty())
        Ui::instance().message(QStringLiteral("These standards of the time-standards file %1 are not used:\n%2")
                                   .arg(QDir::toNativeSeparators(m_db->path()), refused.mid(0, 10).join(u'\n'))
                               + (refused.size() > 10 ? QStringLiteral("\n... and %1 more").arg(refused.size() - 10)
                                                      : QString()));
}

QString TimeStandards::getTimeStandard(float time, qint16 strokeKey, qint16 distance)
{
    m_classKey = 0;
    if (time == 0 || time == StandardsNoTime || !isOpen())
        return {};
    if (!m_loaded)
        loadStandards();
    const auto found = m_standards.constFind(
        eventKey(m_sex.isEmpty() ? QChar() : m_sex.at(0), m_courseKey, strokeKey, distance));
    if (found == m_standards.cend())
        return {};
    const Standard *reached = nullptr;
    qint32 highest = 0;
    bool applies = false;
    for (const Standard &row : *found) {
        if (row.minage > m_age || row.maxage < m_age)
            continue;
        applies = true;
        highest = std::max(highest, row.classKey);
        if (row.time > 0 && row.time >= time && (!reached || row.time < reached->time))
            reached = &row;
    }
    if (!applies)
        return {};
    if (!reached) {
        m_classKey = highest + 1;
        return {};
    }
    m_classKey = reached->classKey;
    return m_classNames.value(reached->classKey);
}

std::vector<TimeStandards::CutRow> TimeStandards::getCutTime(qint16 strokeKey, const QString &sex, qint16 distance,
                                                             qint16 minage, qint16 maxage, const QString &className)
{
    Q_UNUSED(minage);
    std::vector<CutRow> cuts;
    if (!isOpen())
        return cuts;
    if (!m_loaded)
        loadStandards();
    const QString upperSex = sex.trimmed().toUpper();
    const QChar sexCode = upperSex.isEmpty() ? QChar() : upperSex.at(0);
    // Class names compare without regard to case, as stored text does.
    const QString wanted = className.toCaseFolded();
    for (qint16 courseKey = 1; courseKey <= 3; ++courseKey) {
        const auto found = m_standards.constFind(eventKey(sexCode, courseKey, strokeKey, distance));
        if (found == m_standards.cend())
            continue;
        for (const Standard &row : *found)
            if (row.maxage == maxage && m_classNames.value(row.classKey).toCaseFolded() == wanted)
                cuts.push_back(CutRow{courseKey, row.time});
    }
    return cuts;
}

void TimeStandards::openTable()
{
    m_classes = classNames();
    m_classRow = 0;
}

QString TimeStandards::getClassName()
{
    if (m_classRow >= m_classes.size())
        return {};
    return m_classes.at(m_classRow++);
}

bool TimeStandards::eof() const { return m_classRow >= m_classes.size(); }

QStringList TimeStandards::classNames() const
{
    QStringList names;
    if (!isOpen())
        return names;
    const auto rows = m_db->openRecordset(QStringLiteral("TimeClass"), RecordsetType::Table);
    for (; !rows->eof(); rows->moveNext())
        names << rows->value(QStringLiteral("className")).toString();
    return names;
}

std::vector<std::pair<qint16, qint16>> TimeStandards::ageRanges() const
{
    std::vector<std::pair<qint16, qint16>> ranges;
    if (!isOpen())
        return ranges;
    const auto rows = m_db->openRecordset(
        QStringLiteral("Select times.minage, times.maxage from times group by times.minage, times.maxage "
                       "order by times.maxage, times.minage"),
        RecordsetType::Snapshot);
    for (; !rows->eof(); rows->moveNext())
        ranges.emplace_back(qint16(rows->value(0).toInt()), qint16(rows->value(1).toInt()));
    return ranges;
}

void TimeStandards::getAges()
{
    m_ages = ageRanges();
    m_ageRow = 0;
}

bool TimeStandards::ageEOF() const { return m_ageRow < 0 || m_ageRow >= int(m_ages.size()); }

qint16 TimeStandards::minage() const { return ageEOF() ? qint16(0) : m_ages[std::size_t(m_ageRow)].first; }

qint16 TimeStandards::maxage() const { return ageEOF() ? qint16(0) : m_ages[std::size_t(m_ageRow)].second; }

void TimeStandards::ageNext()
{
    if (!ageEOF())
        ++m_ageRow;
}

void TimeStandards::ageclose()
{
    m_ages.clear();
    m_ageRow = -1;
}
