/*
 * Builds and drives the meet editor dialog, a tab widget of five pages. The first page, the menu
 * and Save/Cancel are built here, and the events and cycle pages, the sessions page and the cutoff
 * page are handed to MeetEventsTab, SessionsTab and CutTimesTab. The meet is read on first show,
 * and a blank one is owned when none was set. User edits set m_changed. Save and Save As refuse
 * bad input, ask before replacing a file or sharing a folder, copy the form into the meet with
 * takeForm and write it through MeetFilesSave.
 */
#include "meets/windows/Mtimes.h"

#include "foundation/DateKind.h"
#include "foundation/windows/DateValidator.h"
#include "foundation/windows/NameValidator.h"

#include "meets/windows/MeetChange.h"

#include "foundation/ClubIdentity.h"
#include "foundation/DateText.h"
#include "platform/TypedLine.h"
#include "foundation/Windows1252.h"
#include "foundation/file.h"
#include "foundation/windows/FormGeometry.h"
#include "foundation/windows/FormGrowth.h"
#include "foundation/MeetType.h"
#include "meets/Age_Groups.h"
#include "meets/Meet.h"
#include "meets/MeetFilesSave.h"
#include "meets/MeetFolder.h"
#include "meets/ProgramFiles.h"
#include "meets/windows/CutTimesTab.h"
#include "meets/windows/MeetEventsTab.h"
#include "meets/windows/MeetForm.h"
#include "meets/windows/SessionsTab.h"
#include "platform/CommandGuard.h"
#include "platform/Folders.h"
#include "platform/GuardedSlot.h"
#include "platform/SaveTarget.h"
#include "platform/Ui.h"
#include "platform/db/Database.h"
#include "platform/windows/ListChoice.h"
#include "roster/windows/FormControls.h"
#include "platform/windows/WindowAction.h"

#include <algorithm>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// The distance choices that load hands to the events tab on each load, including after File > New
// and Open.
const std::vector<qint16> MtimesDistancePresets = {25, 50, 100, 200, 400, 500, 800, 1000, 1500, 1650};
// Height of the menu bar in twips. The tab widget, Save and Cancel are placed this much lower, and
// the form is made this much taller.
constexpr int MtimesMenuHeight = 330;

} // namespace

// Only the controls are built here. The meet is read on first show, so setMeet can still be called
// after construction.
Mtimes::Mtimes(QWidget *parent) : UnsavedWork(parent)
{
    setObjectName(QStringLiteral("Mtimes"));
    setWindowTitle(QStringLiteral("Enter Meet Events and Cutoff times"));
    buildForm();
}

Mtimes::~Mtimes() = default;

void Mtimes::buildForm()
{
    FormGeometry::setUpForm(this, 9480, 6420 + MtimesMenuHeight);
    buildMenu();
    m_tabs = FormGeometry::named(new QTabWidget(this), "SSTab1", 60, MtimesMenuHeight + 60, 9360, 5415);
    const QString titles[] = {QStringLiteral("Meet name and date"), QStringLiteral("Meet events"),
                              QStringLiteral("Sessions"), QStringLiteral("Cycle age groups"),
                              QStringLiteral("Cutoff times")};
    // Pages by index: 0 meet name and date, 1 events, 2 sessions, 3 cycle age groups, 4 cutoff
    // times. The tab handler and growWithForm rely on these indices.
    std::array<QWidget *, 5> pages{};
    for (int i = 0; i < 5; ++i) {
        pages[std::size_t(i)] = new QWidget(m_tabs);
        m_tabs->addTab(pages[std::size_t(i)], titles[i]);
    }
    // Must run before MeetEventsTab is made, because it creates the four exception boxes that the
    // tab copies and reads when events are added.
    buildMeetPage(pages[0]);
    m_events = new MeetEventsTab(pages[1], pages[3],
                                 {m_exceptions[0], m_exceptions[1], m_exceptions[2], m_exceptions[3]});
    m_sessions = new SessionsTab(pages[2]);
    m_cuts = new CutTimesTab(pages[4]);
    WindowAction::on(m_tabs, this, GuardedSlot(QStringLiteral("list the events"), [this](int index) {
        // m_shownPage still holds the page being left, so leaving the cycle page restarts the
        // cycle. Entering the sessions page relists the meet's events, which picks up events added
        // or deleted on page 1.
        if (m_shownPage == 3)
            m_events->cycleLeft();
        m_shownPage = index;
        if (index == 2 && m_meet)
            m_sessions->listEvents(*m_meet);
    }));

    // Save closes the dialog only when the meet was written. On a refusal or a declined question
    // the dialog stays open with the form as typed.
    QPushButton *saveButton = FormControls::button(this, "Save", QStringLiteral("&Save"), 6840, MtimesMenuHeight + 5640, 1215, 495);
    QPushButton *quit = FormControls::button(this, "Quit", QStringLiteral("Cancel"), 8160, MtimesMenuHeight + 5640, 1215, 495);
    WindowAction::on(saveButton, this, GuardedSlot(QStringLiteral("save the meet"), [this] {
        if (save())
            accept();
    }));
    closesAsking(quit);
    connectChanges();
    growWithForm(pages);
}

