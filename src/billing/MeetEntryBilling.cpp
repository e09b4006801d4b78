#include "billing/MeetEntryBilling.h"

#include "billing/BilledMeets.h"
#include "billing/Bills.h"
#include "foundation/ClubIdentity.h"
#include "foundation/DateKind.h"
#include "foundation/DateText.h"
#include "foundation/Meets.h"
#include "foundation/Numbers.h"
#include "foundation/SizeLimitedFile.h"
#include "foundation/TextFileLines.h"
#include "foundation/times.h"
#include "meets/ExchangeFiles.h"
#include "meets/Meet.h"
#include "meets/clsEvents.h"
#include "platform/Folders.h"
#include "platform/TypedLine.h"
#include "platform/db/Database.h"
#include "roster/kids.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <limits>
#include <optional>

namespace {

// The birth number of the entry file's team header blocks.
constexpr double EntryTeamHeader = 800000;
// Meet-entry charges go to the family account.
constexpr qint16 FamilyAccount = 1;

// The entry file's lines, read one after another.
class EntryLines
{
public:
    explicit EntryLines(const QByteArray &bytes)
    {
        m_lines = TextFileLines::decodedLines(bytes);
        while (!m_lines.isEmpty() && m_lines.last().trimmed().isEmpty())
            m_lines.removeLast();
    }
    bool atEnd() const { return m_next >= m_lines.size(); }
    qsizetype lineNumber() const { return m_next; }
    std::optional<QString> text()
    {
        if (atEnd())
            return std::nullopt;
        return m_lines[m_next++];
    }
    // A number as the program wrote it: the whole line, never its start.
    std::optional<double> number()
    {
        const std::optional<QString> line = text();
        return line ? Numbers::storedValue(*line) : std::nullopt;
    }
    // A key or an age: digits only, as the program wrote them; a fraction or
    // an exponent is a damaged file, never cut to another swimmer's key.
    template <typename T>
    std::optional<T> whole()
    {
        const std::optional<QString> line = text();
        const std::optional<qint32> value =
            line ? Numbers::storedWhole(*line, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()) : std::nullopt;
        return value ? std::optional<T>(T(*value)) : std::nullopt;
    }
    bool skip(int count)
    {
        for (int i = 0; i < count; ++i) {
            if (!text())
                return false;
        }
        return true;
    }

private:
    QStringList m_lines;
    qsizetype m_next = 0;
};

// The event number of a line, rounded as the sibling program reads it;
// none beyond a 16-bit number (65537 is no event 1).
std::optional<qint16> eventOfLine(double number)
{
    const double rounded = std::round(number);
    if (rounded < std::numeric_limits<qint16>::min() || rounded > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(rounded);
}

bool endsBlock(const QString &line)
{
    return line.startsWith(u'*');
}

// The lines that open a swimmer's block: names, sex, birth number, key and
// age. A team header's birth number marks a block that charges nobody.
struct EntryBlockHead
{
    QString first, last, sex;
    double birth = 0;
    qint32 key = 0;
    qint16 age = 0;
    bool teamHeader() const { return birth == EntryTeamHeader; }
};

// One entry file being read: where the reading stands and what the blocks
// share (the relay costs, and whether the last block's last event was a
// relay).
struct EntryFileReading
{
    const QString &path;
    EntryLines &lines;
    const Meet &meet;
    // Whose the file is, with the events it was finalized for.
    const EntryFileOwner &madeFor;
    Billrelaycol relays;
    bool relayBlock = false;
};

QString unreadableEntryFile(const QString &path, const SizeLimitedFile &file)
{
    if (!file.exists())
        return QStringLiteral("The entry file %1 could not be read: finalize the meet's entry first.").arg(path);
    return QStringLiteral("The entry file %1 could not be read: %2.").arg(path, file.errorString());
}

QString damagedEntryFile(const EntryFileReading &reading)
{
    return QStringLiteral("The entry file %1 is damaged near line %2.").arg(reading.path).arg(reading.lines.lineNumber());
}

std::optional<EntryBlockHead> readBlockHead(EntryLines &lines)
{
    const std::optional<QString> first = lines.text(), last = lines.text();
    const std::optional<QString> sex = lines.skip(1) ? lines.text() : std::nullopt;
    const std::optional<double> birth = lines.number();
    const std::optional<qint32> key = lines.whole<qint32>();
    const std::optional<qint16> age = lines.whole<qint16>();
    if (!sex || !birth || !key || !age)
        return std::nullopt;
    return EntryBlockHead{*first, *last, *sex, *birth, *key, *age};
}

// The block's charge, named; a team header's has no swimmer.
std::unique_ptr<billkid> newCharge(kids *swimmers, const Meet &meet, const EntryBlockHead &head)
{
    auto charge = std::make_unique<billkid>();
    charge->setKids(swimmers);
    charge->setMeet(&meet);
    charge->setName(head.first, head.last);
    if (!head.teamHeader())
        charge->setKey(head.key, head.age, head.sex);
    return charge;
}

// One event line and the four after it: the swimmer's event is charged, a
// relay's is shared. A scratched entry charges nothing. The problem that
// ends the reading, or none.
QString readEntryEvent(EntryFileReading &reading, const QString &line, billkid &charge)
{
    const std::optional<double> eventNumber = Numbers::storedValue(line);
    const std::optional<double> time = reading.lines.number();
    if (!eventNumber || !time || !reading.lines.skip(3))
        return damagedEntryFile(reading);
    if (*time >= times(0).SCRATCH())
        return {};
    const std::optional<qint16> number = eventOfLine(*eventNumber);
    const Meet::EventPtr event = number ? reading.meet.getEvent(*number) : nullptr;
    if (!event)
        return QStringLiteral("Event %1 of the entry file is not in the meet.")
            .arg(number ? QString::number(*number) : line.trimmed());
    if (!reading.madeFor.madeForEvent(reading.meet, *number))
        return QStringLiteral("The entry file %1 was finalized for other events than the meet has now: its event %2 "
                              "has changed since (the meet was renumbered, replaced or edited). Nothing was billed: "
                              "finalize the entry again (Enter team in meet, Finalize), then bill it.")
            .arg(reading.path)
            .arg(*number);
    reading.relayBlock = event->isRelay();
    if (reading.relayBlock)
        reading.relays.add(*event);
    else
        charge.setEvent(*number, float(*time));
    return {};
}

// The block's events up to its closing '*' line; a team header's are passed
// over. The problem that ends the reading, or none.
QString readBlockEvents(EntryFileReading &reading, const EntryBlockHead &head, billkid &charge)
{
    for (std::optional<QString> line = reading.lines.text(); !line || !endsBlock(*line); line = reading.lines.text()) {
        if (!line)
            return damagedEntryFile(reading);
        if (head.teamHeader())
            continue;
        if (QString problem = readEntryEvent(reading, *line, charge); !problem.isEmpty())
            return problem;
    }
    return {};
}

} // namespace

MeetEntryBilling::MeetEntryBilling(Database &db) : m_db(db), m_kids(std::make_unique<kids>())
{
    m_kids->setDB(db);
}

MeetEntryBilling::~MeetEntryBilling() = default;

QString MeetEntryBilling::entryFile(const QString &meetFile, QString *notOwn) const
{
    const QString folder = QFileInfo(meetFile).absolutePath();
    const ExchangeFiles files(folder, EntryFileOwner::ofMeetFile(meetFile, ClubIdentity::of(m_db)));
    const QString own = files.fileOf(ExchangeFiles::Kind::Sibling);
    if (own.isEmpty() && notOwn) {
        const QString host = Folders::findFile(folder, ExchangeFiles::hostName(ExchangeFiles::Kind::Sibling));
        if (QFileInfo::exists(host))
            *notOwn = QStringLiteral("The entry file %1 is not this club's entry of the meet: %2. Nothing of it is billed.")
                          .arg(host, files.whose(QFileInfo(host).fileName()));
    }
    return own;
}

bool MeetEntryBilling::fail(const QString &problem)
{
    m_charges.clear();
    m_problem = problem;
    return false;
}

QString MeetEntryBilling::meetRefusal(const Meet &meet, const QString &meetFile)
{
    const QString file = QDir::toNativeSeparators(meetFile);
    const QString mend = QStringLiteral(" Its charges are posted under the meet's name and date: give the meet its %1 in "
                                        "Meets > Create or Edit meet, save it, and choose the meet file here again. "
                                        "Nothing was billed.");
    const QString name = meet.Meetname();
    if (name.trimmed().isEmpty())
        return QStringLiteral("The meet file %1 gives the meet no name.").arg(file) + mend.arg(QStringLiteral("name"));
    if (name.size() > Meets::NameSize)
        return QStringLiteral("The meet %1 (%2) has a name of %3 characters; the meets list keeps %4 at most.")
                   .arg(name, file)
                   .arg(name.size())
                   .arg(Meets::NameSize) +
               mend.arg(QStringLiteral("shorter name"));
    if (const QString notOneLine = TypedLine::refusal(QStringLiteral("The meet name in %1").arg(file), name); !notOneLine.isEmpty())
        return notOneLine + QStringLiteral(" Nothing was billed.");
    const QDate date = meet.MeetDate();
    if (DateKind::MeetDate.holds(date))
        return {};
    const QString given = date == Meet::undated() || !date.isValid()
                              ? QStringLiteral("has no date")
                              : QStringLiteral("is dated %1, which is no meet date").arg(DateText::format(date, "mm-dd-yyyy"));
    return QStringLiteral("The meet %1 (%2) %3.").arg(name, file, given) + mend.arg(QStringLiteral("date"));
}

bool MeetEntryBilling::readEntries(const Meet &meet, const QString &meetFile, const billkid::Prices &prices, bool billNoEvents)
{
    m_charges.clear();
    m_problem.clear();
    if (const QString refused = meetRefusal(meet, meetFile); !refused.isEmpty())
        return fail(refused);
    QString notOwn;
    QString path = entryFile(meetFile, &notOwn);
    if (!notOwn.isEmpty())
        return fail(notOwn);
    if (path.isEmpty())
        path = Folders::join(QFileInfo(meetFile).absolutePath(), ExchangeFiles::hostName(ExchangeFiles::Kind::Sibling));
    SizeLimitedFile file(path);
    if (!file.open())
        return fail(unreadableEntryFile(path, file));
    const EntryFileOwner madeFor =
        ExchangeFiles(QFileInfo(meetFile).absolutePath(), EntryFileOwner::ofMeetFile(meetFile, ClubIdentity::of(m_db)))
            .recordedOwner(QFileInfo(path).fileName())
            .value_or(EntryFileOwner());
    EntryLines lines(file.readAll());
    EntryFileReading reading{path, lines, meet, madeFor, {}};
    while (!lines.atEnd()) {
        const std::optional<EntryBlockHead> head = readBlockHead(lines);
        if (!head)
            return fail(damagedEntryFile(reading));
        std::unique_ptr<billkid> charge = newCharge(m_kids.get(), meet, *head);
        if (const QString problem = readBlockEvents(reading, *head, *charge); !problem.isEmpty())
            return fail(problem);
        if (head->teamHeader() || reading.relayBlock)
            continue;
        charge->setPrices(prices, !billNoEvents);
        m_charges.push_back(std::move(charge));
    }
    reading.relays.shareCosts(m_charges, prices.relay);
    return true;
}

bool MeetEntryBilling::isBilled(const billkid &charge) const
{
    return charge.billkey() > 0 &&
           m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM Kids WHERE KidKey = ?"), {charge.billkey()}).toInt() > 0;
}

int MeetEntryBilling::postedBefore(const Meet &meet) const
{
    Meets meets;
    meets.setDB(m_db);
    const std::optional<qint32> key = meets.keyOf(meet.Meetname(), meet.MeetDate());
    return key ? BilledMeets::posted(m_db, *key) : 0;
}

void MeetEntryBilling::post(const Meet &meet)
{
    // The ledger table itself takes the rows: a recordset of every bill would
    // read the whole ledger first.
    Bills ledger;
    ledger.setDB(m_db);
    ledger.openNewBills();
    int posted = 0;
    for (const auto &charge : m_charges) {
        ledger.billkid(charge->billkey(), charge->Billamt(), meet, FamilyAccount);
        posted += isBilled(*charge) ? 1 : 0;
    }
    Meets meets;
    meets.setDB(m_db);
    if (const std::optional<qint32> key = meets.keyOf(meet.Meetname(), meet.MeetDate()))
        BilledMeets::add(m_db, *key, posted);
}
