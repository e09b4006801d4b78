#include "foundation/stroke.h"

#include "foundation/Indexer.h"
#include "foundation/TableAccess.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

#include <array>

namespace {

const std::array<const char *, 8> strokeNames = {"Free", "Back", "Breast", "Fly", "IM", "Free Relay", "Medley Relay",
                                                 "Diving"};

struct TeamFileEvent
{
    qint16 strokeKey;
    qint16 distance;
    qint16 yardsDistance;
};

// Team-file event index 1 to 22.
constexpr std::array<TeamFileEvent, 22> teamFileEvents = {{
    {1, 25, 25}, {1, 50, 50}, {1, 100, 100}, {1, 200, 200}, {1, 400, 500}, {1, 800, 1000}, {1, 1500, 1650},
    {2, 25, 25}, {2, 50, 50}, {2, 100, 100}, {2, 200, 200},
    {3, 25, 25}, {3, 50, 50}, {3, 100, 100}, {3, 200, 200},
    {4, 25, 25}, {4, 50, 50}, {4, 100, 100}, {4, 200, 200},
    {5, 100, 100}, {5, 200, 200}, {5, 400, 400},
}};

} // namespace

qint16 stroke::getStrokeKey(const QString &text) const
{
    const QString upper = text.toUpper();
    const QString head = upper.left(2);
    if (head == u"FR")
        return upper == u"FREE RELAY" ? getFreeRelay() : getFree();
    struct Code { const char16_t *letters; qint16 key; };
    static constexpr Code codes[] = {{u"BA", 2}, {u"BR", 3}, {u"FL", 4}, {u"BU", 4},
                                     {u"IM", 5}, {u"RE", 6}, {u"ME", 7}, {u"DI", 8}};
    for (const Code &code : codes) {
        if (head == code.letters)
            return code.key;
    }
    return getFree();
}

QString stroke::getStrokeName(qint16 key) const
{
    if (key < 1 || key > qint16(strokeNames.size()))
        return {};
    return QString::fromLatin1(strokeNames[size_t(key - 1)]);
}

qint16 stroke::getStrokeDist(qint16 index, qint16 &distance, const QString &courseText) const
{
    if (index < 1 || index > qint16(teamFileEvents.size()))
        return 0;
    const TeamFileEvent &event = teamFileEvents[size_t(index - 1)];
    distance = courseText == u"YDS" ? event.yardsDistance : event.distance;
    return event.strokeKey;
}

bool stroke::isSwimDistance(qint32 strokeKey, double distance)
{
    for (const TeamFileEvent &event : teamFileEvents) {
        if (event.strokeKey == strokeKey && (distance == event.distance || distance == event.yardsDistance))
            return true;
    }
    return false;
}

std::optional<qint16> stroke::distanceValue(const QString &text)
{
    static const QRegularExpression whole(QStringLiteral("^[0-9]{1,5}$"));
    const QString digits = text.trimmed();
    if (!whole.match(digits).hasMatch())
        return std::nullopt;
    const int distance = digits.toInt();
    if (distance < 1 || distance > 32767)
        return std::nullopt;
    return qint16(distance);
}

QString stroke::distanceRefusal(const QString &text)
{
    if (distanceValue(text))
        return {};
    return QStringLiteral("\"%1\" is not a distance. Type a whole number of yards or metres from 1 to 32767, as 100.")
        .arg(text.trimmed());
}

bool stroke::isRelayDistance(qint32 strokeKey, double distance)
{
    if (strokeKey != getFreeRelay() && strokeKey != getMedrelay())
        return false;
    const double leg = distance / 4;
    for (qint16 legStroke = getFree(); legStroke <= getFly(); ++legStroke) {
        if (!isSwimDistance(legStroke, leg))
            return false;
    }
    return true;
}

QString stroke::eventDistanceRefusal(qint32 strokeKey, qint32 distance)
{
    const bool relay = strokeKey == getFreeRelay() || strokeKey == getMedrelay();
    if (strokeKey < getFree() || strokeKey > getMedrelay()
        || (relay ? isRelayDistance(strokeKey, distance) : isSwimDistance(strokeKey, distance)))
        return {};
    // The distances it can be, from the shortest.
    QList<int> lengths;
    for (const TeamFileEvent &event : teamFileEvents) {
        for (const int length : {int(event.distance), int(event.yardsDistance)}) {
            const bool fits = relay ? isRelayDistance(strokeKey, 4 * length) : event.strokeKey == strokeKey;
            const int shown = relay ? 4 * length : length;
            if (fits && !lengths.contains(shown))
                lengths << shown;
        }
    }
    std::sort(lengths.begin(), lengths.end());
    QStringList texts;
    for (const int length : lengths)
        texts << QString::number(length);
    const QString last = texts.takeLast();
    const QString name = stroke().getStrokeName(qint16(strokeKey)) + (relay ? QString() : QStringLiteral(" swim"));
    return QStringLiteral("No %1 is %2 long: it is %3 or %4.").arg(name).arg(distance).arg(texts.join(QStringLiteral(", ")), last);
}

QString stroke::courseDistanceRefusal(qint32 strokeKey, qint32 distance, const QString &courseText)
{
    if (const QString why = eventDistanceRefusal(strokeKey, distance); !why.isEmpty())
        return why;
    if (strokeKey < getFree() || strokeKey > getIM())
        return {};
    const bool yards = courseText == u"YDS";
    QStringList texts;
    for (const TeamFileEvent &event : teamFileEvents) {
        const int length = yards ? event.yardsDistance : event.distance;
        if (event.strokeKey != strokeKey)
            continue;
        if (length == distance)
            return {};
        texts << QString::number(length);
    }
    const QString last = texts.takeLast();
    return QStringLiteral("No %1 swim in %2 is %3 long: it is %4 or %5.")
        .arg(stroke().getStrokeName(qint16(strokeKey)), courseText)
        .arg(distance)
        .arg(texts.join(QStringLiteral(", ")), last);
}

namespace {

void declareStrokeFields(Indexer &builder)
{
    builder.createKey(QStringLiteral("strokeKey"));
    builder.createText(QStringLiteral("strokeName"), 12, "stroke");
}

} // namespace

void stroke::createTable()
{
    Database &db = givenDatabase(m_db);
    Indexer builder;
    builder.makeTable(db, getTableName());
    declareStrokeFields(builder);
    builder.makeIndex(QStringLiteral("strokeKey"), true);
    builder.addTable();
    const auto strokes = db.openRecordset(getTableName(), RecordsetType::Table);
    for (qint16 key = 1; key <= qint16(strokeNames.size()); ++key)
        addStrokeRow(*strokes, getStrokeName(key));
}

void stroke::giveCaptions(Database &db)
{
    Indexer::giveCaptions(db, QStringLiteral("Strokes"), declareStrokeFields);
}

void stroke::addStrokeRow(Recordset &strokes, const QString &text)
{
    strokes.addNew();
    strokes.setValue(QStringLiteral("Strokename"), text);
    strokes.update();
}
