#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// While it lives, every dialog or message box that shows but the window
// walked is closed, unkept, as soon as its own event loop runs: a step
// never leaves a window open, nor waits on one.
class ModalCloser : public QObject
{
public:
    explicit ModalCloser(QWidget &walked);
    ~ModalCloser() override;
    ModalCloser(const ModalCloser &) = delete;
    ModalCloser &operator=(const ModalCloser &) = delete;

    // Closes the window without keeping its typed work.
    static void closeUnkept(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_walked;
};
