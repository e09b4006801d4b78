#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

// The main window's menu bar and toolbar: every caption with its access key,
// in order. A command runs only once a handler is connected to it; whatever
// has no handler when disableUnconnected runs is shown disabled.
class Ledra6Menus : public QObject
{
    Q_OBJECT

public:
    explicit Ledra6Menus(QMainWindow &window);

    // The menu item with this caption, exactly as shown ("&Add family").
    QAction *action(const QString &caption) const;
    QMenu *menu(const QString &caption) const;
    // The toolbar button with this text ("Meet", "Results").
    QAction *button(const QString &text) const;
    QToolBar *toolbar() const { return m_toolbar; }

    void connectCommand(const QString &caption, std::function<void()> handler);
    bool hasHandler(const QString &caption) const { return m_handlers.contains(caption); }
    // Runs the command of a toolbar button's text, with the command's own tests.
    void runButton(const QString &text);
    void disableUnconnected();

private:
    void buildMenus(QMainWindow &window);
    void buildToolbar(QMainWindow &window);
    void addItems(QMenu *menu, const QString &caption, const QStringList &items);
    void run(const QString &caption);

    QHash<QString, QAction *> m_actions;
    QHash<QString, QMenu *> m_menus;
    QHash<QString, QAction *> m_buttons;
    QHash<QString, std::function<void()>> m_handlers;
    QToolBar *m_toolbar = nullptr;
};
