#include "roster/kids.h"
#include "platform/WholeCharacters.h"

#include "foundation/Required.h"
#include "foundation/TableAccess.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "roster/SquadNames.h"
#include "roster/SwimmerRemoval.h"
#include "platform/ErrorResult.h"

#include <functional>

namespace {

// One family's swimmers: the columns the editors and lists use.
const QString FamilyQuery = QStringLiteral(
    "SELECT Kids.ParentKey, Kids.KidKey, Kids.Frname, Kids.Nickname, Kids.Lname, Kids.Initial, Kids.All_Initials, "
    "Kids.Birthday, Kids.Sex, Kids.Active, Kids.Attached, Kids.Regdate, Kids.Startdate, Kids.Citizen, "
    "Kids.MedicalRel, Kids.ConductCode, Kids.IDNumber, Kids.SquadKey, Kids.Billstat, Kids.Billnum "
    "FROM Kids WHERE Kids.ParentKey = ? ORDER BY Kids.KidKey");

const QString KeyIndex = QStringLiteral("KidKey");
constexpr int LastNameSize = 16;
constexpr int FirstNameSize = 15;

// A first name without a trailing "." and without a trailing blank and
// letter (the middle initial, given back in initial).
// A name longer than its column is cut to it (trimmed first); a shorter one
// stays as given.
QString cutName(const QString &name, int size)
{
    // A cut that ends at a blank leaves no blank at the name's end.
    return name.trimmed().size() > size ? WholeCharacters::left(name.trimmed(), size).trimmed() : name;
}

QString withoutMiddleInitial(QString name, QString *initial = nullptr)
{
    if (name.endsWith(u'.'))
        name.chop(1);
    const qsizetype p = name.size() - 1;
    if (p > 0 && name[p - 1] == u' ') {
        if (initial)
            *initial = name.right(1);
        name.truncate(p - 1);
    }
    return name;
}

// The text rule of every swimmer text: "" is Null, anything else trimmed.
QVariant storedText(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text.trimmed());
}

} // namespace

kids::kids() = default;
kids::~kids() = default;

void kids::setDB(Database &db)
{
    m_db = &db;
    m_squadNames = std::make_unique<SquadNames>(db);
}

// The current recordset.

void kids::setParentkey(qint32 familyKey)
{
    m_parentKey = familyKey;
    replaceCurrent(database().openRecordset(FamilyQuery, RecordsetType::Dynaset, {familyKey}));
}

void kids::setParentkeyProc(qint32 familyKey)
{
    m_parentKey = familyKey;
    current().setValue("ParentKey", familyKey);
}

void kids::openTable()
{
    if (m_tableOpen)
        return;
    replaceCurrent(database().openRecordset(getTableName(), RecordsetType::Table));
    m_tableOpen = true;
    if (!m_kids->eof())
        keepFamilyKey();
}

void kids::closeTable()
{
    if (!m_tableOpen)
        return;
    if (!(m_kids->bof() && m_kids->eof()))
        m_kids->close();
    m_tableOpen = false;
}

void kids::replaceCurrent(std::unique_ptr<Recordset> recordset)
{
    m_kids = std::move(recordset);
    m_columns.clear();
    m_tableOpen = false;
}

// Moving.

void kids::MoveFirst()
{
    Recordset &rs = current();
    if (rs.recordCount() > 0) {
        rs.moveFirst();
        keepFamilyKey();
    }
}

void kids::moveNext()
{
    Recordset &rs = current();
    rs.moveNext();
    if (!rs.eof())
        keepFamilyKey();
}

void kids::MoveLast()
{
    Recordset &rs = current();
    if (!(rs.bof() && rs.eof())) {
        rs.moveLast();
        keepFamilyKey();
    }
}

bool kids::eof() const
{
    return current().eof();
}

int kids::count()
{
    Recordset &rs = current();
    if (rs.bof() && rs.eof())
        return 0;
    rs.moveLast();
    rs.moveFirst();
    return rs.recordCount();
}

qint32 kids::Size() const
{
    return current().recordCount();
}

void kids::find(const QString &nickname)
{
    current().findFirst(QStringLiteral("Nickname = ?"), {nickname});
}

void kids::keepFamilyKey()
{
    const QVariant key = current().value("ParentKey");
    if (!key.isNull())
        m_parentKey = key.toInt();
}

