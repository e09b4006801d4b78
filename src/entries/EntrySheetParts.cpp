#include "entries/EntrySheetParts.h"

#include "entries/Swimmer.h"
#include "entries/kidEntry.h"
#include "foundation/FormatMask.h"
#include "foundation/times.h"
#include "meets/clsEvents.h"

#include <algorithm>

bool EntrySheetGroup::hasSlowCuts() const
{
    return std::any_of(events.begin(), events.end(), [](const printEvent &e) { return e.getEvent()->slowcut() > 0; });
}

bool EntrySheetGroup::hasFastCuts() const
{
    return std::any_of(events.begin(), events.end(), [](const printEvent &e) { return e.getEvent()->fastcut() > 0; });
}

Currency EntryFeeTable::total() const
{
    Currency sum;
    for (const EntryFeeRow &row : groups)
        sum += row.swimmerFees + row.eventFees;
    return sum + girlRelayFees() + boyRelayFees() + relayOnlyFees();
}

namespace EntrySheetText {

QString amount(Currency value) { return FormatMask::format(value, QStringLiteral("$####.00")); }

QString number(int value) { return value < 0 ? QString::number(value) : ' ' + QString::number(value); }

QString swimmerName(const Swimmer &swimmer)
{
    QString name = swimmer.Nickname() + ' ' + swimmer.LastName();
    if (!swimmer.isAttached())
        name += QStringLiteral(" UN");
    return name;
}

QString formatted(times &converter, float time)
{
    converter.setSingle(time);
    return converter.getFormatted();
}

std::vector<kidEntry *> entriesIn(Swimmer &swimmer, qint16 eventNumber)
{
    std::vector<kidEntry *> found;
    const int count = swimmer.entryCount();
    for (int i = 1; i <= count; ++i) {
        kidEntry &entry = swimmer.getEntry(i);
        if (entry.Eventnum() == eventNumber)
            found.push_back(&entry);
    }
    return found;
}

}