// The points where the user changes the meet or what Save writes into it;
// what the program fills in itself changes nothing.
void Mtimes::connectChanges()
{
    // One guarded slot is shared by all these connections. textEdited fires only on user edits, so
    // the setText calls in load leave m_changed false.
    const GuardedSlot changed(QStringLiteral("note the change"), [this] { m_changed = true; });
    for (QLineEdit *box : {m_fileName, m_name, m_date, m_location})
        connect(box, &QLineEdit::textEdited, this, changed);
    for (QRadioButton *course : m_seedCourse)
        WindowAction::on(course, this, changed);
    ListChoice::connect(m_typeList, this, changed);
    connect(m_events, &MeetEventsTab::changed, this, changed);
    // Lets the events tab ask which entries an event's change would drop. The answer is empty
    // unless the meet is still on the file it was read from.
    m_events->setEntriesOfEvent([this](const Meet::EventPtr &event) { return entriesOf(event); });
    connect(m_sessions, &SessionsTab::changed, this, changed);
    connect(m_cuts, &CutTimesTab::changed, this, changed);
}

// The lists and the cut grid take the room of a larger window; the controls
// beside and below them move along.
void Mtimes::growWithForm(const std::array<QWidget *, 5> &pages)
{
    using Share = FormGrowth::Share;
    auto *growth = new FormGrowth(this);
    constexpr int Far = 100000;
    growth->follow(m_menuBar, Share{.growX = 1});
    growth->follow(m_tabs, Share{.growX = 1, .growY = 1});
    // Save and Cancel sit in this bottom-right area and move with both the right edge and the
    // bottom edge.
    growth->followArea(this, QRect(6000, MtimesMenuHeight + 5500, Far, Far), Share{.moveX = 1, .moveY = 1});

    // Controls to the right of the event list move by half of the extra width, because the list
    // takes the other half.
    growth->followArea(pages[1], QRect(3900, 0, Far, Far), Share{.moveX = 0.5});
    growth->follow(m_events->eventList(), Share{.growX = 0.5, .growY = 1});

    // The buttons between the two cycle lists move by half, as the source list widens by half.
    // Everything below the lists moves down by the full extra height.
    growth->followArea(pages[3], QRect(2500, 0, 700, 3700), Share{.moveX = 0.5});
    growth->followArea(pages[3], QRect(0, 3800, Far, Far), Share{.moveY = 1});
    growth->follow(m_events->cycleSource(), Share{.growX = 0.5, .growY = 1});
    growth->follow(m_events->cycleTarget(), Share{.moveX = 0.5, .growX = 0.5, .growY = 1});

    // The sessions page splits the extra width 0.4, 0.3, 0.3. Widened by 1000 twips, the event
    // list grows 400, the session ends move 400 and grow 300, and the session names move 700 and
    // grow 300.
    growth->followArea(pages[2], QRect(3300, 0, 1200, Far), Share{.moveX = 0.4});
    growth->followArea(pages[2], QRect(4500, 0, 2600, Far), Share{.moveX = 0.4});
    growth->followArea(pages[2], QRect(7100, 0, Far, Far), Share{.moveX = 0.7});
    growth->follow(m_sessions->eventList(), Share{.growX = 0.4, .growY = 1});
    growth->follow(m_sessions->sessionEnds(), Share{.moveX = 0.4, .growX = 0.3, .growY = 1});
    growth->follow(m_sessions->sessionNames(), Share{.moveX = 0.7, .growX = 0.3, .growY = 1});
    growth->follow(m_sessions->nameBox(), Share{.moveX = 0.7, .growX = 0.3, .moveY = 1});
    growth->follow(m_sessions->clearButton(), Share{.moveX = 0.7, .growX = 0.3, .moveY = 1});

    growth->followArea(pages[4], QRect(6400, 0, Far, Far), Share{.moveX = 1});
    growth->follow(m_cuts->grid(), Share{.growX = 1, .growY = 1});
    growth->follow(m_cuts->assignSingleButton(), Share{.moveX = 1, .moveY = 1});
}

