#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

// One prepared SQLite statement, prepared once and reused: bind, step, reset.
// Errors become DbError with the engine's message. A statement is reset
// after every use (Statement::Reset), so no read is left pending: pending
// reads would hold back checkpoints and VACUUM.
class Statement
{
public:
    Statement() = default;
    // Prepares one statement; text after it (other than blanks and ";") is
    // refused, as is SQL the engine cannot prepare and a statement that
    // begins, ends or marks a transaction (TransactionControl).
    Statement(sqlite3 *db, const QString &sql);
    ~Statement();
    Statement(Statement &&other) noexcept;
    Statement &operator=(Statement &&other) noexcept;
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    bool isPrepared() const { return m_stmt != nullptr; }
    int parameterCount() const;
    // Binds a value in stored form (ValueCodec) to parameter index (from 1).
    void bind(int index, const QVariant &stored);
    // A value as it stands, with no variant: a bulk insert binds thousands.
    void bindWhole(int index, qint64 value);
    void bindReal(int index, double value);
    void bindNull(int index);
    // Refuses a number of values other than the parameters from first on.
    void expectParameters(qsizetype given, int first = 1) const;
    // The same for a value that stays as it is until the statement has
    // stepped: a text is not copied.
    void bindKept(int index, const QVariant &stored);
    // Binds the program's values to parameters first, first + 1 ...; the
    // number of values must match the parameters from first on.
    void bindParameters(const QVariantList &values, int first = 1);
    // True when a row is ready; false when done. Throws DbError (after
    // resetting) when the engine fails.
    bool step();
    void reset();

    int columnCount() const;
    QString columnName(int column) const;
    // The column's value in stored form.
    QVariant column(int column) const;
    qint64 columnInt64(int column) const;
    bool columnIsNull(int column) const;

    // Runs SQL text without parameters or results (one or more statements);
    // a statement that begins, ends or marks a transaction is refused (by
    // the connection: see TransactionControl).
    static void exec(sqlite3 *db, const QString &sql);
    // The same, giving the engine's code of the statement that failed (the
    // ones after it do not run), or SQLITE_OK.
    static int run(sqlite3 *db, const QString &sql);
    // The engine's last error on db as a DbError.
    [[noreturn]] static void raise(sqlite3 *db, int resultCode);

    // Resets the statement when it goes out of scope, also on an exception.
    class Reset
    {
    public:
        explicit Reset(Statement &statement) : m_statement(statement) {}
        ~Reset() { m_statement.reset(); }
        Reset(const Reset &) = delete;
        Reset &operator=(const Reset &) = delete;

    private:
        Statement &m_statement;
    };

private:
    // The engine's statement stays in the layer: readers outside it take
    // columns through the accessors above.
    friend class Database;
    friend class QueryRecordset;
    friend class TableRecordset;
    sqlite3_stmt *handle() const { return m_stmt; }

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
};
