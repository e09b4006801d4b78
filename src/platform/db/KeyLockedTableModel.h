#pragma once

#include <QSqlTableModel>

class Database;

// A table bound to a grid whose first column, the key, is shown but never
// typed: the engine numbers new rows. Edits are stored field by field. The
// name column must hold a name: an empty or over-long one is refused with a
// message (refused, which the window shows), and so is one another row has
// when the rule asks for distinct names; a new row is stored only once it
// has a good name.
class KeyLockedTableModel : public QSqlTableModel
{
    Q_OBJECT

public:
    struct NameRule
    {
        QString field;
        int size = 0;  // the most characters
        QString what;  // "squad name"
        // When set, two rows may not share a name, in any letter case or
        // with blanks around it; the refusal ends with this reason.
        QString distinctBecause;
    };

    KeyLockedTableModel(QObject *parent, Database &db, const QString &table, const NameRule &name);

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    // Adds an unsaved row at the end and returns its index in the name
    // column (an invalid one, refused, when it cannot); typing its name
    // stores it. While such a row waits for its name
    // no other is added: its index comes back again.
    QModelIndex addRow();
    bool hasUnsavedRow() const { return m_newRow >= 0; }
    QString waitingForName() const;

signals:
    void refused(const QString &message);

private:
    QString nameProblem(const QString &name, int row);
    // The name of another row that is the same name, or none.
    QString sameNameElsewhere(const QString &name, int row);
    void dropNewRow();

    NameRule m_name;
    int m_nameColumn = -1;
    int m_newRow = -1;
};