void Mtimes::buildMenu()
{
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("menuBar"));
    FormGeometry::place(m_menuBar, 0, 0, 9480, MtimesMenuHeight);
    QMenu *file = m_menuBar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    // Adds a File item whose work is a member function of Mtimes, called on this through the
    // member pointer inside a guarded slot.
    const auto item = [this, file](const char *name, const QString &caption, const QString &what, auto work) {
        QAction *action = file->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        WindowAction::on(action, this, GuardedSlot(what, [this, work] { (this->*work)(); }));
    };
    item("mnuNew", QStringLiteral("New..."), QStringLiteral("start a new meet"), &Mtimes::newMeet);
    item("mnuOpen", QStringLiteral("Open..."), QStringLiteral("open the meet"), &Mtimes::openMeet);
    // Not made through item because, like the Save button, it closes the dialog only when the save
    // succeeded.
    QAction *saveItem = file->addAction(QStringLiteral("Save"));
    saveItem->setObjectName(QStringLiteral("mnuSave"));
    WindowAction::on(saveItem, this, GuardedSlot(QStringLiteral("save the meet"), [this] {
        if (save())
            accept();
    }));
    item("mnuSaveAS", QStringLiteral("Save As..."), QStringLiteral("save the meet"), &Mtimes::saveAs);
    file->addSeparator();
    item("mnuExit", QStringLiteral("E&xit"), QStringLiteral("close the editor"), &Mtimes::reject);
}

