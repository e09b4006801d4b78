#include "billing/MeetEntryBilling.h"

#include "billing/Bills.h"
#include "foundation/Setupdata.h"
#include "foundation/SizeLimitedFile.h"
#include "foundation/TextFileLines.h"
#include "foundation/times.h"
#include "meets/Meet.h"
#include "meets/clsEvents.h"
#include "platform/Folders.h"
#include "platform/db/Database.h"
#include "roster/kids.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <limits>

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
    std::optional<double> number()
    {
        const std::optional<QString> line = text();
        bool ok = false;
        const double value = line ? line->trimmed().toDouble(&ok) : 0;
        return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
    }
    // A number cut to a whole T, as the file's keys, ages and event numbers
    // are; none when it does not fit (a damaged file, not another swimmer).
    template <typename T>
    static std::optional<T> whole(const std::optional<double> &value)
    {
        if (!value || *value <= double(std::numeric_limits<T>::min()) - 1 ||
            *value >= double(std::numeric_limits<T>::max()) + 1)
            return std::nullopt;
        return T(*value);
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

bool endsBlock(const QString &line)
{
    return line.startsWith(u'*');
}

} // namespace

MeetEntryBilling::MeetEntryBilling(Database &db) : m_db(db), m_kids(std::make_unique<kids>())
{
    m_kids->setDB(db);
}

MeetEntryBilling::~MeetEntryBilling() = default;

QString MeetEntryBilling::entryFile(const QString &meetFile)
{
    return Folders::findFile(QFileInfo(meetFile).absolutePath(), Setupdata().TeamInitials() + QStringLiteral(".ent"));
}

bool MeetEntryBilling::fail(const QString &problem)
{
    m_charges.clear();
    m_problem = problem;
    return false;
}

bool MeetEntryBilling::readEntries(const Meet &meet, const QString &meetFile, const billkid::Prices &prices, bool billNoEvents)
{
    m_charges.clear();
    m_problem.clear();
    const QString path = entryFile(meetFile);
    SizeLimitedFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!file.exists())
            return fail(QStringLiteral("The entry file %1 could not be read: finalize the meet's entry first.").arg(path));
        return fail(QStringLiteral("The entry file %1 could not be read: %2.").arg(path, file.errorString()));
    }
    EntryLines lines(file.readAll());
    const auto damaged = [&] {
        return fail(QStringLiteral("The entry file %1 is damaged near line %2.").arg(path).arg(lines.lineNumber()));
    };
    Billrelaycol relays;
    bool relayBlock = false;
    while (!lines.atEnd()) {
        const std::optional<QString> first = lines.text(), last = lines.text();
        const std::optional<QString> sex = lines.skip(1) ? lines.text() : std::nullopt;
        const std::optional<double> birth = lines.number();
        const std::optional<qint32> key = EntryLines::whole<qint32>(lines.number());
        const std::optional<qint16> age = EntryLines::whole<qint16>(lines.number());
        if (!sex || !birth || !key || !age)
            return damaged();
        auto charge = std::make_unique<billkid>();
        charge->setKids(m_kids.get());
        charge->setMeet(&meet);
        charge->setName(*first, *last);
        if (*birth != EntryTeamHeader)
            charge->setKey(*key, *age, *sex);
        for (std::optional<QString> line = lines.text(); !line || !endsBlock(*line); line = lines.text()) {
            if (!line)
                return damaged();
            if (*birth == EntryTeamHeader)
                continue;
            bool ok = false;
            const double eventNumber = line->trimmed().toDouble(&ok);
            const std::optional<double> time = lines.number();
            if (!ok || !time || !lines.skip(3))
                return damaged();
            if (*time >= times(0).SCRATCH())
                continue;
            const std::optional<qint16> number = EntryLines::whole<qint16>(std::round(eventNumber));
            const Meet::EventPtr event = number ? meet.getEvent(*number) : nullptr;
            if (!event)
                return fail(QStringLiteral("Event %1 of the entry file is not in the meet.")
                                .arg(number ? QString::number(*number) : line->trimmed()));
            relayBlock = event->isRelay();
            if (relayBlock)
                relays.add(*event);
            else
                charge->setEvent(*number, float(*time));
        }
        if (*birth == EntryTeamHeader || relayBlock)
            continue;
        charge->setPrices(prices, !billNoEvents);
        m_charges.push_back(std::move(charge));
    }
    relays.shareCosts(m_charges, prices.relay);
    return true;
}

bool MeetEntryBilling::isBilled(const billkid &charge) const
{
    return charge.billkey() > 0 &&
           m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM Kids WHERE KidKey = ?"), {charge.billkey()}).toInt() > 0;
}

void MeetEntryBilling::post(const Meet &meet)
{
    // The ledger table itself takes the rows: a recordset of every bill would
    // read the whole ledger first.
    Bills ledger;
    ledger.setDB(m_db);
    ledger.openNewBills();
    for (const auto &charge : m_charges)
        ledger.billkid(charge->billkey(), charge->Billamt(), meet, FamilyAccount);
}
