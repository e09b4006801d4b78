#pragma once

#include "billing/MeetEntryBilling.h"
#include "meets/Meet.h"
#include "platform/windows/UnsavedWork.h"

#include <QStringList>

class Database;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class clsPrinters;

// "Bill Swimmers for Meet Entries": reads the club's entry file of a chosen
// meet, makes one charge per entered swimmer at the meet's prices (which may
// be changed here), posts them in one transaction and shows the results.
class BillSwim : public UnsavedWork
{
    Q_OBJECT

public:
    explicit BillSwim(QWidget *parent = nullptr);
    ~BillSwim() override;
    void setDB(Database &db);
    void setprinters(clsPrinters &printer) { m_printer = &printer; }
    // Chooses the meet file: shows its name and prices, once the user lets
    // prices typed and not billed go.
    bool chooseMeetFile(const QString &path);
    // Bills the entries; the results dialog is shown modal (or handed to the
    // caller's check in tests through showResults).
    void billIt();
    // Prices typed since the meet's were shown, not billed yet.
    QString ownWork() const override;

private:
    // A meet billed before is billed again only when the user says so.
    bool mayBillAgain() const;
    QStringList typedPrices() const;

    Database *m_db = nullptr;
    clsPrinters *m_printer = nullptr;
    std::unique_ptr<MeetEntryBilling> m_billing;
    Meet m_meet;
    QString m_meetFile;
    QLabel *m_meetName = nullptr;
    QLineEdit *m_eventPrice = nullptr;
    QLineEdit *m_relayPrice = nullptr;
    QLineEdit *m_swimmerPrice = nullptr;
    QLineEdit *m_distancePrice = nullptr;
    QCheckBox *m_noEvents = nullptr;
    QPushButton *m_bill = nullptr;
    // The prices as the boxes were filled.
    QStringList m_shownPrices;
};