void Mtimes::buildMeetPage(QWidget *page)
{
    using C = FormControls;
    C::label(page, QStringLiteral("Meet filename"), 240, 240, 2415, 255);
    m_fileName = C::textBox(page, "mFileName", 240, 510, 2895, 315);
    C::label(page, QStringLiteral("Meet description"), 240, 900, 2415, 255);
    m_name = C::textBox(page, "mtName", 240, 1170, 4935, 315);
    C::label(page, QStringLiteral("Meet date( mm-dd-yyyy)"), 240, 1560, 2415, 255);
    m_date = C::textBox(page, "mtDate", 240, 1830, 1695, 315);
    new NameValidator(m_name, QStringLiteral("meet name"), false);
    new DateValidator(m_date, DateKind::MeetDate);
    C::label(page, QStringLiteral("Location"), 240, 2220, 2415, 255);
    m_location = C::textBox(page, "mtLocation", 240, 2490, 4935, 315);
    QGroupBox *seed = MeetForm::frame(page, QStringLiteral("Seed course"), 240, 2940, 2415, 1095);
    const QString courses[] = {QStringLiteral("Yds"), QStringLiteral("Lcm"), QStringLiteral("Scm")};
    // Buttons seedCourse0 to seedCourse2 stand for course keys 1 to 3. load and takeForm convert
    // between them by one.
    for (int i = 0; i < 3; ++i)
        m_seedCourse[std::size_t(i)] = MeetForm::option(seed, QStringLiteral("seedCourse"), i, courses[i], 120, 240 + i * 255, 2055, 255);
    C::label(page, QStringLiteral("Meet type"), 5400, 240, 2415, 255);
    m_typeList = C::listBox(page, "typeList", 5400, 510, 3255, 1695);
    QGroupBox *format = MeetForm::frame(page, QStringLiteral("Event format"), 2880, 2940, 2295, 855);
    m_timedFinals = FormGeometry::named(new QRadioButton(QStringLiteral("Timed finals"), format), "opTimedFinals", 120, 240, 2055, 255);
    m_prelimFinals = FormGeometry::named(new QRadioButton(QStringLiteral("Prelims/Finals"), format), "opPrelimFinals", 120, 510, 2055, 255);
    // Timed finals is the default. The exception boxes below start disabled and are enabled only
    // while Prelims/Finals is checked.
    m_timedFinals->setChecked(true);
    QGroupBox *exceptions = MeetForm::frame(page, QStringLiteral("Exceptions"), 5400, 2340, 3255, 1455);
    const char *names[] = {"ck10U", "ckDistTF", "tf400im", "ckRelayTF"};
    const QString captions[] = {QStringLiteral("10/U swim timed finals"), QStringLiteral("Distance events timed finals"),
                                QStringLiteral("400 IM timed finals"), QStringLiteral("Relays timed finals")};
    for (int i = 0; i < 4; ++i) {
        m_exceptions[std::size_t(i)] = C::checkBox(exceptions, names[i], captions[i], 120, 240 + i * 285, 3015, 255);
        m_exceptions[std::size_t(i)]->setEnabled(false);
    }
    C::label(page, QStringLiteral("To create a new meet, select File | New"), 240, 4260, 5000, 255);
    // The two format buttons share one group box, so this button's toggled fires for either
    // choice. The handler reads the prelims button's state.
    connect(m_timedFinals, &QRadioButton::toggled, this, GuardedSlot(QStringLiteral("choose the event format"), [this] {
        for (QCheckBox *box : m_exceptions)
            box->setEnabled(m_prelimFinals->isChecked());
    }));
    WindowAction::onChoice(m_typeList, &QListWidget::currentRowChanged, this, GuardedSlot(QStringLiteral("choose the meet type"), [this](int row) {
        if (row >= 0)
            m_events->meetTypeChosen(m_typeList->item(row)->text());
    }));
}

void Mtimes::setMeet(Meet &meet)
{
    m_meet = &meet;
    m_ownMeet.reset();
}

void Mtimes::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        CommandGuard::run(QStringLiteral("show the meet"), [this] { load(); });
    }
}

void Mtimes::load()
{
    // With no meet set, the editor owns a blank one, which mayChangeCurrentMeet treats as nobody's
    // current meet.
    if (!m_meet) {
        m_ownMeet = std::make_unique<Meet>();
        m_meet = m_ownMeet.get();
    }
    // The file name starts locked. It is unlocked below for a meet without a file, and by File >
    // New and Open.
    lockFileName(true);
    m_name->setText(m_meet->Meetname());
    m_fileName->setText(m_meet->getFile().rootName());
    // A meet never dated holds the day before the calendar starts: today instead.
    const QDate date = m_meet->MeetDate() == Meet::undated() ? QDate::currentDate() : m_meet->MeetDate();
    m_date->setText(DateText::format(date, QStringLiteral("mm-dd-yyyy")));
    m_location->setText(m_meet->location());
    const qint16 courseKey = m_meet->courseKey();
    // Course keys 1 to 3 check the matching button, and any other key falls back to the first. Key
    // 2 checks Lcm, key 0 checks Yds.
    m_seedCourse[std::size_t(courseKey >= 1 && courseKey <= 3 ? courseKey - 1 : 0)]->setChecked(true);
    fillMeetTypes();
    m_presets = Age_Groups::editorPresets();
    m_events->load(*m_meet, m_presets, MtimesDistancePresets);
    m_sessions->load(*m_meet);
    m_cuts->load(*m_meet);
    // What the file held when read, kept for saveFiles and entriesOf. Entry files are renumbered
    // only when the meet is saved back over this same file.
    m_readFile = m_meet->getFile().rootName().isEmpty() ? QString() : vs6Path();
    m_readEvents = EventRenumbering::eventsOf(*m_meet);
    // A meet without a file (a new club's first) is named here.
    if (m_meet->getFile().rootName().isEmpty())
        unlockFileName();
    // What is typed first goes into the first box that takes it.
    (m_fileName->isReadOnly() ? m_name : m_fileName)->setFocus();
    // Cleared and recorded only after every box and tab is filled, so the loaded state becomes the
    // baseline for later change checks.
    m_changed = false;
    m_loadedLayout = MeetChange::layout(*m_meet);
    workKept();
}

