#pragma once

#include "billing/Bills.h"
#include "platform/db/Database.h"
#include "platform/windows/UnsavedWork.h"

#include <QList>
#include <QStringList>

#include <memory>

class Parents;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QTableWidget;
class QVBoxLayout;
class clsPrinters;

// "Bill families": receives money from a family or posts a single charge on
// one of its swimmers, shows the family's rows of one fee type with their
// total, and prints the family's statement with the billing message.
class Paybills : public UnsavedWork
{
    Q_OBJECT

public:
    explicit Paybills(QWidget *parent = nullptr);
    ~Paybills() override;
    // The window reads its family again whenever rows are committed to the
    // database: a swimmer moved, a family deleted, a payment posted elsewhere.
    void setDB(Database &db);
    void setprinters(clsPrinters &printer) { m_printer = &printer; }
    // The family to bill (the current row of the object given); fills the
    // dialog. The dialog keeps a family object of its own on that family, so
    // a family chosen elsewhere meanwhile cannot receive its postings.
    void setParents(const Parents &parents);

    // Shows the family's rows of that fee type and their total.
    void showFeeBills(qint16 feeType);
    // Reads the family, its swimmers and its rows as they stand now; a family
    // deleted meanwhile is said and the window closes.
    void refresh();

    // The bill typed and not posted.
    QString ownWork() const override;

protected:
    bool event(QEvent *event) override;

private:
    void buildForm();
    // False when the family is no longer stored.
    // keepSwimmer: the swimmer to keep chosen, 0 for the first, -1 for none.
    bool readFamily(qint32 keepSwimmer);
    void fillSwimmers(qint32 keepSwimmer);
    // Says that the family is gone and closes the window.
    void familyGone();
    // The family is still stored and the chosen swimmer still belongs to it;
    // otherwise the user is told and the window follows.
    bool stillBillable(bool onSwimmer);
    bool hasUnpostedBill() const;
    // Before the window turns to another family: a bill typed and not
    // posted is dropped only when the user says so.
    bool mayTurnTo(const Parents &chosen);
    void postBill();
    // The row as the window would post it now.
    QStringList rowShown() const;
    // The boxes and choices still show the row posted last: posting it again
    // (an Enter meant to dismiss a message) needs the user's Yes.
    bool mayPostAgain() const;
    void printStatement();
    qint16 checkedFeeType() const;
    void followFeeOption(QRadioButton &option);
    // Adds an option for each fee type of the club not offered yet.
    void offerFeeTypes();
    qint16 checkedPayType() const;

    Database *m_db = nullptr;
    std::unique_ptr<Parents> m_parents;
    qint32 m_familyKey = 0;
    // The family as the families list names it ("Brown, Mary & Tom").
    QString m_familyEntry;
    // The billing message as stored when last read or printed; a message
    // typed since is kept when the window turns to another family.
    QString m_storedMessage;
    // What was read stands while the database's stamp is this one.
    Database::ChangeStamp m_read;
    // The row posted last, as rowShown gave it.
    QStringList m_lastPosted;
    clsPrinters *m_printer = nullptr;
    Bills m_ledger;
    QList<qint32> m_kidKeys;
    QLabel *m_name = nullptr;
    QListWidget *m_kidList = nullptr;
    QLineEdit *m_desc = nullptr;
    QLineEdit *m_amount = nullptr;
    QRadioButton *m_charge = nullptr;
    QList<QRadioButton *> m_payTypes;
    QList<QRadioButton *> m_feeTypes;
    // The bill type of each option of m_feeTypes.
    QList<qint32> m_feeKeys;
    QButtonGroup *m_feeGroup = nullptr;
    QGroupBox *m_moreFees = nullptr;
    QVBoxLayout *m_moreFeesLayout = nullptr;
    QTableWidget *m_grid = nullptr;
    QLineEdit *m_sum = nullptr;
    QPlainTextEdit *m_message = nullptr;
    QCheckBox *m_byDate = nullptr;
};
