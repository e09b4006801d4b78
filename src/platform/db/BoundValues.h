#pragma once

#include <QVariantList>
#include <QtGlobal>

#include <optional>

class Statement;

// The values of one statement, bound in the order of its parameters, each as
// it stands: a bulk insert binds thousands, and a variant a value cost more
// than the binding. Database::executeBound hands one out and refuses the
// statement when fewer values were bound than it has parameters.
class BoundValues
{
public:
    BoundValues(const BoundValues &) = delete;
    BoundValues &operator=(const BoundValues &) = delete;

    void whole(qint64 value);
    void real(double value);
    void none();
    // A Boolean in its stored form (ValueCodec::truth).
    void truth(bool value);
    // The value, or none when there is none.
    template<typename Whole>
    void wholeOrNone(const std::optional<Whole> &value)
    {
        value ? whole(qint64(*value)) : none();
    }
    void realOrNone(const std::optional<double> &value) { value ? real(*value) : none(); }
    void truthOrNone(const std::optional<bool> &value) { value ? truth(*value) : none(); }

private:
    friend class Database;
    explicit BoundValues(Statement &statement) : m_statement(statement) {}
    int count() const { return m_next - 1; }
    // A list of the program's values (Statement::bindParameters).
    void list(const QVariantList &values);

    Statement &m_statement;
    int m_next = 1;
};