// Editing.

void kids::addNew()
{
    current().addNew();
}

void kids::Edit()
{
    current().edit();
}

void kids::update()
{
    current().setValue("ParentKey", m_parentKey);
    storeRow();
}

void kids::updateRecord()
{
    storeRow();
}

// The table's bookmark is the row's key (KidKey is the row key), so the
// insert gives it; a family's list knows its rows by place and is read back.
qint32 kids::addStored()
{
    Recordset &rs = current();
    if (rs.type() != RecordsetType::Table) {
        storeRow();
        return kidkey();
    }
    rs.update();
    return qint32(rs.lastModified());
}

// Queued rows are known by their bookmarks, which are keys on the table alone.
void kids::addQueued()
{
    Recordset &rs = current();
    if (rs.type() != RecordsetType::Table)
        throw DbError(DbError::OperationNotSupported, QStringLiteral("Swimmers are queued for adding on the table only."));
    rs.queueNew();
}

std::vector<qint32> kids::storeQueued()
{
    std::vector<qint32> keys;
    for (const Recordset::Bookmark bookmark : current().writeQueued())
        keys.push_back(qint32(bookmark));
    return keys;
}

qsizetype kids::queuedCount() const
{
    return current().queuedCount();
}

// The engine leaves current the row of before addNew or Edit: the stored
// row is made current so its key can be read at once.
void kids::storeRow()
{
    Recordset &rs = current();
    rs.update();
    rs.setBookmark(rs.lastModified());
}

// Deleting.

void kids::deleteSwimmer()
{
    setKidkey(kidkey());
    removeCurrentSwimmer();
}

void kids::deleteAll()
{
    Recordset &rs = current();
    if (rs.bof() && rs.eof())
        return;
    while (!rs.eof()) {
        removeCurrentSwimmer();
        rs.moveNext();
    }
}

void kids::removeCurrentSwimmer()
{
    SwimmerRemoval::removeSwimmer(database(), current());
}

// Finding by key and naming.

void kids::setKidkey(qint32 key)
{
    seekKid(key);
}

qint32 kids::kidkey() const
{
    return current().value("KidKey").toInt();
}

kids::LedgerRows kids::ledgerRows() const
{
    LedgerRows rows;
    if (!database().hasTable(QStringLiteral("Bills")))
        return rows;
    const auto bills = database().openRecordset(QStringLiteral("SELECT BillAmt FROM Bills WHERE KidKey = ?"), RecordsetType::Snapshot, {kidkey()});
    for (; !bills->eof(); bills->moveNext()) {
        ++rows.count;
        rows.sum += bills->currency(QStringLiteral("BillAmt"));
    }
    return rows;
}

bool kids::seekKid(qint32 key)
{
    openTable();
    m_kids->setIndex(KeyIndex);
    return m_kids->seek("=", key);
}

QString kids::getName(qint32 key)
{
    return name(key, QStringLiteral("Frname"), QStringLiteral(" "), QStringLiteral("Lname"));
}

QString kids::getSDIName(qint32 key)
{
    return name(key, QStringLiteral("Lname"), QStringLiteral(", "), QStringLiteral("Frname"));
}

QString kids::name(qint32 key, const QString &first, const QString &separator, const QString &second)
{
    if (!seekKid(key))
        return {};
    return m_kids->value(first).toString() + separator + m_kids->value(second).toString();
}

// Columns.

QString kids::frname() const { return text("Frname"); }

void kids::setFrname(const QString &given)
{
    QString initial;
    const QString name = withoutMiddleInitial(given, &initial);
    if (!initial.isEmpty())
        setInitial(initial);
    setText("Frname", cutName(name, FirstNameSize));
}

QString kids::storedFirstName(const QString &text)
{
    return WholeCharacters::left(withoutMiddleInitial(text).trimmed(), FirstNameSize).trimmed();
}

bool kids::firstNameCut(const QString &text)
{
    return withoutMiddleInitial(text).trimmed().size() > FirstNameSize;
}

QString kids::Nickname() const { return text("Nickname"); }
void kids::setNickname(const QString &t) { setText("Nickname", cutName(t, FirstNameSize)); }
QString kids::LastName() const { return text("Lname"); }

