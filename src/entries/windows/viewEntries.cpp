/*
 * A modeless window that reads the chosen squads' entry files for the current meet, lists one
 * event's entries by time, and lets the user scratch and unscratch them. Reading builds a fresh
 * clsEntries, stores a SHA-256 stamp of each file read, and records MeetChange::layout of the
 * meet. m_shownLayout tells whether the lists still match the current meet, and m_readLayout tells
 * whether the read entries do. Scratches change entries through m_listed and set m_unsaved. save
 * checks for a database, then the meet layout, then the file stamps, before writing the files and
 * taking fresh stamps.
 */
#include "entries/windows/viewEntries.h"

#include "meets/windows/MeetChange.h"

#include "entries/MeetEntryBuild.h"
#include "entries/SquadEntryFile.h"
#include "entries/Swimmer.h"
#include "foundation/windows/FormGeometry.h"
#include "foundation/windows/FormGrowth.h"
#include "foundation/windows/TabColumns.h"
#include "foundation/Numbers.h"
#include "foundation/Setupdata.h"
#include "foundation/SizeLimitedFile.h"
#include "foundation/times.h"
#include "meets/Meet.h"
#include "meets/MeetEntryFolder.h"
#include "meets/clsEvents.h"
#include "platform/CommandGuard.h"
#include "platform/GuardedSlot.h"
#include "platform/NoDatabase.h"
#include "platform/Ui.h"
#include "platform/WaitCursor.h"
#include "platform/windows/ListChoice.h"
#include "roster/windows/FormControls.h"
#include "platform/windows/WindowAction.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

#include <exception>

namespace {

QPushButton *entriesButton(QWidget *form, const char *name, const QString &caption, const QString &tip, int left,
                           int top, int width)
{
    // Every button made here is 375 high and carries a tooltip.
    QPushButton *button = FormControls::button(form, name, caption, left, top, width, 375);
    button->setToolTip(tip);
    return button;
}

QListWidget *entriesList(QWidget *form, const char *name, const QString &tip, int left, int top, int width, int height)
{
    QListWidget *list = FormControls::listBox(form, name, left, top, width, height);
    list->setToolTip(tip);
    return list;
}

// The role on each squad item that holds its entry file's path.
constexpr int SquadPathRole = Qt::UserRole;

// The same words for a button and its key.
QString scratchWork(bool scratched)
{
    // The button's GuardedSlot and the key's CommandGuard get the same text.
    return scratched ? QStringLiteral("scratch the swimmer") : QStringLiteral("unscratch the swimmer");
}

// What a squad entry file holds now, to tell whether it changed since it
// was read; empty for a file that cannot be read.
QByteArray squadFileStamp(const QString &path)
{
    SizeLimitedFile squadFile(path);
    // A file that cannot be opened gives an empty stamp.
    if (!squadFile.open())
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(squadFile.readAll());
    return hash.result();
}

} // namespace

