#include "shell/windows/Ledra6.h"

#include "billing/windows/BillingWindows.h"
#include "entries/windows/viewEntries.h"
#include "foundation/Categories.h"
#include "foundation/clsPrinters.h"
#include "history/windows/EnterResults.h"
#include "platform/SingleInstance.h"
#include "platform/Ui.h"
#include "platform/db/Database.h"
#include "platform/windows/WindowAction.h"
#include "roster/Parents.h"
#include "roster/Squads.h"
#include "roster/kids.h"
#include "shell/windows/About.h"
#include "shell/ClubUpgrades.h"
#include "platform/CommandGuard.h"
#include "platform/GuardedSlot.h"
#include "shell/windows/FamiliesTab.h"
#include "shell/HelpCommands.h"
#include "shell/windows/Ledra6Menus.h"
#include "shell/windows/RelaysTab.h"
#include "shell/windows/SwimmersTab.h"
#include "shell/windows/HelpWindow.h"
#include "shell/windows/StatusPanel.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>

namespace {

const QString Caption = QStringLiteral("KVR Corvalin Pro 6.7");
// What the caption becomes on a tab change.
const QString TabCaption = QStringLiteral("KVR Corvalin Pro 6.6");
// 9225 x 6135 twips.
const QSize WindowSize(615, 409);
const QString FirstSelectAFamily = QStringLiteral("First select a family");

} // namespace

Ledra6::Ledra6(QWidget *parent)
    : QMainWindow(parent), m_life(clubTableUpgrades()), m_parents(std::make_unique<Parents>()),
      m_squads(std::make_unique<Squads>()), m_kids(std::make_unique<kids>()), m_categories(std::make_unique<Categories>()),
      m_billing(std::make_unique<BillingWindows>())
{
    buildWindow();
    connectCommands();
    m_life.setBeforeClose([this] { beforeDatabaseCloses(); });
    m_life.setChanged([this](DatabaseLife::Change change) { databaseChanged(change); });
    m_life.setWindows(m_openWindows);
    m_meetChange.follow(this, [this] { showMeetPanels(); });
}

Ledra6::~Ledra6() = default;

