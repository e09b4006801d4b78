/*
 * Runs one walk on a fresh club. Each visit opens its window by a menu command or a tab's button.
 * A window that opens modally is walked from a timer inside its own event loop; otherwise the
 * first window shown since is walked and the others are closed unkept. Each step runs its move and
 * then the WalkChecks, and test failures raised while the work runs or while events settle become
 * faults under the checks "way" and "hang". With a seed, every visit and move is drawn as it goes
 * and appended, so the walk it leaves can be replayed.
 */
#include "WalkRun.h"

#include "ModalCloser.h"
#include "MoveRunner.h"
#include "TableCommands.h"
#include "WalkerUi.h"
#include "shell/WalkRoads.h"
#include "support/windows/Settle.h"
#include "support/windows/VisibleWindows.h"

#include "shell/windows/Ledra6.h"
#include "shell/windows/Ledra6Menus.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMetaEnum>
#include <QTimer>

#include <algorithm>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// The windows shown since, in an order of their own (a set's is not the
// same from run to run), each held: walking one may close another.
QList<QPointer<QWidget>> shownSince(const QSet<QWidget *> &before)
{
    // The set difference comes back in no fixed order. Sorting by class name, object name and
    // title, compared as lists, makes the walk pick the same window on every run.
    QList<QWidget *> opened = (visibleWindows() - before).values();
    const auto key = [](const QWidget *window) {
        return QStringList{QString::fromLatin1(window->metaObject()->className()), window->objectName(), window->windowTitle()};
    };
    std::stable_sort(opened.begin(), opened.end(), [&key](const QWidget *a, const QWidget *b) { return key(a) < key(b); });
    // The pointers turn null when a window is deleted, so the loop in take() can skip one that
    // walking an earlier window closed.
    QList<QPointer<QWidget>> held;
    for (QWidget *window : opened)
        held << QPointer<QWidget>(window);
    return held;
}

QString classOf(const QWidget &window)
{
    return QString::fromLatin1(window.metaObject()->className());
}

} // namespace

WalkRun::WalkRun() : m_checks(m_club)
{
}

WalkRun::WalkRun(quint32 seed) : m_checks(m_club), m_random(std::in_place, seed)
{
    m_maker.emplace(*m_random);
}

QStringList WalkRun::commands()
{
    // These commands leave the program or replace the club the walk stands on.
    static const QSet<Ledra6Menus::Command> leaving{
        Ledra6Menus::Command::Exit, Ledra6Menus::Command::OpenDatabase, Ledra6Menus::Command::CreateDatabase,
        Ledra6Menus::Command::HelpOnValin, Ledra6Menus::Command::GettingStarted};
    QStringList names;
    const QMetaEnum ids = QMetaEnum::fromType<Ledra6Menus::Command>();
    for (int i = 0; i < ids.keyCount(); ++i) {
        if (!leaving.contains(Ledra6Menus::Command(ids.value(i))))
            names << QString::fromLatin1(ids.key(i));
    }
    // The tabs' own buttons open the swimmer's meets and all relays.
    names << QStringLiteral("button:btShowMeets") << QStringLiteral("button:rlShowMeets");
    return names;
}

Visit WalkRun::makeVisit()
{
    const QStringList all = commands();
    // Only for a run made from a seed: m_random is dereferenced here. Each command is equally
    // likely.
    return {all.at(std::uniform_int_distribution<qsizetype>(0, all.size() - 1)(*m_random)), {}};
}

QStringList WalkRun::settled(const std::function<void()> &work)
{
    // A failure while the step's keys and clicks run is the way's (a menu
    // that did not open); one while the events settle, a hang.
    QStringList faults = intercepted(QStringLiteral("way"), work);
    // Settling runs on its own so that a failure raised while waiting is reported as a hang, not
    // against the step's way.
    faults << intercepted(QStringLiteral("hang"), [] { settle(); });
    return faults;
}

QStringList WalkRun::intercepted(const QString &check, const std::function<void()> &work)
{
    // While the reporter is in scope, failures on this thread are collected in results and do not
    // fail the running test. With no work, nothing is collected and the list comes back empty.
    testing::TestPartResultArray results;
    if (work) {
        const testing::ScopedFakeTestPartResultReporter reporter(testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                                                                 &results);
        work();
    }
    QStringList faults;
    for (int i = 0; i < results.size(); ++i)
        faults << check + QStringLiteral(": ") + QString::fromUtf8(results.GetTestPartResult(i).summary());
    return faults;
}

void WalkRun::fail(const QString &where, const QStringList &faults)
{
    for (const QString &fault : faults) {
        // Puts the place after the check's name. For example, "hang: timed out" at "Roster, step 3
        // (Click)" becomes "hang in Roster, step 3 (Click): timed out".
        const qsizetype colon = fault.indexOf(u':');
        m_faults << fault.left(colon) + QStringLiteral(" in ") + where + fault.mid(colon);
    }
}

