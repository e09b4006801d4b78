#pragma once

#include "RosterTables.h"
#include "foundation/PrinterSettingsFixture.h"

#include "billing/LedgerBalances.h"
#include "foundation/clsPrinters.h"
#include "platform/db/Database.h"
#include "platform/printer/RecordingPrinter.h"

#include <QDate>
#include <QStringList>
#include <QVariant>

#include <memory>

// A club on a recording printer: squads Gold (key 1), Silver (2) and Bronze
// (3), the ledger's tables, Valin6.ini naming the team "Dolphins", and a page
// printer made after the recording printer became current.
class PrintoutFixture : public PrinterSettingsFixture
{
protected:
    struct Family
    {
        QString lname1, frname1, frname2 = {}, lname2 = {};
        bool active = true;
        qint32 memberKey = 1;
        QString phone = {}, address = {}, town = {}, state = {}, zip = {};
    };
    struct Swimmer
    {
        QString nickname = {}, lname = {};
        qint32 squad = 1;
        QString sex = "F";
        QDate birthday = {};
        bool active = true;
        QString initial = {};
    };

    PrintoutFixture();
    ~PrintoutFixture() override;

    qint32 addFamily(const Family &family);
    qint32 addSwimmer(qint32 familyKey, const Swimmer &swimmer);
    // Posts a family account (type 1) bill unless another type is given.
    void post(qint32 kidKey, const char *amount, int billType = 1);

    // The printed lines: the texts of each line, on each page, joined with
    // "|" where a text stands apart from the one before it.
    QStringList lines() const;
    // The texts printed, in order.
    QStringList texts() const { return rec->texts(); }
    // The first text primitive with that text.
    PrintPrimitive printed(const QString &text) const;
    // X of a tab column of the page font (Arial 10) from a left margin.
    static double column(int n, double margin = 720);

    Database db;
    // The ledger's balances, as the main window hands them to the printouts.
    LedgerBalances balances{db};
    RecordingPrinter rec;
    std::unique_ptr<clsPrinters> pages;
};
