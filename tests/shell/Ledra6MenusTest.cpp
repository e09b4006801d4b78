#include "shell/Ledra6Menus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMetaEnum>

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

} // namespace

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
