#pragma once

#include "platform/CommandGuard.h"

#include <QString>

#include <concepts>
#include <functional>
#include <utility>

// What the toolkit calls in the program (a signal's slot, a timer, a queued
// call, a list's choice) runs behind the command guard: a failure is told as
// "Could not <what>: <reason>" and never unwinds through the toolkit's own
// frames, which are built without exceptions and would skip their clean-up.
// Besides the toolkit's own slots it is the only slot the program connects:
//   connect(button, &QPushButton::clicked, this,
//           GuardedSlot(QStringLiteral("store the time"), [this] { addTime(); }));
// checked on the objects (cmake/CheckSlots.cmake), however the connect is spelled.
template <typename Work>
class GuardedSlot
{
public:
    GuardedSlot(QString what, Work work) : m_what(std::move(what)), m_work(std::move(work)) {}

    const QString &what() const { return m_what; }

    // Takes as many of the signal's arguments as the work takes.
    template <typename... Args>
        requires std::invocable<const Work &, const Args &...>
    void operator()(const Args &...args) const
    {
        CommandGuard::run(m_what, [&] { std::invoke(m_work, args...); });
    }

private:
    QString m_what;
    Work m_work;
};
