#pragma once

#include "platform/db/FieldDef.h"
#include "platform/db/IndexDef.h"
#include "platform/db/RecordsetType.h"
#include "platform/db/RelationDef.h"
#include "platform/db/TableDef.h"
#include "platform/Passkey.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;
class BoundValues;
class DatabaseChanges;
class KindGuard;
class QTimer;
class Recordset;
class RelationStore;
class SchemaStore;
class SqlDoor;
class Statement;

// One open database file, in place of DAO's Database and its workspace: the
// club database or a time-standards database, an SQLite file. Every failure
// is a DbError carrying the engine's message (and DAO's number where the
// layer refuses something itself).
//
// Each connection is the layer's own, opened on the program's SQLite: foreign
// keys on, WAL journal, synchronous=NORMAL, a busy timeout of its own. Grids
// read and write through it too (KeyLockedTableModel).
class Database
{
public:
    enum class OpenMode { ReadWrite, ReadOnly };

    Database();
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Opens an existing database file. A missing file, a file that is not a
    // whole database (empty, garbage, cut short) or one the user may not
    // write (unless ReadOnly is asked) is refused with nothing created or
    // changed. Closes the database open before.
    void open(const QString &path, OpenMode mode = OpenMode::ReadWrite);
    // Makes a new, empty database file; refused when the file exists.
    void create(const QString &path);
    // Closes every recordset of this database too; an open transaction is
    // rolled back.
    void close();
    bool isOpen() const { return m_db != nullptr; }
    bool isReadOnly() const { return m_readOnly; }
    QString path() const { return m_path; }
    // The files of every database this program has open, through any
    // connection: files no other descriptor may open, copy or replace.
    static QStringList openFiles();
    // How every connection of the program opens its file: the engine's open
    // flags beside SQLITE_OPEN_READONLY or _READWRITE, and the settings it
    // then runs in order (the journal mode only when writable). A benchmark's
    // floor opens its file with the same, so it measures the same work.
    static int engineOpenFlags();
    static QStringList connectionSettings(bool readOnly);
    // The whole database file as the engine reads it in one read transaction:
    // every committed row, and nothing of another program's transaction.
    // Refused inside a transaction.
    QByteArray image();

    // Runs one SQL statement with its values bound to its ? parameters in
    // order; gives the rows it inserted, changed or deleted.
    int execute(const QString &sql, const QVariantList &params = {});
    // The same with the values bound by bind in their order, as they stand
    // (BoundValues): a statement of many rows binds no variant a value.
    int executeBound(const QString &sql, const std::function<void(BoundValues &)> &bind);
    // The first column of the first row (Null when there is none), converted
    // by the column's field type; an expression (COUNT, SUM) comes as stored.
    QVariant scalar(const QString &sql, const QVariantList &params = {});
    // The same as a whole number (a COUNT, a key): Null reads 0, a text is
    // refused with 3464.
    qint64 scalarWhole(const QString &sql, const QVariantList &params = {});
    // source: a table's name, or SQL text (dynaset and snapshot) with its
    // values bound to its ? parameters.
    std::unique_ptr<Recordset> openRecordset(const QString &source, RecordsetType type = RecordsetType::Dynaset,
                                             const QVariantList &params = {});
    // Runs a query with its values bound and hands each row to the reader as
    // the statement standing on it (columns in stored form): for reports that
    // read many small row sets and need no recordset. The prepared statement
    // is kept for the next call with the same text; the reader may run
    // queries of its own, the same one included.
    void readRows(const QString &sql, const QVariantList &params, const std::function<void(const Statement &)> &reader);

    // Table definitions. Names match without regard to case.
    QStringList tableNames() const;
    bool hasTable(const QString &name) const;
    TableDef tableDef(const QString &table) const;
    // Fields in order (at most one auto-increment key), then the indexes.
    void createTable(const TableDef &def);
    // Adds a field to a stored table: rows already stored hold no value in
    // it (a Boolean reads False) even when it has a default; the default
    // applies to rows added later.
    void addField(const QString &table, const FieldDef &field);
    void createIndex(const QString &table, const IndexDef &index);
    void setCaption(const QString &table, const QString &field, const QString &caption); // FieldDef::caption
    // A field's kind is what its table's declaration says: the table
    // builder alone gives it (and the tests).
    class KindKey : public Passkey
    {
        friend class Indexer;
        friend struct DatabaseTestAccess;
        KindKey() = default;
    };
    // FieldDef::kind, range and takesAnyBecause of the declared field, for a
    // table made before its fields had them.
    void setKind(KindKey, const QString &table, const FieldDef &declared);
    // The values the file holds outside their fields' kinds or declared
    // ranges, each said once ("Kids: the birthday of row 4 is 01-01-2099;
    // it takes ..."); at most a few of each field, then how many more.
    QStringList valuesOutsideKinds();
    void dropIndex(const QString &table, const QString &index);
    // Refused while a relation names the table.
    void dropTable(const QString &table);

    QList<RelationDef> relations() const;
    std::optional<RelationDef> relation(const QString &name) const;
    // The foreign field gets an index unless an index of its table begins
    // with it, as the engine of old did on its own.
    void createRelation(const RelationDef &relation);
    // Indexes the foreign field of every relation that has none (databases
    // made before relations were indexed).
    void indexRelations();
    void dropRelation(const QString &name);