viewEntries::viewEntries(QWidget *parent) : UnsavedWork(parent)
{
    setObjectName(QStringLiteral("viewEntries"));
    setWindowTitle(QStringLiteral("View meet entries"));
    FormGeometry::setUpForm(this, 9135, 5700);
    m_squads = entriesList(this, "lsSquads", QStringLiteral("Select squads to read in"), 120, 120, 1695, 4335);
    // MultiSelection: each click toggles a squad, so several squads are read at once.
    m_squads->setSelectionMode(QAbstractItemView::MultiSelection);
    m_read = entriesButton(this, "cmdRead", QStringLiteral("&Read in squads"), QStringLiteral("Begin reading in squads"),
                           120, 4680, 1695);
    m_events = entriesList(this, "lsEvents", QStringLiteral("Select event to view"), 1920, 120, 3735, 4935);
    // The events list stays disabled until squads are read.
    m_events->setEnabled(false);
    // The distance and stroke in one column, whatever the age text's width.
    TabColumns::install(m_events);
    m_entryList = entriesList(this, "lsEntries", QStringLiteral("Select swimmer to scratch"), 6735, 120, 2280, 4935);
    // The times in one column inside the list; a long name is cut before it.
    TabColumns::install(m_entryList, TabColumns::Width::Fits);
    // The filter catches the s and u keys on the entries list.
    m_entryList->installEventFilter(this);
    m_scratch = entriesButton(this, "cmdScratch", QStringLiteral("<--&Scr"), QStringLiteral("Sratch highlighted swimmer"),
                              5760, 1560, 855);
    m_unscratch = entriesButton(this, "cmdUnscratch", QStringLiteral("<--&unScr"),
                                QStringLiteral("unScratch highligted swimmer"), 5760, 2160, 855);
    // Both stay disabled until a swimmer is chosen in the entries list.
    m_scratch->setEnabled(false);
    m_unscratch->setEnabled(false);
    auto *saveButton = entriesButton(this, "cmdSave", QStringLiteral("Sa&ve"), QStringLiteral("Save with new scratches"),
                                     6735, 5160, 1095);
    auto *closeButton = entriesButton(this, "cmdClose", QStringLiteral("Close"),
                                      QStringLiteral("Clsoe without saving scratches"), 7920, 5160, 1095);

    WindowAction::on(m_read, this, GuardedSlot(QStringLiteral("read the squads"), [this] { readSquads(); }));
    ListChoice::connect(m_events, this, GuardedSlot(QStringLiteral("list the event's entries"), [this] { listEvent(); }));
    ListChoice::connect(m_entryList, this, GuardedSlot(QStringLiteral("choose the swimmer"), [this] {
                            m_scratch->setEnabled(true);
                            m_unscratch->setEnabled(true);
                        }));
    WindowAction::on(m_scratch, this, GuardedSlot(scratchWork(true), [this] { scratchSelected(true); }));
    WindowAction::on(m_unscratch, this, GuardedSlot(scratchWork(false), [this] { scratchSelected(false); }));
    WindowAction::on(saveButton, this, GuardedSlot(QStringLiteral("save the entries"), [this] { save(); }));
    closesAsking(closeButton);

    // The three lists take the room of a larger window; the buttons move along.
    using Share = FormGrowth::Share;
    auto *growth = new FormGrowth(this);
    // Shares of the extra width add up to all of it: 500 more gives the squads list 100, the
    // events list moves 100 and widens 200, and the entries list moves 300 and widens 200.
    growth->follow(m_squads, Share{.growX = 0.2, .growY = 1});
    growth->follow(m_read, Share{.moveY = 1});
    growth->follow(m_events, Share{.moveX = 0.2, .growX = 0.4, .growY = 1});
    growth->follow(m_scratch, Share{.moveX = 0.6, .moveY = 0.5});
    growth->follow(m_unscratch, Share{.moveX = 0.6, .moveY = 0.5});
    growth->follow(m_entryList, Share{.moveX = 0.6, .growX = 0.4, .growY = 1});
    growth->follow(saveButton, Share{.moveX = 0.6, .moveY = 1});
    growth->follow(closeButton, Share{.moveX = 0.6, .moveY = 1});
}

viewEntries::~viewEntries() = default;

// The meet's own folder; the folder of the settings' meet file for a meet
// that was never read from a file.
QString viewEntries::meetFolder() const
{
    if (m_meet && !m_meet->getPath().isEmpty())
        return m_meet->getPath();
    const QString meetFile = Setupdata().getMeetFile();
    // absolutePath drops the file name, so a '/' is appended to make a folder path.
    return meetFile.isEmpty() ? QString() : QFileInfo(meetFile).absolutePath() + u'/';
}

QString viewEntries::nothingToView(const Meet &meet)
{
    // Any event at all means there is something to show, which is the empty answer.
    if (meet.eventCount() > 0)
        return {};
    if (meet.getPath().isEmpty())
        return QStringLiteral("No meet selected: open one with File > Open meet, then view its entries.");
    return QStringLiteral("The meet %1 has no events: there are no entries to view.").arg(meet.Meetname());
}

