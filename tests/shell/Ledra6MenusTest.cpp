#include "Ledra6Fixture.h"
#include "shell/Ledra6Menus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QToolBar>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using MenuId = Ledra6Menus::Command;

// Every command once, captioned by its id's name, each handler counting its runs.
QList<Ledra6Command> wholeTable(QHash<MenuId, int> &runs)
{
    QList<Ledra6Command> table;
    const QMetaEnum ids = QMetaEnum::fromType<MenuId>();
    for (int i = 0; i < ids.keyCount(); ++i) {
        const auto id = MenuId(ids.value(i));
        table.append({id, QString::fromLatin1(ids.key(i)), false, [&runs, id] { ++runs[id]; }});
    }
    return table;
}

std::string faultOf(const QList<Ledra6Command> &table)
{
    QMainWindow window;
    try {
        Ledra6Menus menus(window, table);
    } catch (const std::logic_error &error) {
        return error.what();
    }
    return {};
}

// The actions as lines: caption, object name and state, a submenu's items
// indented below it, a separator as "----".
void walkActions(const QList<QAction *> &actions, const QString &indent, QStringList &lines)
{
    for (const QAction *action : actions) {
        if (action->isSeparator()) {
            lines << indent + "----";
            continue;
        }
        QString line = indent + action->text() + " [" +
                       (action->menu() ? action->menu()->objectName() : action->objectName()) + "]";
        if (!action->isEnabled())
            line += " disabled";
        if (!action->isVisible())
            line += " hidden";
        if (action->isCheckable())
            line += action->isChecked() ? " checked" : " unchecked";
        if (!action->toolTip().isEmpty() && action->toolTip() != QString(action->text()).remove(u'&'))
            line += " tip \"" + action->toolTip() + "\"";
        lines << line;
        if (action->menu())
            walkActions(action->menu()->actions(), indent + "  ", lines);
    }
}

} // namespace

// The menu bar and toolbar as a new window builds them, whole: what the
// club's volunteers know stays where it was.
TEST_F(Ledra6Test, TheMenuBarAndToolbarAreBuiltAsTheyAlwaysWere)
{
    Ledra6 &w = start();
    QStringList lines;
    walkActions(w.menuBar()->actions(), QString(), lines);
    lines << "Toolbar [" + w.menus().toolbar()->objectName() + "]";
    walkActions(w.menus().toolbar()->actions(), "  ", lines);
    const QString expected = QStringLiteral(R"(&File [mnuFile]
  Open meet [mnuOpenmeet]
  Database... [mnuDatabase] tip "Database"
    Open database [mnuopen]
    Create database [import]
  Import [mnuImport]
    Import parents5.rec [mnuImportparents5rec]
    Import setup [mnuImportsetup]
    Import &bills [mnuImportbills]
    Import Swimmer times from team files [mnuImportSwimmertimesfromteamfiles]
    Import USS Numbers [mnuImportUSSNumbers]
    ----
    Import SDI contact files [mnuImportSDIcontactfiles]
    Import SDI Team Results [mnuImportSDITeamResults]
    Import HyPoint data file [mnuImportHyPointdatafile]
  Time standards [mnuTimestandards]
    Create time stds file [mnuCreatetimestdsfile]
    Edit time stds [mnuEdittimestds]
  Maintenance [mnuMaintenance]
    Remove duplicate times [mnuRemoveduplicatetimes]
    Remove zero times [mnuRemovezerotimes]
    Compact database [mnuCompactdatabase]
    Make zip backup file [mnuMakezipbackupfile]
    Convert names to mixed case [mnuConvertnamestomixedcase]
  ----
  E&xit [mnuExit]
F&amily [mnuFamily]
  &Show kids by squad [mnuShowkidsbysquad]
  &Add family [mnuAddfamily]
  &Parent detail [mnuParentdetail]
  ----
  View active families [mnuViewactivefamilies] checked
  View all families [mnuViewallfamilies] unchecked
  Print active families [mnuPrintactivefamilies]
  Print inactive families [mnuPrintinactivefamilies]
  ----
  Delete family [mnuDeletefamily]
&Meets [mnuMeets]
  Create or Edit meet [mnuCreateorEditmeet]
  Select meet [mnuSelectmeet]
  Edit meet names and dates [mnuEditmeetnamesanddates]
  ----
  Enter team in meet [mnuEnterteaminmeet]
  ----
  Import meet results [mnuImportmeetresults]
&Bill [mnuBill]
  &Receive funds [mnuReceivefunds]
  &Meet entries [mnuMeetentries]
  &Fixed fees... [mnuFixedfees] tip "Fixed fees"
  ----
  Compress bills to single balances [mnuCompressbillstosinglebalances]
&Swimmers [mnuSwimmers]
  Enter results [mnuEnterresults] disabled
  Print... [mnuPrint] tip "Print"
    Best times for swimmer [mnuBesttimesforswimmer] disabled
    All times for swimmer [mnuAlltimesforswimmer] disabled
  USS registration [mnuUSSregistration]
  ----
  Move to other family [mnuMovetootherfamily]
  Move between squads [mnuMovebetweensquads]
&View [mnuView]
  Fastest times [mnuFastesttimes]
  Meet entry by event [mnuMeetentrybyevent]
&Print [mnuPrint]
  &Roster or Attendance lists [mnuRosterorAttendancelists]
  &Squad lists [mnuSquadlists]
  &Labels [mnuLabels]
    &Address Labels [mnuAddressLabels]
    Seed card labels [mnuSeedcardlabels]
  Reports [mnuReports]
    Fastest swims [mnuFastestswims]
    Times at one meet [mnuTimesatonemeet]
    Print swimmers times [mnuPrintswimmerstimes]
    Time standard distribution [mnuTimestandarddistribution]
  ----
  Meet entries [mnuMeetentries]
  ----
  &Family balance report [mnuFamilybalancereport]
  &Bills  [mnuBills] tip "Bills"
Se&tup [mnuSetup]
  &Program parameters [mnuProgramparameters]
  &Printers [mnuPrinters]
  Entry sheet format [mnuEntrysheetformat]
  Define conversion factors [mnuDefineconversionfactors]
&Help [mnuHelp]
  Help on Valin 6.6 [mnuHelponValin66]
  Getting Started [mnuGettingStarted]
  &About [mnuAbout]
Toolbar [Toolbar1]
  Meet [tbMeet] tip "Select meet"
  Enter [tbEnter] tip "Enter swimmers in meet"
  Add [tbAdd] tip "Add families"
  Import [tbImport] tip "Import meet results"
  ----
  Results [tbResults] disabled tip "Enter times manually"
)");
    EXPECT_EQ(lines.join(u'\n') + u'\n', expected);
}

