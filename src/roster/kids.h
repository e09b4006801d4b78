#pragma once

#include "platform/db/Currency.h"
#include "platform/db/TableDef.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class Database;
class Recordset;
class SquadNames;

// The swimmer record over table Kids: the editors, the imports and many
// reports read, add, change, find and delete swimmers through it.
//
// The object stands on one current recordset at a time: one family's
// swimmers (setParentkey), or the whole table (openTable, and through it
// setKidkey, getName, getSDIName and deleteSwimmer; findKey opens a table of
// its own). The properties read and write the current row; a write needs
// addNew or Edit first and is stored by update or updateRecord.
//
// Swimmer texts are stored trimmed, an empty text as Null (read back as "").
// The finders findSwimmer, fuzzyLastNames and findLastNames give recordsets
// of their own and leave the current one alone.
class kids
{
public:
    kids();
    ~kids();
    kids(const kids &) = delete;
    kids &operator=(const kids &) = delete;

    // Keeps the database and gives it to the squad look-up.
    void setDB(Database &db);
    QString getTableName() const { return QStringLiteral("Kids"); }
    // The stored layout of table Kids (its text sizes).
    TableDef tableDef() const;

    // Makes table Kids with its indexes (KidKey primary; Lname, SquadKey,
    // Billnum, Frname), then runs both upgrades.
    void createTable();
    // Adds Middle, the registration flags and UsCitizen (True for swimmers
    // added from now on). Stored swimmers get UsCitizen only when their
    // Citizen code begins with "US" in any case, and their Initial as
    // Middle. Fails at the first field that exists already.
    void upgrade_60_62();
    // Adds Blind, Deaf, Amputee and Cognitive (False in stored rows).
    void upgrade_66_67();
    // Adds those fields of both upgrades that the table lacks (an upgrade an
    // older release cut short under its new stamp), filling Middle and
    // UsCitizen as upgrade_60_62 does when they are among them.
    void addMissingFields();
    // Gives an older file's Kids the captions its fields are declared with.
    static void giveCaptions(Database &db);

    // The current recordset.
    // Keeps the family key and makes that family's swimmers current.
    void setParentkey(qint32 familyKey);
    qint32 parentkey() const { return m_parentKey; }
    // Keeps the family key and writes it into the row being added or edited.
    void setParentkeyProc(qint32 familyKey);
    // Makes the table current (opened only when it is not current already).
    void openTable();
    // Closes the table opened by openTable, unless it holds no row.
    void closeTable();

    // Moving. A move onto a row keeps its ParentKey as the family key (a
    // Null one leaves the key as it was).
    void MoveFirst();
    void moveNext();
    void MoveLast();
    bool eof() const;
    // The number of swimmers; the first is current afterwards.
    int count();
    // The record count as it stands (on a family: the rows reached so far).
    qint32 Size() const;
    // The first swimmer of the family whose Nickname is the text, letter
    // case aside. Needs the family's swimmers as the current recordset.
    void find(const QString &nickname);

    // Editing. New rows hold "" in their texts and are US citizens.
    void addNew();
    void Edit();
    // Stores the row with the family key; the stored row is current after.
    void update();
    // Stores the row as it is; the stored row is current after.
    void updateRecord();
    // Stores the row being added and gives its key, reading nothing back:
    // the row before addNew stays current. For runs that add many swimmers
    // and read none of them again.
    qint32 addStored();
    // The same for a run of many, on the table (openTable): the row being
    // added is kept, and written with the others kept, many to a statement,
    // by storeQueued, which gives their keys in the order kept. A kept row is
    // in no lookup until then.
    void addQueued();
    std::vector<qint32> storeQueued();
    qsizetype queuedCount() const;

    // Deleting. Each swimmer goes with its swims and bills, the three as one
    // unit (a savepoint inside a caller's transaction): when the engine
    // refuses any of them, all stay. Relay legs stay.
    // The current swimmer; afterwards the table is current, with no row.
    void deleteSwimmer();
    // Every swimmer of the current recordset, in its order.
    void deleteAll();

    // Finding by key and naming.
    // Makes the table current on the swimmer with that key; with no such
    // swimmer no row is current.
    void setKidkey(qint32 key);
    qint32 kidkey() const;
    // The current swimmer's rows of the ledger (table Bills) and their sum:
    // they stay on the swimmer, so a move to another family takes them along.
    struct LedgerRows
    {
        int count = 0;
        Currency sum;
    };
    LedgerRows ledgerRows() const;
    // "First Last" and "Last, First"; "" for a key no swimmer has. The
    // table is current afterwards.
    QString getName(qint32 key);
    QString getSDIName(qint32 key);