void viewEntries::setDB(Database *db)
{
    m_db = db;
    // The database also goes to squads already read, so a later save can use it.
    if (m_entries && m_db)
        m_entries->setDB(*m_db);
}

bool viewEntries::readForCurrentMeet() const { return m_entries && m_meet && MeetChange::layout(*m_meet) == m_readLayout; }

void viewEntries::setMeet(const Meet &meet)
{
    m_meet = &meet;
    // The same meet with the same layout keeps what was read and any unsaved scratches.
    if (readForCurrentMeet())
        return;
    // Both values are taken before showCurrentMeet clears m_entries and m_unsaved.
    const bool wasRead = m_entries != nullptr;
    const bool dropped = hasUnsavedScratches();
    showCurrentMeet();
    if (wasRead)
        sayTurnedFrom(m_readMeetName, dropped);
}

void viewEntries::showCurrentMeet()
{
    // Dropping m_entries discards every read squad and unsaved scratch.
    m_entries.reset();
    m_readStamps.clear();
    m_unsaved = false;
    m_listed.clear();
    m_entryList->clear();
    // No swimmer is listed to scratch.
    m_scratch->setEnabled(false);
    m_unscratch->setEnabled(false);
    m_read->setEnabled(true);
    // Recorded so showsCurrentMeet can later tell whether the lists still match the meet.
    m_shownLayout = MeetChange::layout(*m_meet);
    m_shownMeetName = m_meet->Meetname();
    listEvents();
    fillSquads();
}

bool viewEntries::showsCurrentMeet() const { return m_meet && MeetChange::layout(*m_meet) == m_shownLayout; }

bool viewEntries::event(QEvent *event)
{
    // Coming forward with nothing read, it lists the meet of now: another
    // may have been chosen, made or edited meanwhile.
    if (event->type() == QEvent::WindowActivate && !m_entries && m_meet && !showsCurrentMeet())
        CommandGuard::run(QStringLiteral("list the current meet"), [this] { showCurrentMeet(); });
    return QDialog::event(event);
}

void viewEntries::listEvents()
{
    m_events->clear();
    // Event numbers start at 1, so list row r is event r+1; listEvent relies on this.
    for (qint16 i = 1; i <= m_meet->eventCount(); ++i) {
        const Meet::EventPtr event = m_meet->getEvent(i);
        // Open, Varsity and JV come without the blank the ages have.
        QString age = event->AgeString();
        // An age text without a leading blank gets one only when a sex text comes before it, so
        // the two do not run together.
        if (!age.startsWith(u' ') && !event->sexString().isEmpty())
            age.prepend(u' ');
        // The tab splits the row into the two columns that TabColumns lays out.
        m_events->addItem(Numbers::str(int(i)) + u' ' + event->sexString() + age + u'\t'
                          + Numbers::str(int(event->Distance())) + u' ' + event->stroke());
    }
    // The list stays disabled until the squads are read again.
    m_events->setEnabled(false);
}

// The meet's own squad entry files in its folder: relays.ini holds the
// relay teams, and another meet's or club's files are not this entry.
void viewEntries::fillSquads()
{
    m_squads->clear();
    if (meetFolder().isEmpty() || !m_meet)
        return;
    // Without a database, the owner of the meet's files is taken from the meet's club.
    const MeetEntryFolder folder = m_db ? MeetEntryBuild::folderOf(*m_db, *m_meet, meetFolder())
                                        : MeetEntryFolder(meetFolder(), EntryFileOwner::ofMeetsClub(*m_meet));
    for (const MeetEntryBuild::SquadFile &found : MeetEntryBuild::squadFilesOf(folder, m_db)) {
        auto *item = new QListWidgetItem(found.squad, m_squads);
        item->setData(SquadPathRole, found.path);
    }
}

