#pragma once

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

// Shows the form, grows it by (300, 200) pixels and says what went wrong,
// each as one line: a form placed by hand (one without a layout) whose
// smallest size is not its designed one, a named grid or list that did not
// grow both ways, two controls that overlap (or one that runs past its
// parent's edge) grown but not at the designed size. Empty when the form grew
// well. With CORVALIN_SCREENSHOTS set, keeps a picture of the grown form (its
// name followed by "_grown").
QStringList growthFaults(QWidget &form, const QStringList &grids);

// One window of a table of windows that grow: how to open it, and the names
// of the grids and lists that must grow.
struct GrowingWindow
{
    std::function<std::unique_ptr<QWidget>()> open;
    QStringList grids;
};

// How most tables open a window: made, then given the database.
template <typename Window, typename Database>
std::function<std::unique_ptr<QWidget>()> openOn(Database &db)
{
    return [&db]() -> std::unique_ptr<QWidget> {
        auto window = std::make_unique<Window>();
        window->setDB(db);
        return window;
    };
}

// The growth faults of each window in turn, each led by the window's name.
QStringList growthFaults(const std::vector<GrowingWindow> &windows);
