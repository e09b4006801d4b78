#pragma once

#include "platform/db/Currency.h"

#include <QDialog>
#include <QSet>
#include <QString>

#include <memory>

class Database;
class FamilyBalances;
class Labels;
class QCheckBox;
class QListWidget;
class QRadioButton;
class Squads;

// "Print labels": one mailing label per active family with a swimmer in one
// of the chosen squads, or per active family of the chosen member
// categories, optionally with the family's balance on the first line. Each
// opening prints from the first label position of a new job.
class printLabels : public QDialog
{
    Q_OBJECT

public:
    explicit printLabels(QWidget *parent = nullptr);
    ~printLabels() override;

    // Keeps the database and lists the member categories.
    void setDB(Database &db);
    // Where the balances come from ("Include balance").
    void setBalances(FamilyBalances &balances) { m_balances = &balances; }
    // Lists the squads.
    void setSquads(Squads &squads);

    // The first line of a family's label: "Ann Smith & Bob Jones", "Ann & Bob
    // Smith" or "Ann Smith".
    static QString nameLine(const QString &frname1, const QString &lname1, const QString &frname2, const QString &lname2);
    // Shorter forms of the name line for a label too narrow for it whole,
    // each keeping the family names as long as they fit: the first names as
    // initials, then the last names alone, then the first last name alone.
    static QStringList shorterNameLines(const QString &frname1, const QString &lname1, const QString &frname2,
                                        const QString &lname2);
    // "$12.50", "$.00", and "($12.50)" for an amount owed.
    static QString balanceText(const Currency &balance);

private:
    void buildForm();
    void selectAll(bool selected);
    void print();
    // Labels the families of the query's rows whose value in keyColumn is
    // one of the keys, one label per run of rows of a family.
    // Returns how many labels were printed.
    int labelFamilies(const QString &query, const char *keyColumn, const QSet<qint32> &keys);
    Labels &labels();

    Database *m_db = nullptr;
    FamilyBalances *m_balances = nullptr;
    std::unique_ptr<Labels> m_labels;
    QListWidget *m_squadList = nullptr;
    QListWidget *m_categoryList = nullptr;
    QRadioButton *m_bySquad = nullptr;
    QRadioButton *m_byCategory = nullptr;
    QCheckBox *m_includeBalance = nullptr;
};