void viewEntries::readSquads()
{
    if (!m_meet)
        return;
    // The squad files listed are those of the meet shown: read with another
    // meet's events, a save would give them that meet's name, date and events.
    if (!showsCurrentMeet()) {
        // The old name is saved before showCurrentMeet overwrites m_shownMeetName.
        const QString shown = m_shownMeetName;
        showCurrentMeet();
        Ui::instance().message(QStringLiteral("The current meet is no longer %1, or its events have changed: nothing was "
                                              "read. The window now lists the events and squads of %2; choose the squads "
                                              "to read again.")
                                   .arg(shown, m_meet->Meetname()));
        return;
    }
    readSelectedSquads();
}

void viewEntries::readSelectedSquads()
{
    readSquadFiles();
    // The layout and name are taken after the read, for readForCurrentMeet and the later messages.
    m_readLayout = MeetChange::layout(*m_meet);
    m_readMeetName = m_meet->Meetname();
    m_unsaved = false;
    // Each reading problem is shown as its own message.
    for (const QString &problem : m_entries->takeProblems())
        Ui::instance().message(problem);
    // Read stays disabled until showCurrentMeet enables it again.
    m_read->setEnabled(false);
    m_events->setEnabled(true);
}

void viewEntries::readSquadFiles()
{
    const WaitCursor wait;
    m_readStamps.clear();
    // The new clsEntries replaces any earlier one, dropping its scratches.
    m_entries = std::make_unique<clsEntries>();
    m_entries->setMeet(*m_meet);
    if (m_db)
        m_entries->setDB(*m_db);
    for (int row = 0; row < m_squads->count(); ++row) {
        const QListWidgetItem *item = m_squads->item(row);
        if (!item->isSelected())
            continue;
        file squadFile;
        squadFile.setFile(item->data(SquadPathRole).toString());
        // Each file is stamped before it is read, so save can tell whether it changed since.
        m_readStamps.insert(squadFile.getFile(), squadFileStamp(squadFile.getFile()));
        m_entries->readEntry(squadFile);
    }
}

void viewEntries::listEvent()
{
    m_entryList->clear();
    m_listed.clear();
    // currentRow is -1 when no event is chosen.
    if (!m_entries || m_events->currentRow() < 0)
        return;
    m_listed = m_entries->getEntries(qint16(m_events->currentRow() + 1));
    // By entry time; NT after every real time.
    const std::size_t n = m_listed.size();
    // Each later entry is compared with row i and swapped when faster. For example, 30.1, 29.5,
    // 28.4 becomes 29.5, 30.1, 28.4, then 28.4, 30.1, 29.5, then 28.4, 29.5, 30.1.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i; j < n; ++j)
            if (m_listed[i].second->getTime() > m_listed[j].second->getTime())
                std::swap(m_listed[i], m_listed[j]);
    times format(4000);
    for (const auto &[swimmer, entry] : m_listed) {
        // A scratched entry shows the scratch mark but is sorted by its real time, so scratching
        // does not move its row.
        float time = entry->isScratched() ? format.SCRATCH() : entry->getTime();
        format.setSingle(time);
        m_entryList->addItem(swimmer->Nickname() + u' ' + swimmer->LastName() + u'\t' + format.getFormatted());
    }
}

void viewEntries::scratchSelected(bool scratched)
{
    const int a = m_entryList->currentRow();
    // The row is checked against m_listed, which listEvent rebuilds in the same order as the rows.
    if (a < 0 || std::size_t(a) >= m_listed.size())
        return;
    m_listed[std::size_t(a)].second->setScratch(scratched);
    m_unsaved = true;
    // The list is rebuilt to show the new mark. Unscratching stays on the same row; scratching
    // moves on to the next row, so repeated scratches walk down the list.
    listEvent();
    if (!scratched)
        m_entryList->setCurrentRow(a);
    else if (a + 1 < m_entryList->count())
        m_entryList->setCurrentRow(a + 1);
}

