#include "roster/Squads.h"
#include "platform/WholeCharacters.h"

#include "foundation/Indexer.h"
#include "foundation/Numbers.h"
#include "foundation/Tokenizer.h"
#include "foundation/Required.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"
#include "roster/TeamList.h"

#include <QDir>
#include <QHash>

#include <map>

namespace {

const QString TableName = QStringLiteral("Squads");
const QString KeyField = QStringLiteral("SquadKey");
const QString NameField = QStringLiteral("SquadName");

// Squad names are different in any letter case: "Gold" and "GOLD" are one
// name. The column ignores letter case, so its own unique index holds them
// and any SQLite tool checks and writes the file; letters beyond A to Z
// ("Été", "ÉTÉ") the program's own writes hold (appendLoadedNames, the
// squad grid), and the opener names any another tool stored.
IndexDef namesOnce()
{
    return IndexDef{.name = QStringLiteral("SquadNameOnce"), .field = NameField, .unique = true};
}

void declareSquadFields(Indexer &builder)
{
    builder.createKey(KeyField);
    builder.createField(FieldDef{.name = NameField, .type = FieldType::Text, .size = 20, .kind = FieldKind::RequiredName}, "squad");
}

} // namespace

Squads::Squads() = default;
Squads::~Squads() = default;

QString Squads::getTableName() const
{
    return TableName;
}

void Squads::setSquadList(const QString &names)
{
    m_chosen.clear();
    Tokenizer tokens;
    tokens.setString(names);
    for (QString name = tokens.nextToken(); !name.isEmpty(); name = tokens.nextToken())
        m_chosen << name;
}

void Squads::addToSquadList(const QString &name)
{
    m_chosen << name;
}

QString Squads::getQueryString()
{
    if (m_chosen.isEmpty())
        return {};
    QStringList terms;
    for (qint32 key : getSquadKeys())
        terms << QStringLiteral("(Kids.squadkey=") + Numbers::str(int(key)) + u')';
    return u'(' + terms.join(QStringLiteral(" or ")) + u')';
}

QList<qint32> Squads::getSquadKeys()
{
    QList<qint32> keys;
    for (const QString &name : std::as_const(m_chosen))
        keys << getSquadKey(name);
    return keys;
}

void Squads::clearSquadList()
{
    m_chosen.clear();
}

QString Squads::getSquadList() const
{
    return m_chosen.join(QStringLiteral(", "));
}

void Squads::clearSquads()
{
    m_chosen = QStringList();
}

void Squads::setFile(const QString &path)
{
    m_names.clear();
    for (const TeamListRecord &record : TeamList::read(path))
        m_names << record.name;
}

void Squads::openFile()
{
    m_names.clear();
    readSquadsAgain();
    if (m_rows->bof() && m_rows->eof())
        return;
    for (m_rows->moveFirst(); !m_rows->eof(); m_rows->moveNext())
        m_names << m_rows->value(NameField).toString();
    m_rows->moveFirst();
}

int Squads::find(const QString &name) const
{
    const QString wanted = name.trimmed();
    for (int i = 0; i < m_names.size(); ++i) {
        if (m_names[i].compare(wanted, Qt::CaseInsensitive) == 0)
            return i + 1;
    }
    return 1;
}

int Squads::count() const
{
    return int(m_names.size());
}

void Squads::ImportSquads()
{
    Database &db = database();
    m_rows.reset();
    m_tableOpen = false;
    Indexer builder;
    builder.makeTable(db, TableName);
    declareSquadFields(builder);
    builder.makeIndex(IndexDef{.name = KeyField, .field = KeyField, .primary = true, .unique = true});
    builder.makeIndex(IndexDef{.name = QStringLiteral("Squadname"), .field = NameField});
    builder.makeIndex(namesOnce());
    builder.addTable();
    addSquadList();
}

void Squads::giveCaptions(Database &db)
{
    Indexer::giveCaptions(db, TableName, declareSquadFields);
}

QStringList Squads::holdNamesUnique(Database &db)
{
    if (!db.hasTable(TableName))
        return {};
    // An earlier release's index on the program's own fold_case: no other
    // tool could check the file or add a squad to it.
    const TableDef def = db.tableDef(TableName);
    const int stored = def.indexIndex(namesOnce().name);
    if (stored >= 0 && def.indexes[stored].caseFolded)
        db.dropIndex(TableName, namesOnce().name);
    std::map<QString, QStringList> byName;
    db.readRows(QStringLiteral("SELECT SquadName FROM Squads WHERE SquadName IS NOT NULL ORDER BY SquadKey"), {},
                [&byName](const Statement &row) {
                    const QString name = row.column(0).toString();
                    byName[name.toCaseFolded()] << name;
                });
    QStringList twice;
    for (const auto &[folded, names] : byName)
        if (names.size() > 1)
            twice << QStringLiteral("The squads %1 have one name in different letter case; rename all but one of them "
                                    "(Set Program Parameters, Squad names) so that each squad is told by its name.")
                         .arg(names.join(QStringLiteral(", ")));
    const bool indexed = db.tableDef(TableName).indexIndex(namesOnce().name) >= 0;
    // The index waits while names the column's letter case takes as one stand twice.
    const bool sameTwice = db.scalarWhole(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM Squads WHERE SquadName IS NOT NULL "
                                                         "GROUP BY SquadName COLLATE NOCASE HAVING count(*) > 1)")) > 0;
    if (!indexed && !sameTwice)
        db.createIndex(TableName, namesOnce());
    return twice;
}