    // Finders for imports.
    // The swimmer an imported record means: candidates by ID number, else
    // birth date (MMDDYY, or MMDDYYYY), else last name, the names compared
    // as they would be stored (cut to their columns); a candidate is taken when its
    // last name matches and its initials, first name, nickname or a first
    // name containing the given one fits; else a second pass over the last
    // name by first name or nickname. When found, the recordset (Kids rows,
    // updatable) stands on the match; otherwise there is none (null).
    std::unique_ptr<Recordset> findSwimmer(const QString &lastName, const QString &firstName, const QString &initials,
                                           const QString &birthDate, const QString &idNumber, bool &found);
    // The key of the swimmer findSwimmer stands on, by the same passes,
    // reading only the keys and names; nothing when none fits. For imports
    // that need no more than the key.
    std::optional<qint32> findSwimmerKey(const QString &lastName, const QString &firstName, const QString &initials,
                                         const QString &birthDate, const QString &idNumber);
    // The keys of every swimmer the last finding pass took (findSwimmer,
    // findSwimmerKey),
    // the one it stands on first: more than one when the file's swimmer
    // cannot be told from a namesake.
    const std::vector<qint32> &fittingSwimmers() const { return m_fitting; }
    // The key of the first swimmer of that last name whose nickname holds
    // the first name or whose first name or nickname is it; 0 when none.
    qint32 findKeybyName(const QString &lastName, const QString &firstName);
    // True when the swimmer of this key is one findKeybyName would take for
    // these names: one indexed lookup, where findKeybyName reads every
    // swimmer of that last name.
    bool nameFits(qint32 kidKey, const QString &lastName, const QString &firstName);
    // The key of the swimmer whose Billnum is the number without its sign,
    // 0 when none. The table it sought on becomes the current recordset, so
    // addNew adds a swimmer the caller did not find. The names are not used.
    qint32 findKey(const QString &lastName, const QString &firstName, qint16 number);
    // Swimmers whose last name begins with the text, or is the text.
    std::unique_ptr<Recordset> fuzzyLastNames(const QString &text);
    std::unique_ptr<Recordset> findLastNames(const QString &text);

    // Columns of the current row.
    QString frname() const;
    // Drops one trailing "."; a trailing blank and letter become the middle
    // initial: "Anna M." stores Anna and M. Cut to 15 characters, as the
    // last name is cut to its column.
    void setFrname(const QString &text);
    // The first name as setFrname stores it (and setNickname, but for the
    // middle initial): what a lookup by a name read from a file compares.
    static QString storedFirstName(const QString &text);
    // True when storedFirstName cuts the name to fit its column.
    static bool firstNameCut(const QString &text);
    QString Nickname() const;
    // Cut to 15 characters.
    void setNickname(const QString &text);
    QString LastName() const;
    // Cut to 16 characters.
    void setLastName(const QString &text);
    // The last name as setLastName stores it (trimmed, cut to the field):
    // what a lookup by a name read from a file must compare with.
    static QString storedLastName(const QString &text);
    QString Initial() const;
    // The first character as given (not trimmed).
    void setInitial(const QString &text);
    QString all_initials() const;
    // "NULL" stores the empty text.
    void setAll_initials(const QString &text);
    QString Sex() const;
    // Only "F" and "M" are stored; anything else leaves the column alone.
    void setSex(const QString &text);
    QString Citizen() const;
    void setCitizen(const QString &text);
    // "0000000000" past the last row or when the column cannot be read.
    QString IdNumber() const;
    void setIdNumber(const QString &text);
    // A null QDate for a row without the date.
    QDate birthday() const;
    // The date setters store no date (Null) for an invalid one.
    void setBirthday(const QDate &date);
    QDate Regdate() const;
    void setRegdate(const QDate &date);
    // 1 January 1980 for a row without a start date.
    QDate StartDate() const;
    // False when no join date is stored (StartDate gives 1 January 1980).
    bool hasStartDate() const;
    void setStartDate(const QDate &date);
    bool Attached() const;
    void setAttached(bool flag);
    bool Active() const;
    void setActive(bool flag);
    bool Billstat() const;
    void setBillstat(bool flag);
    bool Medicalrel() const;
    void setMedicalrel(bool flag);
    bool conductcode() const;
    void setConductcode(bool flag);
    qint16 billnum() const;
    void setBillnum(qint16 number);
    qint32 squadkey() const;
    void setSquadkey(qint32 key);
    // The name of the swimmer's squad; "" when no squad has its key.
    QString squad();

private:
    // The fields of each upgrade; only those the table lacks when onlyMissing.
    void addFields62(bool onlyMissing);
    void addFields67(bool onlyMissing);
    Database &database() const;
    Recordset &current() const;
    // Makes a recordset current, dropping the one before and the table mark.
    void replaceCurrent(std::unique_ptr<Recordset> recordset);
    // Keeps the current row's ParentKey as the family key, unless Null.
    void keepFamilyKey();
    bool seekKid(qint32 key);
    QString name(qint32 key, const QString &first, const QString &separator, const QString &second);
    // The position of a column named by a literal, looked up once per
    // recordset: an import sets a dozen columns on thousands of rows.
    int column(const char *name) const;
    QString text(const char *column) const;
    // The text rule: "" stores Null, any other text is stored trimmed.
    void setText(const char *column, const QString &text);
    void setColumn(const char *column, const QVariant &value);
    bool flag(const char *column) const;
    void storeRow();
    void removeCurrentSwimmer();

    Database *m_db = nullptr;
    std::unique_ptr<Recordset> m_kids;
    mutable std::vector<std::pair<const char *, int>> m_columns;
    std::vector<qint32> m_fitting;
    bool m_tableOpen = false;
    qint32 m_parentKey = 0;
    std::unique_ptr<SquadNames> m_squadNames;
};
