/*
 * Builds the ways out: Esc, the close box and each named button. It then tries each way on the
 * shown window while the scripted Ui answers No. For each way it checks the question asked and its
 * default, and that the work survived.
 */
#include "support/windows/OwnWaysOut.h"

#include "platform/windows/UnsavedWork.h"
#include "support/ScriptedUi.h"

#include <QAbstractButton>
#include <QTest>

#include <functional>
#include <utility>
#include <vector>

QStringList ownWayOutFaults(UnsavedWork &window, ScriptedUi &ui, const QString &question, const QStringList &buttons)
{
    std::vector<std::pair<QString, std::function<void()>>> ways{
        {QStringLiteral("Esc"), [&] { QTest::keyClick(&window, Qt::Key_Escape); }},
        {QStringLiteral("the close box"), [&] { window.close(); }}};
    for (const QString &name : buttons)
        ways.emplace_back(name, [&window, name] {
            // A button that is not found does nothing; the missing question then shows as a fault.
            if (auto *button = window.findChild<QAbstractButton *>(name))
                button->click();
        });
    QStringList faults;
    window.show();
    // Each way's No must leave exactly this work.
    const QString held = window.unsavedWork();
    if (held != question)
        faults << QStringLiteral("holds \"%1\"").arg(held);
    for (const auto &[way, take] : ways) {
        // Clearing before each way leaves only that way's questions recorded.
        ui.clear();
        ui.answerNo();
        take();
        if (ui.questions() != QStringList{question})
            faults << way + QStringLiteral(": asked ") + ui.questions().join(QStringLiteral(" | "));
        else if (ui.shown().back().byDefault != Ui::DefaultNo)
            faults << way + QStringLiteral(": Yes by default");
        if (!window.isVisible() || window.unsavedWork() != held)
            faults << way + QStringLiteral(": the No dropped the work");
    }
    ui.clear();
    return faults;
}