void Ledra6::buildWindow()
{
    setObjectName(QStringLiteral("Ledra6"));
    setWindowTitle(Caption);
    setStyleSheet(QStringLiteral("QMainWindow { background: #000080; } QStatusBar { background: palette(window); }"));

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->setToolTip(QStringLiteral("Click tab to switch between family and swimmer view"));
    m_families = new FamiliesTab(m_tabs);
    m_swimmers = new SwimmersTab(m_tabs);
    m_relays = new RelaysTab(m_tabs);
    m_relays->setDatabaseSource([this] { return dbOpen() ? database() : nullptr; });
    m_tabs->addTab(m_families, QStringLiteral("Families"));
    m_tabs->addTab(m_swimmers, QStringLiteral("Swimmers"));
    m_tabs->addTab(m_relays, QStringLiteral("Relays"));
    setCentralWidget(m_tabs);
    WindowAction::on(m_tabs, this,
            GuardedSlot(QStringLiteral("show the tab"), [this](int now) { tabChanged(now); }));
    connect(m_families, &FamiliesTab::familyClicked, this,
            GuardedSlot(QStringLiteral("show the family"), [this](qint32 parentKey) { familyClicked(parentKey); }));

    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("sBar"));
    bar->setSizeGripEnabled(false);
    for (int i = 0; i < 4; ++i) {
        m_panels[i] = new StatusPanel(bar);
        m_panels[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        m_panels[i]->setFrameShape(QFrame::Panel);
        m_panels[i]->setFrameShadow(QFrame::Sunken);
        // Panel 4 takes what the other three leave.
        bar->addWidget(m_panels[i], i == 3 ? 1 : 0);
    }
    // The meet's panels stand hidden until a meet is shown.
    for (int i = 0; i < 3; ++i)
        m_panels[i]->hide();

    resize(WindowSize);
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

bool Ledra6::familyGuard()
{
    const qint32 chosen = m_families->chosenFamily();
    if (chosen < 0) {
        Ui::instance().beep();
        setStatus(FirstSelectAFamily);
        return false;
    }
    m_parents->find(chosen);
    return true;
}

clsPrinters &Ledra6::pagePrinter()
{
    if (!m_printer)
        m_printer = std::make_unique<clsPrinters>();
    return *m_printer;
}

void Ledra6::bringForward(QWidget &window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

void Ledra6::holdsDatabase(QWidget *window)
{
    m_openWindows.holds(window);
}

// The title bar's close and File > Exit: the windows that hold the database
// are asked first, and one that stays open keeps the program running.
void Ledra6::closeEvent(QCloseEvent *event)
{
    bool mayClose = false;
    CommandGuard::run(QStringLiteral("exit"), [this, &mayClose] { mayClose = m_life.mayLetGo(); });
    if (mayClose)
        event->accept();
    else
        event->ignore();
}

RosterCommands::Objects Ledra6::rosterObjects()
{
    return {this,     database(),     m_parents.get(), m_squads.get(), m_kids.get(), m_categories.get(),
            &m_setup, &pagePrinter(), m_billing.get()};
}

void Ledra6::setStatus(const QString &text)
{
    setPanel(4, text);
    statusBar()->repaint();
}

// Each panel shows its text whole: the meet's three take their text's width
// and stand hidden while empty, so panel 4 has the rest, where a long path
// leaves folders out of its middle. Pointing at a panel shows its text whole.
void Ledra6::setPanel(int panel, const QString &text)
{
    m_panels[panel - 1]->showText(text);
    if (panel < 4)
        m_panels[panel - 1]->setVisible(!text.isEmpty());
    // Never past the screen's edge: there the panels cut their texts.
    const QScreen *shownOn = screen();
    const int room = shownOn ? shownOn->availableGeometry().width() : width();
    fitPanelsTo(room);
    // The window widens rather than cut a panel's text, and is not made
    // narrower by hand than its panels need: the layout's own least width
    // leaves the status bar out.
    const int needed = std::min(statusBar()->minimumSizeHint().width(), room - (frameGeometry().width() - width()));
    setMinimumWidth(needed);
    if (needed > width())
        resize(needed, height());
    // Grown, it moves left as far as its right edge passed the screen's.
    if (shownOn) {
        const int past = frameGeometry().right() - shownOn->availableGeometry().right();
        if (past > 0)
            move(std::max(shownOn->availableGeometry().left(), x() - past), y());
    }
}

// Each panel may ask for the whole screen, too much for two long texts side
// by side: the message gives way first, then the meet's name, until the bar
// fits.
void Ledra6::fitPanelsTo(int room)
{
    QLayout *panels = statusBar()->layout();
    const auto over = [this, panels, room] {
        if (panels)
            panels->activate();
        if (layout())
            layout()->activate();
        return std::max(statusBar()->minimumSizeHint().width(), minimumSizeHint().width()) +
               (frameGeometry().width() - width()) - room;
    };
    for (StatusPanel *panel : m_panels)
        panel->setMost(0);
    for (StatusPanel *panel : {m_panels[3], m_panels[0]}) {
        const int excess = over();
        if (excess <= 0)
            return;
        panel->setMost(std::max(1, panel->minimumSizeHint().width() - excess));
    }
}

QString Ledra6::panelText(int panel) const
{
    return m_panels[panel - 1]->textShown();
}

QString Ledra6::panelToolTip(int panel) const
{
    return m_panels[panel - 1]->toolTip();
}

// Tabs and lists

void Ledra6::tabChanged(int now)
{
    const int left = m_tab;
    m_tab = now;
    if (left == FamiliesPage || left == SwimmersPage) {
        setWindowTitle(TabCaption);
        m_menus->menu(Ledra6Menus::Menu::Bill)->menuAction()->setVisible(left == SwimmersPage);
    }
    if (left == FamiliesPage)
        fillSquads();
    if (now == RelaysPage)
        m_relays->showRelayTimes();
}

// Without a database the list stays empty, quietly: a tab change is no
// command to refuse.
void Ledra6::fillSquads()
{
    if (!dbOpen())
        return;
    if (!m_swimmers->hasSquads())
        m_swimmers->fillSquads(*m_squads);
}

void Ledra6::Refresh_ps()
{
    m_families->clear();
    if (database() && database()->isOpen()) {
        m_parents->openTable();
        m_families->fill(*m_parents, m_showAll);
    }
    m_swimmers->clearLists();
    fillSquads();
}

void Ledra6::familyClicked(qint32 parentKey)
{
    if (parentKey < 0 || !database() || !database()->isOpen())
        return;
    if (panelText(4) == FirstSelectAFamily)
        setStatus(QString());
    m_parents->find(parentKey);
    m_families->showSwimmersOf(*m_parents);
}

void Ledra6::viewFamilies(bool all)
{
    m_showAll = all;
    m_menus->action(Ledra6Menus::Command::ViewActiveFamilies)->setChecked(!all);
    m_menus->action(Ledra6Menus::Command::ViewAllFamilies)->setChecked(all);
    Refresh_ps();
}

// Help

// The page is shown in a window of the program's own, so it opens also
// where the desktop has no web browser.
void Ledra6::helpOnValin()
{
    const QString page = HelpCommands::helpPage();
    if (page.isEmpty()) {
        Ui::instance().message(QStringLiteral("Help files are not installed"));
        return;
    }
    if (!m_help) {
        m_help = new HelpWindow(this);
        m_help->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (!CommandGuard::run(QStringLiteral("open the help page"), [&] { m_help->showPage(page); })) {
        delete m_help.data();
        return;
    }
    bringForward(*m_help);
}

void Ledra6::gettingStarted()
{
    Ui::instance().message(HelpCommands::gettingStartedText(dbOpen() ? database()->path() : QString()));
}

void Ledra6::about()
{
    About box(this);
    box.exec();
}

#include "moc_Ledra6.cpp"
