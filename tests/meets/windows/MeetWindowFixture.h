#pragma once

#include "support/ScriptedUi.h"
#include "support/TestFolders.h"
#include "support/windows/ListClicks.h"
#include "support/windows/Typing.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QWidget>

#include <gtest/gtest.h>

// Finds a window's controls by their names, and clicks them as a user would.
class MeetWindowFixture : public ::testing::Test
{
protected:
    MeetWindowFixture() : ui(ScriptedUi::install()) {}
    ~MeetWindowFixture() override { QDir::setCurrent(m_folder); }

    template <typename T = QWidget>
    static T *control(const QWidget &window, const char *name)
    {
        T *found = window.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static void click(const QWidget &window, const char *name) { control<QAbstractButton>(window, name)->click(); }
    static void trigger(const QWidget &window, const char *name) { control<QAction>(window, name)->trigger(); }
    // Typed key by key over what the box held.
    static void type(const QWidget &window, const char *name, const QString &text)
    {
        typeInto(*control<QLineEdit>(window, name), text);
    }
    // A click on a list line.
    static void choose(const QWidget &window, const char *name, int row)
    {
        auto *list = control<QListWidget>(window, name);
        clickLine(list, row);
    }
    static QStringList lines(const QWidget &window, const char *name)
    {
        QStringList texts;
        const auto *list = control<QListWidget>(window, name);
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    static QStringList gridRow(const QWidget &window, const char *name, int row)
    {
        QStringList texts;
        const auto *grid = control<QTableWidget>(window, name);
        for (int column = 0; column < grid->columnCount(); ++column)
            texts << (grid->item(row, column) ? grid->item(row, column)->text() : QString());
        return texts;
    }

    TestFolders folders;
    ScriptedUi &ui;

private:
    QString m_folder = QDir::currentPath();
};