// With anotherFile false, a meet whose event layout is unchanged since load is let go without
// asking. Otherwise UnsavedWork::mayLetMeetGo decides, unless the meet is the editor's own.
bool Mtimes::mayChangeCurrentMeet(bool anotherFile) const
{
    // A meet of the editor's own (File > New) is nobody's current meet.
    if (m_ownMeet || (!anotherFile && MeetChange::layout(*m_meet) == m_loadedLayout))
        return true;
    return UnsavedWork::mayLetMeetGo();
}

// Without an open club database the meet types cannot be listed; the editor
// works all the same.
void Mtimes::fillMeetTypes()
{
    m_typeList->clear();
    if (!m_db || !m_db->isOpen() || !m_db->hasTable(QStringLiteral("MeetType")))
        return;
    MeetType types;
    types.setDB(*m_db);
    types.openTable();
    for (; !types.endFile(); types.moveNext())
        m_typeList->addItem(types.typeName());
    types.closeTable();
    // Selecting the first type emits currentRowChanged, which passes the type name to the events
    // tab.
    if (m_typeList->count() > 0)
        m_typeList->setCurrentRow(0);
}

bool Mtimes::parseAge(const QString &text, qint16 &minage, qint16 &maxage)
{
    return MeetEventsTab::parseAge(text, minage, maxage);
}

void Mtimes::refreshGrid() { m_cuts->refreshGrid(); }

void Mtimes::unlockFileName()
{
    lockFileName(false);
    m_name->setReadOnly(false);
}

void Mtimes::lockFileName(bool locked)
{
    m_fileName->setReadOnly(locked);
    m_fileName->setToolTip(locked ? QStringLiteral("Select File/New to unlock input") : QStringLiteral("Enter meet filename"));
    // A box that takes no key must not look as if it did: no frame, and the
    // window's own background.
    m_fileName->setFrame(!locked);
    // The palette is taken fresh from the application, not from the box, so unlocking drops the
    // window colour that was set while locked.
    QPalette look = QApplication::palette(m_fileName);
    if (locked)
        look.setColor(QPalette::Base, look.color(QPalette::Window));
    m_fileName->setPalette(look);
}

QString Mtimes::vs6Path() const
{
    // The meet's file with a .vs6 extension. It is compared with m_readFile to tell whether a save
    // goes back over the file that was read.
    return file::changeExtension(m_meet->getFile().getFile(), QStringLiteral("vs6"));
}

bool Mtimes::save()
{
    const QString typed = m_fileName->text().trimmed();
    const bool named = !m_meet->getFile().rootName().isEmpty();
    // A meet without a file and without a name typed is named as Save As
    // names it, in a folder of its own.
    if (!named && typed.isEmpty())
        return saveChosen(QStringLiteral("Save the new meet as"));
    // A meet file's name is one name whatever its letter case.
    const bool rename = typed.compare(m_meet->getFile().rootName(), Qt::CaseInsensitive) != 0;
    if (rename) {
        if (const QString problem = ProgramFiles::nameProblem(typed); !problem.isEmpty()) {
            Ui::instance().message(QStringLiteral("Enter a meet filename first. ") + problem);
            return false;
        }
    }
    if (const QString refusal = formRefusal(); !refusal.isEmpty()) {
        Ui::instance().message(refusal);
        return false;
    }
    // Another meet of that name is replaced only when the user says so.
    const QString folder = rename ? m_meet->folderFor(typed) : QString();
    const QString target = folder.isEmpty() ? QString() : MeetFolder::meetFileIn(folder, typed);
    const bool replacing = !target.isEmpty() && QFileInfo::exists(target);
    if (!target.isEmpty() && !(mayReplace(target, QStringLiteral("Save"), replacing) && mayShareFolder(target, QStringLiteral("Save"))))
        return false;
    // Asked after every refusal, so the user is not asked about the current meet for a save that
    // fails anyway.
    if (!mayChangeCurrentMeet(rename))
        return false;
    takeForm();
    if (rename)
        m_meet->resetFilename(QFileInfo(target).completeBaseName());
    return saveFiles(replacing);
}

