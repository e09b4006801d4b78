#include "WaysOut.h"

#include "shell/windows/Ledra6.h"
#include "shell/windows/Ledra6Menus.h"
#include "support/ScriptedUi.h"

#include <QAction>

#include <gtest/gtest.h>

std::vector<WayOut> waysOut(Ledra6 &w, ScriptedUi &ui, const QString &openPath, const QString &createPath)
{
    const auto answer = [&ui](bool drop) { drop ? ui.answerYes() : ui.answerNo(); };
    using Id = Ledra6Menus::Command;
    const auto command = [&w, answer](Id id, std::function<void()> chooseFile = {}) {
        return [&w, answer, id, chooseFile](bool drop) {
            answer(drop);
            if (chooseFile)
                chooseFile();
            w.menus().action(id)->trigger();
        };
    };
    return {
        {"Exit", command(Id::Exit)},
        {"title bar", [&w, answer](bool drop) { answer(drop); w.close(); }},
        {"Open database", command(Id::OpenDatabase, [&ui, openPath] { ui.answerWith(openPath); })},
        {"Create database", command(Id::CreateDatabase, [&ui, createPath] { ui.answerWith(createPath); })},
        {"Compact database", command(Id::CompactDatabase)},
    };
}

void expectAskedOnceDefaultNo(const ScriptedUi &ui, const QString &question)
{
    EXPECT_EQ(ui.questions(), QStringList{question});
    ASSERT_FALSE(ui.shown().empty());
    EXPECT_EQ(ui.shown().back().byDefault, Ui::DefaultNo);
}