void Squads::addSquadList()
{
    const std::unique_ptr<Recordset> table = database().openRecordset(TableName, RecordsetType::Table);
    appendLoadedNames(*table);
}

QString Squads::loadNotesText(const QString &path) const
{
    if (m_loadNotes.isEmpty())
        return {};
    return QStringLiteral("Some squad names of %1 were not taken:\r").arg(QDir::toNativeSeparators(path))
           + m_loadNotes.join(u'\r');
}

// Squad names are one squad whatever their letter case: a name already
// taken, in the table or earlier in the list, makes no second squad. A name
// longer than the column makes none either, never a cut one. Both are said
// in loadNotes. A line without a name makes no squad, named: a squad is
// chosen, and its entry file named, by its name.
void Squads::appendLoadedNames(Recordset &table)
{
    m_loadNotes.clear();
    const int size = table.field(NameField).size;
    QHash<QString, QString> taken;
    {
        // Read whole and closed before the first row is added.
        const auto stored =
            database().openRecordset(QStringLiteral("SELECT SquadName FROM Squads"), RecordsetType::Snapshot);
        for (; !stored->eof(); stored->moveNext())
            taken.insert(stored->value(0).toString().trimmed().toCaseFolded(), stored->value(0).toString());
    }
    for (const QString &name : std::as_const(m_names)) {
        const QString folded = name.trimmed().toCaseFolded();
        if (folded.isEmpty()) {
            m_loadNotes << QStringLiteral("A line without a squad name makes no squad: each squad needs a name");
            continue;
        }
        if (taken.contains(folded)) {
            m_loadNotes << QStringLiteral("\"%1\" makes no squad: the squad \"%2\" has that name already")
                               .arg(name, taken.value(folded));
            continue;
        }
        if (WholeCharacters::left(name, size) != name) {
            m_loadNotes << QStringLiteral("\"%1\" makes no squad: a squad name has at most %2 characters; add it "
                                          "under a shorter name in Setup")
                               .arg(name)
                               .arg(size);
            continue;
        }
        table.addNew();
        table.setValue(NameField, name);
        table.update();
        taken.insert(folded, name);
    }
}

QString Squads::sqname(qint32 key)
{
    openFile();
    bool found = false;
    if (m_rows->type() == RecordsetType::Table) {
        m_rows->setIndex(KeyField);
        found = m_rows->seek(QStringLiteral("="), key);
    } else {
        found = m_rows->findFirst(KeyField + QStringLiteral(" = ?"), {key});
    }
    return found ? m_rows->value(NameField).toString() : QString();
}

qint32 Squads::getSquadKey(const QString &name)
{
    readSquadsAgain();
    if (m_rows->bof() && m_rows->eof())
        return 0;
    for (m_rows->moveFirst(); !m_rows->eof(); m_rows->moveNext()) {
        const QVariant stored = m_rows->value(NameField);
        if (!stored.isNull() && stored.toString() == name)
            return m_rows->value(KeyField).toInt();
    }
    return 0;
}

bool Squads::isSquad(const QString &name)
{
    return getSquadKey(name) != 0;
}

void Squads::buildTable(Database &db)
{
    m_db = &db;
    m_rows = db.openRecordset(QStringLiteral("SELECT SquadKey, SquadName FROM Squads ORDER BY SquadKey"));
}

void Squads::setDB(Database &db)
{
    m_db = &db;
}

void Squads::closeTable()
{
    if (m_tableOpen)
        m_rows.reset();
    m_tableOpen = false;
}

void Squads::MoveFirst()
{
    if (m_rows && !(m_rows->bof() && m_rows->eof()))
        m_rows->moveFirst();
}

void Squads::moveNext()
{
    if (m_rows && !m_rows->eof())
        m_rows->moveNext();
}

QString Squads::SquadName() const
{
    return m_rows ? m_rows->value(NameField).toString() : QString();
}

bool Squads::endFile() const
{
    return !m_rows || m_rows->eof();
}

qint32 Squads::squadkey() const
{
    if (!m_rows)
        throw DbError(DbError::NoCurrentRecord, QStringLiteral("No current record: no squads are open."));
    return m_rows->value(KeyField).toInt();
}

Database &Squads::database() const
{
    return required(m_db, "the squads have no database");
}

// A table that stood empty when it was opened stays so for its recordset:
// squads added since (Setup > Program parameters) are only seen when it is
// opened again. The squad list that buildTable put in its place is read again.
void Squads::readSquadsAgain()
{
    if (!m_tableOpen || m_rows->type() == RecordsetType::Table)
        openSquadsTable();
    else
        m_rows->requery();
}

void Squads::openSquadsTable()
{
    m_rows = database().openRecordset(TableName, RecordsetType::Table);
    m_tableOpen = true;
}
