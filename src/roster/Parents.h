#pragma once

#include <QString>
#include <QVariantList>

#include <memory>

class Database;
class Recordset;
class FamilyBalances;
class clsPrinters;
class kids;

// The family record: one row of table Parents per family (the parents of one
// or more swimmers, one billing account). The object stands on one
// recordset, every family joined with its member type and ordered by the
// first parent's last name; the properties read and write its current row.
//
// Text setters cut the text to its column's size, so an overlong name is cut
// rather than refused. Write order: addNew (or find, then Edit), the setters,
// setCategoryKey, update.
class Parents
{
public:
    Parents();
    ~Parents();
    Parents(const Parents &) = delete;
    Parents &operator=(const Parents &) = delete;

    QString getTableName() const;
    void setDB(Database &db);
    // Makes table Parents (key Parentkey; index Lname1) in the database of
    // setDB.
    void createTable();
    // Gives an older file's table the captions its fields are declared with.
    static void giveCaptions(Database &db);
    // Opens the families afresh (replacing the recordset held before); the
    // first family is current. A family whose member type is not in
    // MemberTypes is in no list of this class.
    void openTable();
    // Opens the table itself, for a run that adds families and lists none:
    // a new row is not read back into a list (addStored).
    void openForAdding();
    void closeDB();

    void MoveFirst();
    void moveNext();
    bool eof() const;
    int RecordCount() const;
    // Makes the family with that key, or the first family with those two
    // names, current. When none matches, no family is current (the walk
    // stands past the last family) and the result is false.
    bool find(qint32 key);
    bool findName(const QString &lastName, const QString &firstName);

    // A new family, member type 1 and active; Edit does nothing until update.
    void addNew();
    void Edit();
    // Stores the new or changed family and makes it current.
    void update();
    // Stores the new family and gives its key; on the table of
    // openForAdding nothing is read back and the row before stays current.
    qint32 addStored();
    // Deletes the family with that key together with its swimmers and their
    // swims and bills, all or nothing. A key no listed family has deletes
    // nothing.
    void deleteFamily(qint32 key);

    qint32 parentkey() const;
    // A new swimmer record on the current family's swimmers, each call.
    std::unique_ptr<kids> kiddies() const;
    QString getCategory() const;
    void setCategoryKey(qint32 memberKey);
    bool Active() const;
    void setActive(bool active);

    QString frname1() const;
    // Drops one trailing "." and then a trailing blank and letter (a middle
    // initial): "John Q." and "John Q" store "John".
    void setFrname1(const QString &text);
    QString frname2() const;
    void setFrname2(const QString &text);
    QString lname1() const;
    void setLname1(const QString &text);
    // The first parent's names as setLname1 and setFrname1 store them: what
    // a lookup by names read from a file compares.
    static QString storedLname1(const QString &text);
    static QString storedFrname1(const QString &text);
    QString lname2() const;
    void setLname2(const QString &text);
    QString address() const;
    void setAddress(const QString &text);
    QString Town() const;
    void setTown(const QString &text);
    // The first two letters in capitals; Null (read back "") for a shorter
    // text.
    QString State() const;
    void setState(const QString &text);
    QString Zip() const;
    void setZip(const QString &text);
    QString Phone() const;
    void setPhone(const QString &text);
    QString Altphone() const;
    void setAltphone(const QString &text);
    QString Email() const;
    void setEmail(const QString &text);

    // The list of active (or inactive) families with their balances, from
    // the first family; the families are left at their end.
    void printFamilies(bool active, clsPrinters &printer, FamilyBalances &balances);

    // The name line of statements: "John & Mary Smith", or "John Smith &
    // Mary Jones" when the second last name is given and differs.
    QString nameString() const;
    // The family as the families list shows it: "Miller, Anne & Bob"; no "&"
    // part when the second first name is blank.
    QString listEntry() const;

private:
    Database &database() const;
    Recordset &families() const;
    bool findFamily(const QString &condition, const QVariantList &params);
    QString text(const QString &column) const;
    void setText(const QString &column, const QString &text);

    Database *m_db = nullptr;
    std::unique_ptr<Recordset> m_families;
    bool m_adding = false;
};
