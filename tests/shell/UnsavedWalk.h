#pragma once

#include "WaysOut.h"

#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

class Ledra6;
class QAbstractButton;
class QWidget;
class ScriptedUi;

// The walk over every window the menus open, trying each way out of it.
namespace UnsavedWalk {

// A button's caption without its access key.
QString caption(const QAbstractButton &button);

// The class a window is made of, as its source names it.
QString classOf(const QWidget &window);

// A file dialog was shown.
bool choseAFile(const ScriptedUi &ui);

// Walks the windows that the commands open and tries every way out of each.
class Walk
{
public:
    Walk(Ledra6 &main, ScriptedUi &ui, std::vector<WayOut> ways);

    void examine(QWidget &window);

    void typeTheValues(QWidget &window);
    void pressButtonsWithACellOpen(QWidget &window);
    void startEveryActionWithACellRefused(QWidget &window);
    void closeWithACellOpen(QWidget &window);

    // Closes the window without keeping its work.
    static void drop(QWidget &window);

    // Every dialog class of the program was walked, or is named with its
    // reason or its test; every name listed is a class still there.
    QStringList unreached() const;

    QStringList faults() const { return m_faults; }
    QSet<QString> seen() const { return m_seen; }
    int withWork() const { return m_withWork; }

private:
    Ledra6 &m_main;
    ScriptedUi &m_ui;
    std::vector<WayOut> m_ways;
    QMap<QString, int> m_columnSizes;
    QStringList m_faults;
    QSet<QString> m_seen;
    QSet<QPair<QString, QString>> m_storedBoxes;
    int m_withWork = 0;
};

} // namespace UnsavedWalk