void Mtimes::takeForm()
{
    m_meet->setSessions(m_sessions->sessions());
    m_meet->setLocation(m_location->text());
    // Both callers refuse an unreadable date first, so the date reads here. Without a reading the
    // old date would stay.
    if (const auto date = DateValidator::read(*m_date))
        m_meet->setMeetDate(*date);
    for (std::size_t i = 0; i < m_seedCourse.size(); ++i)
        if (m_seedCourse[i]->isChecked())
            m_meet->setCourseKey(qint32(i + 1));
    m_meet->setMeetname(NameValidator::read(m_name->text()));
    // The type key is the row plus one, or 1 with no row chosen: the third listed type gives key
    // 3.
    m_meet->setMeetTypeKey(m_typeList->currentRow() < 0 ? 1 : m_typeList->currentRow() + 1);
    m_meet->setDB(m_db);
}

// A meet saved over another meet's file replaces that meet whole: its entry
// files would otherwise be read against the new events by number.
bool Mtimes::mayReplace(const QString &target, const QString &title, bool replacing) const
{
    // Entry files are looked up only when the target exists. The lookup also fills otherClubs with
    // other clubs' entries of the replaced meet, which stay.
    const QString folder = QFileInfo(target).absolutePath();
    // Only this club's entry files of the replaced meet go: another meet's
    // beside it stay, and so does another club's entry of it, named.
    const QString meetFile = QFileInfo(target).completeBaseName() + QStringLiteral(".vs6");
    QStringList otherClubs;
    const bool entered = replacing
                         && !MeetFilesSave::entryFilesIn(folder, meetFile, m_db ? ClubIdentity::of(*m_db) : QString(),
                                                         &otherClubs)
                                 .isEmpty();
    QStringList goesWithIt;
    if (entered)
        goesWithIt << QStringLiteral("Its entries go with it: the squad entry files, relays.ini and the files finalized for meet software in %1 are set aside "
                                     "(renamed \"<name>.replaced\").")
                          .arg(QDir::toNativeSeparators(folder));
    if (replacing && !otherClubs.isEmpty())
        goesWithIt << QStringLiteral("Another club's entry of it stays as it is, on the old events:\n%1")
                          .arg(otherClubs.join(u'\n'));
    // The added lines are joined one per line and handed, with the target and title, to
    // SaveTarget::mayWrite, whose answer is returned.
    return SaveTarget::mayWrite(target, title, goesWithIt.join(u'\n'));
}

bool Mtimes::mayShareFolder(const QString &target, const QString &title) const
{
    file meetFile;
    meetFile.setFile(target);
    // Other meets already in the target's folder. With none there is no question; otherwise the
    // question defaults to No.
    const QStringList others = MeetFolder::otherMeets(meetFile.pathName(), meetFile.rootName());
    if (others.isEmpty())
        return true;
    return Ui::instance().question(QStringLiteral("The folder %1 already holds the meet %2. Each meet belongs in a folder of "
                                                  "its own, where its entry files are kept.\nSave %3 in that folder all the same?")
                                       .arg(QDir::toNativeSeparators(QFileInfo(target).absolutePath()),
                                            others.join(QStringLiteral(", ")), QFileInfo(target).fileName()),
                                   title, Ui::DefaultNo);
}

