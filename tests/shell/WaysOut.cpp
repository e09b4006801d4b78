#include "WaysOut.h"

#include "shell/Ledra6.h"
#include "shell/Ledra6Menus.h"
#include "support/ScriptedUi.h"

#include <QAction>

#include <gtest/gtest.h>

std::vector<WayOut> waysOut(Ledra6 &w, ScriptedUi &ui, const QString &openPath, const QString &createPath)
{
    const auto answer = [&ui](bool drop) { drop ? ui.answerYes() : ui.answerNo(); };
    const auto command = [&w, answer](const char *caption, std::function<void()> chooseFile = {}) {
        return [&w, answer, caption, chooseFile](bool drop) {
            if (chooseFile)
                chooseFile();
            answer(drop);
            w.menus().action(QString::fromLatin1(caption))->trigger();
        };
    };
    return {
        {"Exit", command("E&xit")},
        {"title bar", [&w, answer](bool drop) { answer(drop); w.close(); }},
        {"Open database", command("Open database", [&ui, openPath] { ui.answerWith(openPath); })},
        {"Create database", command("Create database", [&ui, createPath] { ui.answerWith(createPath); })},
        {"Compact database", command("Compact database")},
    };
}

void expectAskedOnceDefaultNo(const ScriptedUi &ui, const QString &question)
{
    EXPECT_EQ(ui.questions(), QStringList{question});
    ASSERT_FALSE(ui.shown().empty());
    EXPECT_EQ(ui.shown().back().byDefault, Ui::DefaultNo);
}
