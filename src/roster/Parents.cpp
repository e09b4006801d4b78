#include "roster/Parents.h"

#include "foundation/FieldRange.h"
#include "platform/WholeCharacters.h"

#include "foundation/Indexer.h"
#include "foundation/Required.h"
#include "platform/db/CaseFold.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "roster/kids.h"

namespace {

// Families with their member type, by the first parent's last name (equal
// names in the order they were added).
const QString FamiliesQuery = QStringLiteral(
    "SELECT Parents.ParentKey, MemberTypes.MemberType, Parents.Memberkey, Parents.Frname1, Parents.Frname2, "
    "Parents.Lname1, Parents.Lname2, Parents.Address, Parents.Town, Parents.State, Parents.Zip, Parents.Phone, "
    "Parents.AltPhone, Parents.Email, Parents.Active "
    "FROM Parents INNER JOIN MemberTypes ON Parents.Memberkey = MemberTypes.MemberKey "
    "ORDER BY Parents.Lname1, Parents.ParentKey");

// A trailing full stop, then a trailing blank and letter (a middle initial).
constexpr int ParentNameSize = 20;

QString withoutInitial(QString name)
{
    if (name.endsWith(u'.'))
        name.chop(1);
    if (name.size() >= 2 && name[name.size() - 2] == u' ')
        name.chop(2);
    return name;
}

} // namespace

Parents::Parents() = default;
Parents::~Parents() = default;

QString Parents::getTableName() const
{
    return QStringLiteral("Parents");
}

void Parents::setDB(Database &db)
{
    m_db = &db;
}

namespace {

void declareFamilyFields(Indexer &builder)
{
    builder.createKey(QStringLiteral("Parentkey"));
    builder.createName(QStringLiteral("Frname1"), ParentNameSize, "first name 1");
    builder.createName(QStringLiteral("Frname2"), ParentNameSize, "first name 2");
    builder.createName(QStringLiteral("Lname1"), ParentNameSize, "last name 1");
    builder.createName(QStringLiteral("Lname2"), ParentNameSize, "last name 2");
    builder.createText(QStringLiteral("Address"), 30, "address");
    builder.createText(QStringLiteral("Town"), 20, "town");
    builder.createText(QStringLiteral("State"), 2, "state");
    builder.createText(QStringLiteral("Zip"), 12, "ZIP code");
    builder.createText(QStringLiteral("Phone"), 18, "phone");
    builder.createText(QStringLiteral("AltPhone"), 18, "alt phone");
    builder.createBoolean(QStringLiteral("Active"), "active");
    builder.createCurrency(QStringLiteral("FundRaising"), "fund raising");
    builder.createLong(QStringLiteral("PayMethod"), "payment method", FieldRange::RowKey);
    builder.createText(QStringLiteral("Email"), 35, "e-mail address");
    builder.createLong(QStringLiteral("Memberkey"), "member type", FieldRange::RowKey);
}

} // namespace

void Parents::createTable()
{
    Indexer builder;
    builder.makeTable(database(), getTableName());
    declareFamilyFields(builder);
    builder.makeIndex(QStringLiteral("Parentkey"), true);
    builder.makeIndex(QStringLiteral("Lname1"), false);
    builder.addTable();
}

void Parents::giveCaptions(Database &db)
{
    Indexer::giveCaptions(db, QStringLiteral("Parents"), declareFamilyFields);
}

void Parents::openTable()
{
    m_families = database().openRecordset(FamiliesQuery, RecordsetType::Dynaset);
    m_adding = false;
}

void Parents::openForAdding()
{
    m_families = database().openRecordset(getTableName(), RecordsetType::Table);
    m_adding = false;
}

void Parents::closeDB()
{
    m_families.reset();
    m_adding = false;
}

void Parents::MoveFirst()
{
    Recordset &rs = families();
    if (!(rs.bof() && rs.eof()))
        rs.moveFirst();
}

void Parents::moveNext()
{
    families().moveNext();
}

bool Parents::eof() const
{
    return families().eof();
}

int Parents::RecordCount() const
{
    return families().recordCount();
}

bool Parents::find(qint32 key)
{
    return findFamily(QStringLiteral("ParentKey = ?"), {key});
}

bool Parents::findName(const QString &lastName, const QString &firstName)
{
    return findFamily(CaseFold::equals(QStringLiteral("Lname1"), lastName) + QStringLiteral(" AND ")
                          + CaseFold::equals(QStringLiteral("Frname1"), firstName),
                      {lastName, firstName});
}

bool Parents::findFamily(const QString &condition, const QVariantList &params)
{
    Recordset &rs = families();
    if (rs.findFirst(condition, params))
        return true;
    if (!rs.eof()) {
        rs.moveLast();
        rs.moveNext();
    }
    return false;
}

void Parents::addNew()
{
    Recordset &rs = families();
    rs.addNew();
    rs.setValue(QStringLiteral("Memberkey"), 1);
    rs.setValue(QStringLiteral("Active"), true);
    m_adding = true;
}

void Parents::Edit()
{
    if (!m_adding)
        families().edit();
}

