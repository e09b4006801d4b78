#pragma once

#include "platform/OpenWindows.h"

#include <QList>
#include <QPointer>
#include <QWidget>

// The open windows of the running program: every window holding unsaved
// work (UnsavedWork) is asked, and the modeless windows that hold the
// database (holds) close with it.
class QtOpenWindows : public OpenWindows
{
public:
    // A modeless window that holds the database: closed before it goes.
    void holds(QWidget *window);
    bool mayLetGo() override;
    bool mayDropWork() override;
    void closeHolders() override;

private:
    QList<QPointer<QWidget>> m_holders;
};
