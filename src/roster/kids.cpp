#include "roster/kids.h"

#include "foundation/FieldRange.h"
#include "platform/WholeCharacters.h"

#include "foundation/Indexer.h"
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
    return name.trimmed().size() > size ? WholeCharacters::left(name.trimmed(), size) : name;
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

// The fields of an upgrade to add: all of them, or those the table lacks.
std::function<bool(const char *)> fieldsToAdd(const TableDef &stored, bool onlyMissing)
{
    return [stored, onlyMissing](const char *field) { return !onlyMissing || !stored.hasField(QString::fromLatin1(field)); };
}

} // namespace

kids::kids() = default;
kids::~kids() = default;

void kids::setDB(Database &db)
{
    m_db = &db;
    m_squadNames = std::make_unique<SquadNames>(db);
}

namespace {

void declareSwimmerFields(Indexer &builder)
{
    builder.createKey(QStringLiteral("KidKey"));
    builder.createLong(QStringLiteral("ParentKey"), FieldCaption::none("the family the swimmer is added to"), FieldRange::RowKey);
    builder.createName(QStringLiteral("Frname"), 15, "first name");
    builder.createName(QStringLiteral("Lname"), 16, "last name");
    builder.createName(QStringLiteral("Nickname"), 15, "nickname");
    builder.createText(QStringLiteral("Initial"), 1, "middle initial");
    builder.createText(QStringLiteral("All_Initials"), 3, "initials");
    builder.createPastDate(QStringLiteral("Birthday"), "birthday");
    builder.createText(QStringLiteral("Sex"), 1, "sex");
    builder.createBoolean(QStringLiteral("Active"), "active");
    builder.createBoolean(QStringLiteral("Attached"), "attached");
    builder.createPastDate(QStringLiteral("Regdate"), "date registered");
    builder.createPastDate(QStringLiteral("Startdate"), "date joined team");
    builder.createText(QStringLiteral("Citizen"), 3, "citizenship");
    builder.createBoolean(QStringLiteral("MedicalRel"), "medical release");
    builder.createBoolean(QStringLiteral("ConductCode"), "senior code of conduct");
    builder.createText(QStringLiteral("IDNumber"), 16, "ID number");
    builder.createLong(QStringLiteral("SquadKey"), "squad", FieldRange::RowKey);
    builder.createBoolean(QStringLiteral("Billstat"), "billing status");
    builder.createInteger(QStringLiteral("Billnum"), "bill number", "a number the club gives, kept as typed");
    for (const char *field : {"CatKey1", "CatKey2", "CatKey3"})
        builder.createInteger(QString::fromLatin1(field), FieldCaption::none("no window or reader writes it"), "no window or reader writes it");
}

void declareSwimmerFields62(Indexer &builder, const std::function<bool(const char *)> &wanted)
{
    const auto declare = [&](const char *field, FieldCaption caption, bool byDefault = false) {
        if (!wanted(field))
            return;
        byDefault ? builder.createBooleanTrue(QString::fromLatin1(field), caption)
                  : builder.createBoolean(QString::fromLatin1(field), caption);
    };
    if (wanted("Middle"))
        builder.createText(QStringLiteral("Middle"), 15, "middle name");
    declare("Registered", "registered");
    declare("JrHi", "junior high school");
    declare("SrHi", "senior high school");
    declare("YMCA", "YMCA");
    declare("College", "college");
    declare("Summer", "summer league");
    declare("Masters", "masters");
    declare("Disabled", "disabled sports organization");
    declare("WaterPolo", "water polo");
    declare("African", "African American");
    declare("Asian", "Asian or Pacific Islander");
    declare("Caucasian", "Caucasian");
    declare("Hispanic", "Hispanic");
    declare("NativeAmerican", "Native American");
    declare("Other", "other ethnic group");
    declare("UsCitizen", "US citizen", true);
    declare("DualCitizen", "dual citizen");
    declare("OtherFINA", "member of another FINA federation");
    declare("Decline", "declined to state");
}

void declareSwimmerFields67(Indexer &builder, const std::function<bool(const char *)> &wanted)
{
    const auto declare = [&](const char *field, FieldCaption caption) {
        if (wanted(field))
            builder.createBoolean(QString::fromLatin1(field), caption);
    };
    declare("Blind", "blind or visually impaired");
    declare("Deaf", "deaf or hard of hearing");
    declare("Amputee", "physical disability");
    declare("Cognitive", "cognitive disability");
}

} // namespace

void kids::createTable()
{
    Indexer builder;
    builder.makeTable(givenDatabase(m_db), getTableName());
    declareSwimmerFields(builder);
    builder.makeIndex(QStringLiteral("KidKey"), true);
    for (const char *index : {"Lname", "SquadKey", "Billnum", "Frname"})
        builder.makeIndex(QString::fromLatin1(index), false);
    builder.addTable();
    upgrade_60_62();
    upgrade_66_67();
}

void kids::giveCaptions(Database &db)
{
    Indexer::giveCaptions(db, QStringLiteral("Kids"), [](Indexer &builder) {
        declareSwimmerFields(builder);
        declareSwimmerFields62(builder, [](const char *) { return true; });
        declareSwimmerFields67(builder, [](const char *) { return true; });
    });
}

void kids::upgrade_60_62()
{
    addFields62(false);
}

void kids::upgrade_66_67()
{
    addFields67(false);
}

void kids::addMissingFields()
{
    addFields62(true);
    addFields67(true);
}

void kids::addFields62(bool onlyMissing)
{
    Database &db = givenDatabase(m_db);
    const auto wanted = fieldsToAdd(db.tableDef(getTableName()), onlyMissing);
    Indexer builder;
    builder.openTable(db, getTableName());
    declareSwimmerFields62(builder, wanted);
    const bool middle = wanted("Middle");
    const bool citizen = wanted("UsCitizen");
    if (!middle && !citizen)
        return;

    // The new fields are empty in stored rows: only a US code makes a citizen.
    replaceCurrent(db.openRecordset(getTableName(), RecordsetType::Table));
    Recordset &rows = *m_kids;
    for (; !rows.eof(); rows.moveNext()) {
        rows.edit();
        if (citizen && rows.value(QStringLiteral("Citizen")).toString().toUpper().left(2) == u"US")
            rows.setValue(QStringLiteral("UsCitizen"), true);
        if (middle)
            rows.setValue(QStringLiteral("Middle"), rows.value(QStringLiteral("Initial")));
        rows.update();
    }
    m_kids.reset();
    m_columns.clear();
}

void kids::addFields67(bool onlyMissing)
{
    Database &db = givenDatabase(m_db);
    const auto wanted = fieldsToAdd(db.tableDef(getTableName()), onlyMissing);
    Indexer builder;
    builder.openTable(db, getTableName());
    declareSwimmerFields67(builder, wanted);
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
    return WholeCharacters::left(withoutMiddleInitial(text).trimmed(), FirstNameSize);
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
    return WholeCharacters::left(t.trimmed(), LastNameSize);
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
