#pragma once

#include "support/windows/ListClicks.h"

#include <QListWidget>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

// Finding and working the entry windows' controls by object name.
namespace EntryWindowTest {

template <typename Widget>
Widget *child(QWidget &window, const char *name)
{
    auto *widget = window.findChild<Widget *>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

inline QStringList items(QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// A click on the item: selects it and tells the window.
inline void click(QListWidget *list, int row)
{
    clickLine(list, row);
}

} // namespace EntryWindowTest