    // Transactions on the workspace; nested ones are savepoints inside the
    // outer one.
    void beginTrans();
    void commitTrans();
    void rollback();
    int transactionLevel() const { return m_transactionLevel; }
    // Takes the write lock for a moment, waiting at most waitMs for another
    // program's (none: as long as any write waits, the busy timeout), and
    // lets it go at once: SQLITE_OK when it was free, else the engine's code
    // (SQLITE_BUSY while another program holds it).
    int tryWriteLock(std::optional<int> waitMs);

    // Differs whenever stored rows may have changed since it was taken: a row
    // written through this connection (also one rolled back), a commit by
    // another connection, another file opened. What was read from the
    // database is current while the stamp is the same.
    struct ChangeStamp
    {
        int connection = 0;
        qint64 changes = 0;
        qint64 dataVersion = 0;
        bool operator==(const ChangeStamp &) const = default;
    };
    ChangeStamp changeStamp();
    // Signals, once the program is back in its event loop, that rows were
    // committed through this connection.
    DatabaseChanges &changes();

    // VACUUM: the file shrinks to what it holds, in place, through the
    // engine's own journal: a program that has the file open meanwhile finds
    // it whole, before or after.
    void compact();
    // A whole copy of the file as the engine reads it, page for page, made
    // by the engine at target (which must not exist). A copy that fails is
    // removed. Refused inside a transaction.
    void copyTo(const QString &target);
    // Moves everything from the journal into the file; false when a reader
    // held part of it back.
    bool checkpoint();
    // Takes the file for this connection alone, for a step that replaces it
    // (a compaction): the commits of other programs are read in, the shared
    // journal is moved into the file and left for a rollback journal, and the
    // file stays locked against every other connection, readers included,
    // until letGo() or close(). False while another program has the file
    // open; the database is then as it was.
    bool holdAlone();
    // Lets other programs in again, on the shared journal.
    void letGo();
    // What runs by itself when the program is idle (the event loop of the
    // thread that opened the database): reads left standing are let go of
    // and committed work is checkpointed into the file.
    void tidy();

private:
    friend class Recordset;
    // Tests and benchmarks look under the layer (tests/support/EngineProbe.h);
    // the program reads and writes only through the layer.
    friend struct EngineProbe;
    sqlite3 *handle() const { return m_db; }
    void registerRecordset(Recordset *recordset);
    // Recordsets may leave a read standing on their current row (see
    // TableRecordset); these let go of them where a pending read would
    // hold the engine back.
    void settleAll();
    void settleOutsideTransaction();
    void unregisterRecordset(Recordset *recordset);
    // Asks for tidy() once control is back in the event loop: a read was
    // left standing, or a commit is still only in the journal.
    void scheduleTidy(int delayMs = 0);
    static int walCommitted(void *database, sqlite3 *db, const char *name, int pages);
    // Opens an engine connection as every connection of the layer is set
    // up: extended codes, and transactions only through TransactionControl.
    // The engine's code; *db is to be closed whatever it is.
    static int openEngine(const QString &path, int flags, sqlite3 **db);
    void scheduleChangeNotice();
    // Checkpoints, once the program is idle, what other programs committed.
    void watchOthers();
    enum class Access { ReadOnly, ReadWrite, Create };
    void openConnection(const QString &path, Access access);
    void configureConnection();
    // Closes and refuses a file the engine's own check finds damaged.
    void checkWhole(const QString &path);
    void ensureOpen() const;
    Statement &cachedStatement(const QString &sql);
    // Keeps a prepared statement for its text; a full cache is emptied first.
    Statement &keepStatement(const QString &sql, Statement statement);
    void syncTransactionLevel();
    void indexForeignField(const RelationDef &relation);

    QString m_path;
    sqlite3 *m_db = nullptr;
    int m_connection = 0;
    bool m_readOnly = false;
    int m_transactionLevel = 0;
    // Holds SQL text from above the layer to reading and writing rows.
    std::unique_ptr<SqlDoor> m_door;
    std::unique_ptr<SchemaStore> m_schema;
    std::unique_ptr<RelationStore> m_relations;
    // Holds every write of a field of a kind (none on a read-only connection).
    std::unique_ptr<KindGuard> m_kinds;
    // The guard's follows when each open transaction level began.
    std::vector<int> m_kindFollows;
    // After a schema change or a rollback: the guard follows the file's kinds.
    void followKinds(const QString &table);
    void followAllKinds();
    std::map<QString, Statement> m_statements;
    std::vector<Recordset *> m_recordsets;
    // Context of the idle tidy: gone with the database, and its timers with it.
    std::unique_ptr<QObject> m_idle;
    bool m_tidyScheduled = false;
    std::unique_ptr<DatabaseChanges> m_changes;
    bool m_noticeScheduled = false;
    // A commit not yet wholly checkpointed into the file.
    bool m_journalHolds = false;
    // The engine's data version when this program last looked.
    qint64 m_othersVersion = 0;
    std::unique_ptr<QTimer> m_othersWatch;
};