bool viewEntries::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_entryList && event->type() == QEvent::KeyPress) {
        const QString key = static_cast<QKeyEvent *>(event)->text().toLower();
        const int a = m_entryList->currentRow();
        // Only s or u (either case), and only with a swimmer chosen.
        if (a >= 0 && (key == u"s" || key == u"u")) {
            const bool scratched = key == u"s";
            CommandGuard::run(scratchWork(scratched), [&] {
                scratchSelected(scratched);
                // A key leaves the selection on the same row, where the Scr button would move on
                // to the next row.
                m_entryList->setCurrentRow(a);
            });
        }
    }
    // The base result is returned, so the key is not consumed here.
    return QDialog::eventFilter(watched, event);
}

void viewEntries::save()
{
    if (!m_entries)
        return;
    if (!m_db) {
        Ui::instance().message(NoDatabase::refusal());
        return;
    }
    // The checks run in this order: something read, a database, the same meet, then unchanged
    // files.
    if (!readForCurrentMeet()) {
        Ui::instance().message(QStringLiteral("The squads were read for %1, which is not the current meet now, or its "
                                              "events have changed: the scratches were not saved. Choose \"Meet entry "
                                              "by event\" again and read the squads of the current meet.")
                                   .arg(m_readMeetName));
        return;
    }
    if (!readFilesUnchanged())
        return;
    // A swimmer deleted since the squads were read is saved in no file:
    // named, and no longer listed here.
    m_entries->dropSwimmersNoLongerStored();
    listEvent();
    const QStringList failed = m_entries->saveReadFiles();
    for (const QString &path : m_entries->readFiles())
        m_readStamps.insert(path, squadFileStamp(path));
    QStringList said = m_entries->takeProblems();
    if (!failed.isEmpty())
        said.prepend(QStringLiteral("Could not save the entries: ") + failed.join(QStringLiteral(", ")));
    else
        m_unsaved = false;
    if (!said.isEmpty())
        Ui::instance().message(said.join(u'\n'));
}

bool viewEntries::readFilesUnchanged()
{
    QStringList changed;
    for (const QString &path : m_entries->readFiles())
        if (squadFileStamp(path) != m_readStamps.value(path))
            changed << QDir::toNativeSeparators(path);
    if (changed.isEmpty())
        return true;
    // Another window (the entry wizard, most often) saved the file since:
    // writing the copy read here would undo what it saved.
    if (Ui::instance().question(QStringLiteral("%1 changed since the squads were read here: nothing was saved.\r"
                                               "Read the squads again, dropping the scratches made here since?")
                                    .arg(changed.join(QStringLiteral(", "))),
                                windowTitle(), Ui::DefaultNo)) {
        const QStringList squads = m_entries->readFiles();
        for (int row = 0; row < m_squads->count(); ++row)
            m_squads->item(row)->setSelected(squads.contains(m_squads->item(row)->data(SquadPathRole).toString()));
        readSelectedSquads();
        listEvent();
    }
    return false;
}

void viewEntries::sayTurnedFrom(const QString &readMeet, bool scratchesDropped) const
{
    const QString why = scratchesDropped ? QStringLiteral("The scratches not saved in %1 were dropped: it is not the current "
                                                          "meet now, or its events have changed.")
                                         : QStringLiteral("The current meet is no longer %1, or its events have changed.");
    // m_shownMeetName already names the new meet, because callers run showCurrentMeet first.
    Ui::instance().message(why.arg(readMeet) + QStringLiteral(" The window now lists the events and squads of %1; choose the "
                                                              "squads to read again.")
                                                   .arg(m_shownMeetName));
}

QString viewEntries::unsavedMeetWork() const
{
    // An empty string means there is nothing to ask before the meet changes.
    if (!hasUnsavedScratches())
        return {};
    return QStringLiteral("The scratches made in View meet entries have not been saved.\rChange the meet and drop them?");
}

// The meet changes next: the window lists it afresh, with nothing read.
void viewEntries::dropMeetWork()
{
    showCurrentMeet();
}

QString viewEntries::ownWork() const
{
    // An empty string means the window may close without asking.
    if (!hasUnsavedScratches())
        return {};
    return QStringLiteral("The scratches made in View meet entries have not been saved.\rClose the window and drop them?");
}

#include "moc_viewEntries.cpp"
