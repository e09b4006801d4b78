#pragma once

#include <QString>
#include <QtGlobal>

#include <map>
#include <set>
#include <unordered_map>
#include <vector>

class Database;

// The swimmers' names held in memory for a run of many lookups by name (an
// import): kids::findKeybyName reads every swimmer of the last name for each
// lookup, so a file of many swimmers of one name took the square of its
// size. Here a lookup is a search of sorted keys, by the same rule
// (KidNameMatch): the stored first names, and every ending of every stored
// nickname (a nickname holds a name when one of its endings begins with it),
// all folded as names compare. The names are read from the database only
// when a lookup first asks: most files name the swimmer just added, whom no
// lookup needs, and holding every added swimmer's names in memory made a run
// slower the larger its file.
class KidNameIndex
{
public:
    // The names of every swimmer the database holds when a lookup first asks.
    void load(Database &db);
    // A swimmer the run wrote or renamed in the database: its names as stored
    // replace the ones held for its key (nothing before the first lookup,
    // which reads them as stored).
    void add(qint32 kidKey, const QString &lastName, const QString &firstName, const QString &nickname);
    // As kids::findKeybyName: the key of the first swimmer (lowest key) of
    // that last name whose nickname holds the first name or whose first name
    // is it; 0 when none.
    qint32 findKeybyName(const QString &lastName, const QString &firstName);
    // As kids::nameFits, without reading the database: whether a swimmer of
    // these names as stored has the last name, and a nickname or first name
    // the first name fits (a swimmer not written yet, too).
    static bool fits(const QString &storedLast, const QString &storedFirst, const QString &storedNick, const QString &lastName,
                     const QString &firstName);

private:
    struct Names
    {
        QString last;
        QString first;
        QString nick;
        // Whether its entries are in the sorted keys yet.
        bool sorted = false;
    };
    using KeysByName = std::map<QString, std::set<qint32>>;

    // The entries of a swimmer's names, each handed to the action with the
    // keys it belongs to.
    template<typename Action>
    void forEachEntry(const Names &names, Action action);
    // Reads the stored names at the first lookup.
    void readStored();
    void hold(qint32 kidKey, const QString &lastName, const QString &firstName, const QString &nickname);
    void remove(qint32 kidKey);
    // Sorts in the names held since the last lookup.
    void sortIn();
    // The smallest key among the names that begin with the text.
    static qint32 lowestBeginningWith(const KeysByName &keys, const QString &text);

    // The database the names are read from; none once read.
    Database *m_unread = nullptr;
    std::unordered_map<qint32, Names> m_held;
    // The keys whose names are held but not yet sorted in.
    std::vector<qint32> m_unsorted;
    KeysByName m_lastNames;
    // Last name and first name.
    KeysByName m_firstNames;
    // Last name and each ending of the nickname, the empty one included.
    KeysByName m_nicknameEnds;
};
