#include "Ledra6Fixture.h"

#include "platform/db/Database.h"
#include "platform/printer/RecordingPrinter.h"
#include "shell/windows/FamiliesTab.h"
#include "support/windows/NextModal.h"
#include "support/windows/Settle.h"

#include <QAbstractButton>
#include <QAction>
#include <QListWidget>

namespace {

// The family names a Bill printout printed.
QStringList jonesPrintedBy(Ledra6 &w, Ledra6Menus::Command print, const char *button)
{
    RecordingPrinter rec;
    whenModalOpens([button](QWidget &dialog) { dialog.findChild<QAbstractButton *>(button)->click(); });
    w.menus().action(print)->trigger();
    QStringList texts;
    for (const PrintPrimitive &p : rec->primitives(PrintPrimitive::Text))
        texts << p.text.trimmed();
    return texts.filter("Jones");
}

} // namespace

// Families added by Meets > Import meet results (the toolbar's Import) are
// listed when it ends, as after every import; the family balance report and
// the statements print the families the database holds when they print.
TEST_F(Ledra6Test, FamiliesAddedSinceTheListWasReadAreListedAfterAnImportAndPrinted)
{
    makeClub({{"Smith", "John", "", true}});
    recordDatabase(dbPath());
    Ledra6 &w = start();
    ASSERT_EQ(w.familiesTab().parentList()->count(), 1);
    const char *addJones = "INSERT INTO Parents (Lname1, Frname1, Active, MemberKey) VALUES ('Jones', 'Ann', -1, 1)";

    // Added by no command of the main window: the printouts read it all the same.
    w.database()->execute(addJones);
    EXPECT_FALSE(jonesPrintedBy(w, Ledra6Menus::Command::FamilyBalanceReport, "printit").isEmpty());
    EXPECT_FALSE(jonesPrintedBy(w, Ledra6Menus::Command::PrintBills, "Printit").isEmpty());

    // Added while the import window is open: listed when it closes.
    whenModalOpens([&w, addJones](QWidget &) { w.database()->execute(addJones); });
    w.menus().button(Ledra6Menus::Button::Import)->trigger();
    settle();
    EXPECT_EQ(w.familiesTab().parentList()->count(), 3);
}
