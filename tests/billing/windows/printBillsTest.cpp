#include "roster/PrintoutFixture.h"

#include "billing/windows/printBills.h"
#include "roster/Parents.h"
#include "support/windows/Settle.h"
#include "support/windows/Typing.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A run of statements left families out without a word: one 10,000 or more
// in credit under "All families", and one exactly 25.50 in arrears under "in
// arrears by at least 25.50".
TEST_F(PrintoutFixture, PrintBillsSaysWhichFamiliesARunLeavesOutAndWhy)
{
    const qint32 smith = addFamily({.lname1 = "Smith", .frname1 = "John"});
    post(addSwimmer(smith, {.nickname = "Anna"}), "-25.50");
    const qint32 jones = addFamily({.lname1 = "Jones", .frname1 = "Ann"});
    post(addSwimmer(jones, {.nickname = "Bo"}), "20000");
    addFamily({.lname1 = "Brown", .frname1 = "Tom", .active = false});
    Parents families;
    families.setDB(db);
    families.openTable();
    struct Case
    {
        const char *arrears; // none: all families
        int statements;
        QString said;
    };
    const Case cases[] = {
        {nullptr, 2, "Statements were printed for 2 families. Left out: 1 family inactive (\"Include inactive families\" is not checked)."},
        {"25.50", 1, "Statements were printed for 1 family. Left out: 1 family inactive (\"Include inactive families\" is not checked); "
                     "1 family not in arrears by at least 25.50."},
        // Jones is in credit: owing -5 would take them in.
        {"-5", 0, "\"-5\" is below zero: type how much a family owes at least, 0.00 or more; no statement was printed."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arrears ? c.arrears : "all");
        ui.clear();
        const qsizetype before = texts().count("Bill date");
        printBills window;
        window.setDB(db);
        window.setprinters(*pages);
        if (c.arrears) {
            window.findChild<QRadioButton *>("arrears")->setChecked(true);
            typeInto(*window.findChild<QLineEdit *>("minarrears"), c.arrears);
        }
        window.findChild<QPushButton *>("Printit")->click();
        settle();
        EXPECT_EQ(texts().count("Bill date") - before, c.statements);
        EXPECT_EQ(ui.messages(), QStringList({c.said}));
    }
}

} // namespace
