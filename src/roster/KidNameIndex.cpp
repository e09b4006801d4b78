#include "roster/KidNameIndex.h"

#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "roster/KidNameMatch.h"
#include "roster/kids.h"

namespace {

// The last name as names compare, and a separator no name holds.
QString nameIndexLastName(const QString &lastName) { return KidNameMatch::folded(lastName) + QChar(0x1F); }

qint32 lowestKeyOf(const std::set<qint32> &keys) { return keys.empty() ? 0 : *keys.begin(); }

} // namespace

void KidNameIndex::load(Database &db)
{
    m_held.clear();
    m_unsorted.clear();
    m_lastNames.clear();
    m_firstNames.clear();
    m_nicknameEnds.clear();
    m_unread = &db;
}

void KidNameIndex::readStored()
{
    if (!m_unread)
        return;
    Database &db = *m_unread;
    m_unread = nullptr;
    db.readRows(QStringLiteral("SELECT Kids.KidKey, Kids.Lname, Kids.Frname, Kids.Nickname FROM Kids"), {},
                [this](const Statement &row) {
        hold(qint32(row.columnInt64(0)), row.column(1).toString(), row.column(2).toString(), row.column(3).toString());
    });
}

template<typename Action>
void KidNameIndex::forEachEntry(const Names &names, Action action)
{
    action(m_lastNames, names.last);
    action(m_firstNames, names.last + names.first);
    for (qsizetype start = 0; start <= names.nick.size(); ++start)
        action(m_nicknameEnds, names.last + names.nick.mid(start));
}

void KidNameIndex::add(qint32 kidKey, const QString &lastName, const QString &firstName, const QString &nickname)
{
    // Before the first lookup the database holds them as stored.
    if (!m_unread)
        hold(kidKey, lastName, firstName, nickname);
}

void KidNameIndex::hold(qint32 kidKey, const QString &lastName, const QString &firstName, const QString &nickname)
{
    const Names names{nameIndexLastName(lastName), KidNameMatch::folded(firstName), KidNameMatch::folded(nickname)};
    // A swimmer renamed only in letter case (an import's proper case) is
    // found by the same entries: nothing to do, and the better part of an
    // import's time was spent doing it.
    if (const auto held = m_held.find(kidKey); held != m_held.end() && !lastName.isEmpty() && held->second.last == names.last
                                               && held->second.first == names.first && held->second.nick == names.nick)
        return;
    remove(kidKey);
    // A swimmer without a last name has none to be found by.
    if (lastName.isEmpty())
        return;
    m_held.emplace(kidKey, names);
    m_unsorted.push_back(kidKey);
}

void KidNameIndex::sortIn()
{
    for (const qint32 kidKey : m_unsorted) {
        const auto held = m_held.find(kidKey);
        // Removed, or added again and sorted in already.
        if (held == m_held.end() || held->second.sorted)
            continue;
        forEachEntry(held->second, [kidKey](KeysByName &keys, const QString &entry) { keys[entry].insert(kidKey); });
        held->second.sorted = true;
    }
    m_unsorted.clear();
}

void KidNameIndex::remove(qint32 kidKey)
{
    const auto held = m_held.find(kidKey);
    if (held == m_held.end())
        return;
    if (!held->second.sorted) {
        m_held.erase(held);
        return;
    }
    forEachEntry(held->second, [kidKey](KeysByName &keys, const QString &entry) {
        const auto at = keys.find(entry);
        if (at == keys.end())
            return;
        at->second.erase(kidKey);
        if (at->second.empty())
            keys.erase(at);
    });
    m_held.erase(held);
}

qint32 KidNameIndex::findKeybyName(const QString &lastName, const QString &firstName)
{
    readStored();
    sortIn();
    const QString stored = kids::storedLastName(lastName);
    if (stored.isEmpty())
        return 0;
    const QString last = nameIndexLastName(stored);
    const QString first = KidNameMatch::folded(kids::storedFirstName(firstName));
    // Every nickname holds the empty name: the first swimmer of the name.
    if (first.isEmpty()) {
        const auto any = m_lastNames.find(last);
        return any == m_lastNames.end() ? 0 : lowestKeyOf(any->second);
    }
    qint32 key = 0;
    if (const auto named = m_firstNames.find(last + first); named != m_firstNames.end())
        key = lowestKeyOf(named->second);
    const qint32 held = lowestBeginningWith(m_nicknameEnds, last + first);
    if (held != 0 && (key == 0 || held < key))
        key = held;
    return key;
}

bool KidNameIndex::fits(const QString &storedLast, const QString &storedFirst, const QString &storedNick,
                        const QString &lastName, const QString &firstName)
{
    const QString stored = kids::storedLastName(lastName);
    if (stored.isEmpty() || KidNameMatch::folded(storedLast) != KidNameMatch::folded(stored))
        return false;
    return KidNameMatch::firstNameFits(storedFirst, storedNick, KidNameMatch::folded(kids::storedFirstName(firstName)));
}

qint32 KidNameIndex::lowestBeginningWith(const KeysByName &keys, const QString &text)
{
    qint32 found = 0;
    for (auto at = keys.lower_bound(text); at != keys.end() && at->first.startsWith(text); ++at) {
        const qint32 key = lowestKeyOf(at->second);
        if (found == 0 || key < found)
            found = key;
    }
    return found;
}