bool WalkRun::open(const QString &command)
{
    if (command.startsWith(QLatin1String("button:"))) {
        for (QAbstractButton *button : windowButtonsOfTheTabs(m_club.main())) {
            // mid(7) strips the "button:" prefix. The first enabled button with that object name
            // is clicked.
            if (button && button->objectName() == command.mid(7) && button->isEnabled()) {
                button->click();
                return true;
            }
        }
        return false;
    }
    bool known = false;
    // A name that is not a key of the enum, or a disabled action, opens nothing, and take() then
    // treats the visit as having opened no window.
    const int id = QMetaEnum::fromType<Ledra6Menus::Command>().keyToValue(command.toLatin1().constData(), &known);
    QAction *action = known ? m_club.main().menus().action(Ledra6Menus::Command(id)) : nullptr;
    if (!action || !action->isEnabled())
        return false;
    action->trigger();
    return true;
}

bool WalkRun::take(Visit &visit)
{
    // The run stops at its first fault or once the allowed steps are used.
    if (m_steps >= m_allowed || !m_faults.isEmpty())
        return false;
    m_club.chooseFamilyAndSwimmer();
    // The answers' seed comes from the command's name, so a replayed visit meets the same answers.
    m_club.ui().startStep(quint32(qHash(visit.command)));
    const QSet<QWidget *> before = visibleWindows();
    bool walked = false;
    // A modal window runs its own event loop: it is walked from there.
    QTimer modal;
    modal.setInterval(0);
    // A zero interval fires on each pass of whichever event loop runs, the modal window's
    // included. Windows already visible before the command are ignored. Stopping the timer first
    // keeps it from walking a second window.
    QObject::connect(&modal, &QTimer::timeout, [&] {
        QWidget *window = QApplication::activeModalWidget();
        if (!window || before.contains(window))
            return;
        modal.stop();
        walked = true;
        walkIn(*window, visit);
    });
    modal.start();
    const bool opened = open(visit.command);
    // open() returns only after any modal window it opened has closed.
    modal.stop();
    {
        // What the command left to run opens no window that waits.
        const ModalCloser closer(m_club.main());
        fail(visit.command, settled());
    }
    // A modeless window is walked after open() returns: the first one still visible, with the
    // others closed unkept.
    if (opened && !walked) {
        for (const QPointer<QWidget> &window : shownSince(before)) {
            if (!window || !window->isVisible())
                continue;
            if (!walked) {
                walked = true;
                walkIn(*window, visit);
            } else
                ModalCloser::closeUnkept(*window);
        }
    }
    // A visit that walked no window still counts as one step, and the checks run with no window.
    if (!walked) {
        if (!visit.moves.isEmpty())
            m_notRun << QStringLiteral("%1 opened no window for its %2 steps").arg(visit.command).arg(visit.moves.size());
        ++m_steps;
        fail(visit.command, m_checks.after(nullptr, Move(), MoveSeen()));
    }
    return m_faults.isEmpty() && m_steps < m_allowed;
}

void WalkRun::walkIn(QWidget &window, Visit &visit)
{
    // Every other dialog its steps open, or its closing opens, is closed.
    const ModalCloser closer(window);
    const QPointer<QWidget> held(&window);
    if (m_maker) {
        m_maker->newWindow();
        // A drawn visit takes one to ten moves.
        const int moves = 1 + std::uniform_int_distribution<int>(0, 9)(*m_random);
        // The window may close during a step, or the allowed steps may run out.
        for (int i = 0; i < moves && held && held->isVisible() && m_steps < m_allowed; ++i) {
            // The move is kept in the visit before it runs, so a failing step is part of the walk
            // that is reported.
            visit.moves << m_maker->make(window);
            if (!step(window, visit.moves.last()))
                break;
        }
    } else {
        for (Move &move : visit.moves) {
            if (!held || !held->isVisible() || !step(window, move))
                break;
        }
    }
    // The visit's window is closed without keeping its edits, unless a step already closed it.
    if (held && held->isVisible())
        ModalCloser::closeUnkept(*held);
    fail(visit.command, settled());
}

bool WalkRun::step(QWidget &window, Move &move)
{
    ++m_steps;
    const QPointer<QWidget> held(&window);
    const QString where = classOf(window);
    m_club.ui().startStep(move.answers);
    // The checks note what the file holds before the action, so after() can compare.
    m_checks.beforeAction();
    MoveSeen seen;
    MoveRunner::Draw draw;
    if (m_maker)
        draw = [this, &move](QLineEdit &box) { return m_maker->draw(move, box); };
    QStringList faults;
    // A control that acts outside the window's table commands is a fault before the move even
    // runs.
    for (const QString &control : TableCommands::besideTheTable(window))
        faults << QStringLiteral("action beside the table: %1 acts, yet is no command of the window's table").arg(control);
    bool ran = false;
    faults << settled([&] { ran = MoveRunner::run(window, move, seen, draw); });
    // A move that could not run is noted in m_notRun, not as a fault.
    if (!ran)
        m_notRun << QStringLiteral("%1, step %2 (%3)").arg(where).arg(m_steps).arg(moveInWords(move));
    // held is null here if the move closed the window.
    faults << m_checks.after(held, move, seen);
    if (m_maker)
        m_maker->ran(move);
    fail(QStringLiteral("%1, step %2 (%3)").arg(where).arg(m_steps).arg(moveInWords(move)), faults);
    return m_faults.isEmpty();
}
