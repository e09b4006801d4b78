#include "support/windows/NextModal.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <exception>

void whenModalOpens(const std::function<void(QWidget &)> &steps, QStringList *titles)
{
    QTimer::singleShot(0, [steps, titles] {
        QWidget *modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr) << "no modal window opened";
        if (titles)
            *titles << modal->windowTitle();
        // The steps run in the event loop: a failure in them (a missing
        // control) fails the test and still closes the window.
        try {
            steps(*modal);
        } catch (const std::exception &e) {
            ADD_FAILURE() << e.what();
        }
        if (modal->isVisible())
            modal->close();
    });
}

void closeNextModal(QStringList &titles)
{
    whenModalOpens([](QWidget &) {}, &titles);
}