// Refused before anything is taken: a meet saved with its old date while the
// typed one is dropped is a meet on the wrong day. The meet file is
// Windows-1252: a letter it lacks would come back as "?". A pasted line break
// would be a blank in the file, unsaid: refused too.
QString Mtimes::formRefusal() const
{
    // The checks run in order and the first refusal wins: the date, then the meet name, the
    // location and each session name. For each text, the one-line check comes before the
    // Windows-1252 check.
    if (!DateValidator::read(*m_date))
        return DateValidator::refusal(*m_date) + QStringLiteral(" Type the meet's date as mm-dd-yyyy. Nothing was saved.");
    const QString meetFile = QStringLiteral("the meet file");
    const auto refusalOf = [&meetFile](const QString &what, const QString &typed) {
        const QString notOneLine = TypedLine::refusal(what, typed);
        return notOneLine.isEmpty() ? Windows1252::refusal(what, typed, meetFile) : notOneLine;
    };
    QString refusal = refusalOf(QStringLiteral("The meet name"), m_name->text());
    if (refusal.isEmpty())
        refusal = refusalOf(QStringLiteral("The location"), m_location->text());
    for (const auto &session : m_sessions->sessions()) {
        if (refusal.isEmpty())
            refusal = refusalOf(QStringLiteral("The session name"), session->SessionName());
    }
    return refusal;
}

void Mtimes::saveAs()
{
    if (saveChosen(QString()))
        accept();
}

// The file name proposed in the save dialog: a typed name that passes the name check, else the
// current file's name, else one made from the meet name.
QString Mtimes::proposedRoot() const
{
    const QString typed = m_fileName->text().trimmed();
    if (!typed.isEmpty() && ProgramFiles::nameProblem(typed).isEmpty())
        return typed;
    if (!m_meet->getFile().rootName().isEmpty())
        return m_meet->getFile().rootName();
    return MeetFolder::proposedRoot(m_name->text());
}

bool Mtimes::saveChosen(const QString &title)
{
    // Refused before the dialog opens, so no file name is asked for a form that cannot be saved.
    if (const QString refusal = formRefusal(); !refusal.isEmpty()) {
        Ui::instance().message(refusal);
        return false;
    }
    const QString chosen = Ui::instance().saveFile(FileDialogRequest{.title = title,
                                                               .filter = QStringLiteral("Vessa 6 files|*.vs6"),
                                                               .initialFolder = Meet::meetsFolder(),
                                                               .proposedName = proposedRoot() + QStringLiteral(".vs6")});
    if (chosen.isEmpty())
        return false;
    const QString path = MeetFolder::savedAs(Folders::fromWindowsPath(chosen));
    file target;
    target.setFile(path);
    if (const QString problem = ProgramFiles::nameProblem(target.rootName()); !problem.isEmpty()) {
        Ui::instance().message(QStringLiteral("Enter a meet filename first. ") + problem);
        return false;
    }
    const QString caption = title.isEmpty() ? QStringLiteral("Save As") : title;
    // Saving back onto its own file is neither a replacement nor a folder shared with another
    // meet, so those questions are skipped for it.
    const bool own = !m_meet->getFile().rootName().isEmpty() && MeetFolder::sameMeetFile(path, vs6Path());
    const bool replacing = !own && QFileInfo::exists(path);
    if (!mayReplace(path, caption, replacing) || (!own && !mayShareFolder(path, caption)))
        return false;
    // A save onto another file always goes to the current-meet question, whatever the layout.
    if (!mayChangeCurrentMeet(!own))
        return false;
    takeForm();
    // A folder made for the meet and not used is not left behind.
    const bool made = !QDir(target.pathName()).exists() && QDir().mkpath(target.pathName());
    m_meet->setFilename(target.pathName() + target.rootName());
    if (!saveFiles(replacing)) {
        if (made)
            QDir().rmdir(target.pathName());
        return false;
    }
    m_fileName->setText(m_meet->getFile().rootName());
    return true;
}

