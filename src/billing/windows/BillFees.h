#pragma once

#include "billing/SquadFeeBilling.h"

#include "platform/windows/UnsavedWork.h"

class Database;
class QCheckBox;
class QListWidget;
class QTableWidget;

// "Bill Swimmers for Selected Fee": charges the chosen fee, at each squad's
// amount, to every active swimmer of the chosen squads. Amounts typed in the
// grid are stored for the squad as each is typed, also one still being typed
// when the window goes.
class BillFees : public UnsavedWork
{
    Q_OBJECT

public:
    explicit BillFees(QWidget *parent = nullptr);
    void setDB(Database &db);

protected:
    QString ownWork() const override { return {}; }

private:
    void showAmounts();
    void amountEdited(int row, int column);
    void billThem();
    // Asks before charging swimmers who were charged the fee today.
    bool confirmBillingAgain(const SquadFeeBilling::Fee &fee, const QList<qint32> &squadKeys);
    static QString postedText(const SquadFeeBilling::Fee &fee, const SquadFeeBilling::Outcome &outcome);

    std::unique_ptr<SquadFeeBilling> m_fees;
    QList<SquadFeeBilling::Fee> m_feeList;
    QList<qint32> m_squadKeys;
    QListWidget *m_feeType = nullptr;
    QTableWidget *m_grid = nullptr;
    QListWidget *m_squads = nullptr;
    QCheckBox *m_all = nullptr;
    bool m_filling = false;
};