void Parents::update()
{
    Recordset &rs = families();
    rs.update();
    m_adding = false;
    rs.setBookmark(rs.lastModified());
}

// The table's bookmark is the row's key (ParentKey is the row key).
qint32 Parents::addStored()
{
    Recordset &rs = families();
    if (rs.type() != RecordsetType::Table) {
        update();
        return parentkey();
    }
    rs.update();
    m_adding = false;
    return qint32(rs.lastModified());
}

void Parents::deleteFamily(qint32 key)
{
    if (!find(key))
        return;
    Transaction unit(database());
    kiddies()->deleteAll();
    families().remove();
    unit.commit();
}

qint32 Parents::parentkey() const
{
    return families().value(QStringLiteral("ParentKey")).toInt();
}

std::unique_ptr<kids> Parents::kiddies() const
{
    auto swimmers = std::make_unique<kids>();
    swimmers->setDB(database());
    swimmers->setParentkey(parentkey());
    return swimmers;
}

QString Parents::getCategory() const
{
    return text(QStringLiteral("MemberType"));
}

void Parents::setCategoryKey(qint32 memberKey)
{
    families().setValue(QStringLiteral("Memberkey"), memberKey);
}

bool Parents::Active() const
{
    return families().value(QStringLiteral("Active")).toBool();
}

void Parents::setActive(bool active)
{
    families().setValue(QStringLiteral("Active"), active);
}

QString Parents::frname1() const { return text(QStringLiteral("Frname1")); }
// Whoever gives the name (a box, an import), it is stored as the table holds
// names: without blanks at its ends, which the table would refuse.
void Parents::setFrname1(const QString &t) { setText(QStringLiteral("Frname1"), storedFrname1(t)); }
QString Parents::frname2() const { return text(QStringLiteral("Frname2")); }
void Parents::setFrname2(const QString &t) { setText(QStringLiteral("Frname2"), t.trimmed()); }
QString Parents::lname1() const { return text(QStringLiteral("Lname1")); }
void Parents::setLname1(const QString &t) { setText(QStringLiteral("Lname1"), storedLname1(t)); }
// A name is stored without blanks at its ends, after the cut too.
QString Parents::storedLname1(const QString &t) { return WholeCharacters::left(t.trimmed(), ParentNameSize).trimmed(); }
QString Parents::storedFrname1(const QString &t) { return WholeCharacters::left(withoutInitial(t).trimmed(), ParentNameSize).trimmed(); }
QString Parents::lname2() const { return text(QStringLiteral("Lname2")); }
void Parents::setLname2(const QString &t) { setText(QStringLiteral("Lname2"), t.trimmed()); }
QString Parents::address() const { return text(QStringLiteral("Address")); }
void Parents::setAddress(const QString &t) { setText(QStringLiteral("Address"), t); }
QString Parents::Town() const { return text(QStringLiteral("Town")); }
void Parents::setTown(const QString &t) { setText(QStringLiteral("Town"), t); }
QString Parents::State() const { return text(QStringLiteral("State")); }
QString Parents::Zip() const { return text(QStringLiteral("Zip")); }
void Parents::setZip(const QString &t) { setText(QStringLiteral("Zip"), t); }
QString Parents::Phone() const { return text(QStringLiteral("Phone")); }
void Parents::setPhone(const QString &t) { setText(QStringLiteral("Phone"), t); }
QString Parents::Altphone() const { return text(QStringLiteral("AltPhone")); }
void Parents::setAltphone(const QString &t) { setText(QStringLiteral("AltPhone"), t); }
QString Parents::Email() const { return text(QStringLiteral("Email")); }
void Parents::setEmail(const QString &t) { setText(QStringLiteral("Email"), t); }

void Parents::setState(const QString &t)
{
    const QVariant state = t.size() < 2 ? QVariant() : QVariant(t.left(2).toUpper());
    families().setValue(QStringLiteral("State"), state);
}

QString Parents::nameString() const
{
    const QString first1 = frname1();
    const QString first2 = frname2();
    const QString last1 = lname1();
    const QString last2 = lname2();
    if (!last2.trimmed().isEmpty() && last2.trimmed() != last1.trimmed())
        return first1 + u' ' + last1 + QStringLiteral(" & ") + first2 + u' ' + last2;
    return first1 + QStringLiteral(" & ") + first2 + u' ' + last1;
}

Database &Parents::database() const
{
    return required(m_db, "the families have no database");
}

Recordset &Parents::families() const
{
    return required(m_families.get(), "the families are not open");
}

QString Parents::text(const QString &column) const
{
    return families().value(column).toString();
}

// The size is the open recordset's, so it follows the table definition.
void Parents::setText(const QString &column, const QString &t)
{
    Recordset &rs = families();
    rs.setValue(column, WholeCharacters::left(t, rs.field(column).size));
}

QString Parents::listEntry() const
{
    QString text = lname1() + QStringLiteral(", ") + frname1();
    if (!frname2().trimmed().isEmpty())
        text += QStringLiteral(" & ") + frname2();
    return text;
}
