#include "support/NextModal.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

void whenModalOpens(const std::function<void(QWidget &)> &steps, QStringList *titles)
{
    QTimer::singleShot(0, [steps, titles] {
        QWidget *modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr) << "no modal window opened";
        if (titles)
            *titles << modal->windowTitle();
        steps(*modal);
        if (modal->isVisible())
            modal->close();
    });
}

void closeNextModal(QStringList &titles)
{
    whenModalOpens([](QWidget &) {}, &titles);
}