TEST(Ledra6Menus, EachCommandRunsItsOwnHandlerFromItsMenuItemAndButton)
{
    QHash<MenuId, int> runs;
    QMainWindow window;
    Ledra6Menus menus(window, wholeTable(runs));
    menus.action(MenuId::Exit)->trigger();
    EXPECT_EQ(menus.action(MenuId::Exit)->text(), "Exit");
    EXPECT_EQ(menus.menu(Ledra6Menus::Menu::SwimmersPrint)->actions().value(0), menus.action(MenuId::BestTimesForSwimmer));
    // The toolbar's Results runs its command while the menu item is disabled.
    menus.action(MenuId::EnterResults)->setEnabled(false);
    menus.button(Ledra6Menus::Button::Results)->setEnabled(true);
    menus.button(Ledra6Menus::Button::Results)->trigger();
    EXPECT_EQ(runs, (QHash<MenuId, int>{{MenuId::Exit, 1}, {MenuId::EnterResults, 1}}));
}

// A table that misses a command, gives one twice, gives two the same
// caption or one no handler stops the window as it is built.
TEST(Ledra6Menus, AFaultyCommandTableFailsWhenTheMenusAreBuilt)
{
    QHash<MenuId, int> runs;
    const QList<Ledra6Command> whole = wholeTable(runs);
    EXPECT_EQ(faultOf(whole), "");

    QList<Ledra6Command> missing = whole;
    missing.removeIf([](const Ledra6Command &command) { return command.id == MenuId::Exit; });
    EXPECT_EQ(faultOf(missing), "The menu command Exit is not in the table.");

    QList<Ledra6Command> twice = whole;
    twice.append({MenuId::CompactDatabase, "Compact it again", false, [] {}});
    EXPECT_EQ(faultOf(twice), "The menu command CompactDatabase is in the table twice.");

    QList<Ledra6Command> sameCaption = whole;
    sameCaption[1].caption = sameCaption[0].caption;
    EXPECT_EQ(faultOf(sameCaption), "The menu command " + std::string(QMetaEnum::fromType<MenuId>().key(1)) +
                                        " has no caption of its own.");

    QList<Ledra6Command> noHandler = whole;
    noHandler.last().handler = nullptr;
    EXPECT_EQ(faultOf(noHandler), "The menu command About has no handler.");

    QList<Ledra6Command> unknown = whole;
    unknown.append({MenuId(1000), "Nowhere", false, [] {}});
    EXPECT_EQ(faultOf(unknown), "The menu command number 1000 has no place in the menus.");
}