void kids::setLastName(const QString &t)
{
    setColumn("Lname", t.isEmpty() ? QVariant() : QVariant(storedLastName(t)));
}

QString kids::storedLastName(const QString &t)
{
    return WholeCharacters::left(t.trimmed(), LastNameSize).trimmed();
}

QString kids::Initial() const { return text("Initial"); }

void kids::setInitial(const QString &t)
{
    setColumn("Initial", t.isEmpty() ? QVariant() : QVariant(t.left(1)));
}

QString kids::all_initials() const { return text("All_Initials"); }

void kids::setAll_initials(const QString &t)
{
    if (t == u"NULL")
        setColumn("All_Initials", QStringLiteral(""));
    else
        setText("All_Initials", t);
}

QString kids::Sex() const { return text("Sex"); }

void kids::setSex(const QString &t)
{
    if (t == u"F" || t == u"M")
        setColumn("Sex", t);
}

QString kids::Citizen() const { return text("Citizen"); }
void kids::setCitizen(const QString &t) { setText("Citizen", t); }

QString kids::IdNumber() const
{
    const QString unreadable = QStringLiteral("0000000000");
    return ErrorResult::orElse<DbError>([&] { return current().eof() ? unreadable : text("IDNumber"); },
                                        [&](const DbError &) { return unreadable; });
}

void kids::setIdNumber(const QString &t) { setText("IDNumber", t); }

QDate kids::birthday() const { return current().value("Birthday").toDate(); }
void kids::setBirthday(const QDate &date) { setColumn("Birthday", date.isValid() ? QVariant(date) : QVariant()); }
QDate kids::Regdate() const { return current().value("Regdate").toDate(); }
void kids::setRegdate(const QDate &date) { setColumn("Regdate", date.isValid() ? QVariant(date) : QVariant()); }

QDate kids::StartDate() const
{
    const QVariant date = current().value("Startdate");
    return date.isNull() ? QDate(1980, 1, 1) : date.toDate();
}

bool kids::hasStartDate() const { return !current().value("Startdate").isNull(); }
void kids::setStartDate(const QDate &date) { setColumn("Startdate", date.isValid() ? QVariant(date) : QVariant()); }

bool kids::Attached() const { return flag("Attached"); }
void kids::setAttached(bool f) { setColumn("Attached", f); }
bool kids::Active() const { return flag("Active"); }
void kids::setActive(bool f) { setColumn("Active", f); }
bool kids::Billstat() const { return flag("Billstat"); }
void kids::setBillstat(bool f) { setColumn("Billstat", f); }
bool kids::Medicalrel() const { return flag("MedicalRel"); }
void kids::setMedicalrel(bool f) { setColumn("MedicalRel", f); }
bool kids::conductcode() const { return flag("ConductCode"); }
void kids::setConductcode(bool f) { setColumn("ConductCode", f); }

qint16 kids::billnum() const { return qint16(current().value("Billnum").toInt()); }
void kids::setBillnum(qint16 number) { setColumn("Billnum", number); }
qint32 kids::squadkey() const { return current().value("SquadKey").toInt(); }
void kids::setSquadkey(qint32 key) { setColumn("SquadKey", key); }

QString kids::squad()
{
    const qint32 key = squadkey();
    return required(m_squadNames.get(), "the swimmers have no database").name(key);
}

TableDef kids::tableDef() const
{
    return database().tableDef(getTableName());
}

Database &kids::database() const
{
    return givenDatabase(m_db);
}

Recordset &kids::current() const
{
    return openedRecordset(m_kids);
}

int kids::column(const char *name) const
{
    for (const auto &[known, index] : m_columns) {
        if (known == name)
            return index;
    }
    Recordset &rs = current();
    const int index = rs.fieldIndex(QLatin1StringView(name));
    if (index < 0)
        rs.field(QLatin1StringView(name)); // names the missing field
    m_columns.emplace_back(name, index);
    return index;
}

QString kids::text(const char *column) const
{
    return current().value(this->column(column)).toString();
}

void kids::setText(const char *column, const QString &t)
{
    setColumn(column, storedText(t));
}

void kids::setColumn(const char *column, const QVariant &value)
{
    current().setValue(this->column(column), value);
}

bool kids::flag(const char *column) const
{
    return current().value(this->column(column)).toBool();
}