// Entry files name events by number: written over the file they were made
// for, they follow the events inserted or deleted since, in one set with the
// meet file, so that a kill leaves all of them on the old numbers or all on
// the new.
bool Mtimes::saveFiles(bool replacing)
{
    // Saved over the file it was read from, the meet's own entry files
    // follow it, also an event changed where it stands: they say the events
    // they are made for.
    std::optional<EventRenumbering> renumbering;
    // A renumbering is built only for a save over the file read at load. A save elsewhere writes
    // the events as they are.
    if (!m_readFile.isEmpty() && vs6Path() == m_readFile)
        renumbering = EventRenumbering(m_meet->getPath(), m_readEvents, *m_meet);
    QString said;
    const bool saved = MeetFilesSave::save(*m_meet, renumbering, m_followEntries, said, replacing);
    if (!said.isEmpty())
        Ui::instance().message(said);
    if (!saved)
        return false;
    m_lastFile = vs6Path();
    // Kept only when events actually moved, so a later save that moves nothing leaves the earlier
    // renumbering in place.
    if (renumbering && renumbering->changesAnything())
        m_renumbering = renumbering;
    // The saved events become the new baseline, so the next save renumbers only against this one.
    m_readEvents = EventRenumbering::eventsOf(*m_meet);
    m_changed = false;
    workKept();
    return true;
}

QStringList Mtimes::entriesOf(const Meet::EventPtr &event) const
{
    // No entries are reported without a callback, for a meet not read from a file, once it has
    // been saved elsewhere, or for an event not among those read, such as one added since.
    if (!m_droppedEntries || !m_meet || m_readFile.isEmpty() || vs6Path() != m_readFile
        || std::find(m_readEvents.begin(), m_readEvents.end(), event) == m_readEvents.end())
        return {};
    // Asks what the entry files would lose if only this event were dropped from the events read.
    return m_droppedEntries(EventRenumbering::droppingOne(m_meet->getPath(), m_readEvents, event, *m_meet));
}

// The question before File > New or Open drops the form: the window stays,
// so it says what happens instead of closing.
bool Mtimes::mayReplaceForm(const QString &instead) const
{
    QString question = unsavedWork();
    if (question.isEmpty())
        return true;
    // The last line, after the final carriage return, is swapped for instead: "...not been
    // saved.\rClose the window and drop them?" becomes "...not been saved.\rStart a new meet and
    // drop them?". With no return, -1 + 1 keeps nothing, and instead is the whole question.
    const qsizetype lastLine = question.lastIndexOf(u'\r');
    question = question.left(lastLine + 1) + instead;
    return Ui::instance().question(question, windowTitle(), Ui::DefaultNo);
}

void Mtimes::newMeet()
{
    if (!mayReplaceForm(QStringLiteral("Start a new meet and drop them?")))
        return;
    m_ownMeet = std::make_unique<Meet>();
    m_meet = m_ownMeet.get();
    m_meet->setMeetDate(QDate::currentDate());
    // The tabs are cleared before load refills them from the blank meet, and the typed boxes are
    // cleared after load.
    m_events->clear();
    m_sessions->clear();
    m_cuts->clear(*m_meet);
    m_typeList->clear();
    m_timedFinals->setChecked(true);
    load();
    m_fileName->clear();
    m_name->clear();
    m_location->clear();
    m_seedCourse[0]->setChecked(true);
    unlockFileName();
    refreshGrid();
    // A new meet starts with its file name.
    m_fileName->setFocus();
}

void Mtimes::openMeet()
{
    const QString path = Ui::instance().openFile(FileDialogRequest{
        .title = QString(), .filter = QStringLiteral("Vessa 6 files|*.vs6;*.vs4"), .initialFolder = Meet::meetsFolder(), .proposedName = {}});
    // The file is chosen first. The unsaved-work and current-meet questions come only for a real
    // choice, and a No leaves the form untouched.
    if (path.isEmpty() || !mayReplaceForm(QStringLiteral("Open the other meet and drop them?")) || !mayChangeCurrentMeet(true))
        return;
    // Read into the meet object in use, which is either the editor's own or the one set by
    // setMeet.
    m_meet->readMeet(path);
    if (m_meet->exists())
        m_lastFile = vs6Path();
    load();
    unlockFileName();
}

QString Mtimes::ownWork() const
{
    // The \r separates the last line, which mayReplaceForm swaps out for File > New and Open.
    return m_changed || editedSinceKept() ? QStringLiteral("The changes made in the meet editor have not been saved.\rClose the window and drop them?")
                     : QString();
}

#include "moc_Mtimes.cpp"
