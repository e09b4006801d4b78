#include "interchange/windows/ImportMeet.h"

#include "foundation/DateKind.h"
#include "foundation/windows/DateValidator.h"
#include "foundation/windows/NameValidator.h"

#include "foundation/DateText.h"
#include "foundation/windows/FormGeometry.h"
#include "foundation/windows/FormGrowth.h"
#include "foundation/Setupdata.h"
#include "foundation/dates.h"
#include "foundation/Meets.h"
#include "foundation/Numbers.h"
#include "foundation/Profile.h"
#include "interchange/SDIFile.h"
#include "interchange/Vessa5Data.h"
#include "interchange/windows/RosterImports.h"
#include "interchange/windows/UnmatchedSwmrs.h"
#include "platform/GuardedSlot.h"
#include "meets/Meet.h"
#include "meets/MeetFiles.h"
#include "platform/db/Database.h"
#include "platform/Folders.h"
#include "platform/Ui.h"
#include "platform/windows/FileNameIconProvider.h"
#include "platform/windows/ListChoice.h"
#include "roster/windows/FormControls.h"
#include "platform/OnFailure.h"
#include "platform/windows/WindowAction.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QTreeView>

namespace {

const QStringList ResultFilePatterns = {"*.vs4", "*.vs6", "*.cl2", "*.sd3", "*.sdi"};

// The extension as the dialog tells files apart: after the first dot, in
// lower case.
QString importFileExtension(const QString &name)
{
    const qsizetype dot = name.indexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

QRadioButton *importOptionButton(QWidget *frame, const char *name, const QString &caption, int top)
{
    return FormGeometry::named(new QRadioButton(caption, frame), name, 120, top, 1500, 255);
}

// The folder a file was last picked in, kept for the next opening (in the
// settings too).
const QString LastFolderSection = QStringLiteral("Import");
const QString LastFolderKey = QStringLiteral("ResultsFolder");

QString &lastResultsFolder()
{
    static QString folder;
    return folder;
}

QString startFolder()
{
    QString folder = lastResultsFolder();
    if (folder.isEmpty())
        folder = Setupdata().getPathProfile(LastFolderSection, LastFolderKey, QString());
    // Else the club's data folder, where its database is.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = Folders::existingOrHome(Setupdata().dataFolder());
    return folder;
}

void rememberResultsFolder(const QString &folder)
{
    if (lastResultsFolder() == folder)
        return;
    lastResultsFolder() = folder;
    Setupdata().setResultsFolder(folder);
}

} // namespace

ImportMeet::ImportMeet(QWidget *parent)
    : UnsavedWork(parent)
{
    buildForm();
    showFolder(startFolder());
}

ImportMeet::~ImportMeet() = default;

void ImportMeet::showFor(QWidget *owner, Database &db, const std::function<void(const QString &)> &status)
{
    ImportMeet dialog(owner);
    dialog.setDB(db);
    dialog.setStatusSink(status);
    dialog.exec();
}

bool ImportMeet::showForTeamResults(QWidget *owner, Database &db, const std::function<void(const QString &)> &status)
{
    if (!RosterImports::squadsDeclared(db))
        return false;
    ImportMeet dialog(owner);
    dialog.setDB(db);
    dialog.setStatusSink(status);
    dialog.useSeed(true);
    dialog.addUnmatched(true);
    dialog.exec();
    return true;
}

void ImportMeet::buildForm()
{
    setObjectName(QStringLiteral("ImportMeet"));
    setWindowTitle(QStringLiteral("Import results of meet"));
    // Wider than the former form: a folder tree and the option captions
    // need the room.
    FormGeometry::setUpForm(this, 10500, 4500);

    // Folder icons from the listing alone: the tree must not open the
    // database's files when it lists the data folder.
    m_folders = FileNameIconProvider::folderModel(this);
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_folders->setRootPath(QDir::rootPath());
    // Wide enough for folder names; deeper ones scroll sideways rather than
    // being cut to "Do...".
    m_dir = FormGeometry::named(new QTreeView(this), "Dir1", 120, 120, 4200, 2400);
    m_dir->setModel(m_folders);
    for (int column = 1; column < m_folders->columnCount(); ++column)
        m_dir->hideColumn(column);
    m_dir->header()->hide();
    m_dir->header()->setStretchLastSection(false);
    m_dir->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_dir->setTextElideMode(Qt::ElideNone);
    // The model reads and sorts folders in the background, moving the rows:
    // the folder shown at opening is scrolled into view again after each
    // change, until the user moves in the tree.
    const auto follow = GuardedSlot(QStringLiteral("show the folder"), [this] { queueReveal(); });
    connect(m_folders, &QFileSystemModel::directoryLoaded, this, follow);
    connect(m_folders, &QAbstractItemModel::layoutChanged, this, follow);
    connect(m_folders, &QAbstractItemModel::rowsInserted, this, follow);
    // A folder chosen (by a click or the keyboard) lists its files and leaves
    // the tree where it is, so the next click lands on the row the user sees;
    // once the user moves in the tree, folders read later scroll nothing.
    ListChoice::connect(m_dir, this, GuardedSlot(QStringLiteral("list the files"), [this] {
        m_revealFolder = false;
        listFiles(m_folders->filePath(m_dir->currentIndex()));
    }));
    const auto userMoved = GuardedSlot(QStringLiteral("move in the folders"), [this] { m_revealFolder = false; });
    connect(m_dir, &QTreeView::pressed, this, userMoved);
    connect(m_dir, &QTreeView::expanded, this, userMoved);
    connect(m_dir, &QTreeView::collapsed, this, userMoved);
    connect(m_dir->verticalScrollBar(), &QScrollBar::actionTriggered, this, userMoved);
    m_files = FormControls::listBox(this, "File1", 4440, 120, 2200, 2400);
    ListChoice::connect(m_files, this, GuardedSlot(QStringLiteral("read the file"), [this] { fileClicked(); }));

    m_useSeed = FormControls::checkBox(this, "use_seed", QStringLiteral("Use seed times as results (HT import)"), 6780,
                                       120, 3600, 300);
    m_addUnmatched = FormControls::checkBox(this, "ckAddUnmatched",
                                            QStringLiteral("Add unmatched swimmers to team(HT import)"), 6780, 450, 3600, 300);
    auto *courseFrame = FormGeometry::named(new QGroupBox(QStringLiteral("Course"), this), "Frame1", 6780, 840, 1500, 1260);
    const char *courseNames[] = {"opCourse0", "opCourse1", "opCourse2"};
    const QString courseCaptions[] = {QStringLiteral("yds"), QStringLiteral("lcm"), QStringLiteral("scm")};
    for (int i = 0; i < 3; ++i)
        m_course[i] = importOptionButton(courseFrame, courseNames[i], courseCaptions[i], 300 + 300 * i);
    m_course[0]->setChecked(true);
    auto *timesFrame = FormGeometry::named(new QGroupBox(QStringLiteral("Import times from"), this), "Frame2", 8400,
                                           840, 1980, 1560);
    m_prelims = importOptionButton(timesFrame, "prelims", QStringLiteral("Prelims"), 300);
    m_finals = importOptionButton(timesFrame, "finals", QStringLiteral("Finals"), 600);
    m_better = importOptionButton(timesFrame, "Better", QStringLiteral("Better of 2"), 900);
    m_better->setToolTip(QStringLiteral("Save better of prelim and final time"));
    m_both = importOptionButton(timesFrame, "bothTimes", QStringLiteral("Both"), 1200);
    m_both->setToolTip(QStringLiteral("Save both prelim and final times"));
    m_better->setChecked(true);
    m_splits = FormControls::checkBox(this, "includeSplits", QStringLiteral("Include splits"), 6780, 2220, 1500, 300);

    FormControls::label(this, QStringLiteral("Meet name"), 120, 2700, 1000, 285);
    m_meetName = FormControls::textBox(this, "txMeetname", 1200, 2640, 5440, 315);
    FormControls::label(this, QStringLiteral("Meet date"), 120, 3060, 1000, 285);
    m_date = FormControls::textBox(this, "txDate", 1200, 3000, 1500, 315);
    new NameValidator(m_meetName, QStringLiteral("meet name"), true);
    new DateValidator(m_date, DateKind::MeetDate);
    FormControls::label(this, QStringLiteral("Location"), 120, 3420, 1000, 285);
    m_location = FormControls::textBox(this, "txLocation", 1200, 3360, 5440, 315);
    m_progress = FormGeometry::named(new QProgressBar(this), "progress", 120, 3900, 6520, 300);
    m_progress->setVisible(false);

    m_import = FormControls::button(this, "Import", QStringLiteral("&Import"), 6900, 3360, 1500, 420);
    QPushButton *cancel = FormControls::button(this, "Cancel", QStringLiteral("Cancel"), 8700, 3360, 1500, 420);
    WindowAction::on(m_import, this, GuardedSlot(QStringLiteral("import the results"), [this] { importClicked(); }));
    // Stops an import running, through mayLeave.
    closesAsking(cancel);
    // The folder and the file only choose what the window shows.
    holdsNoWork(*m_dir);
    holdsNoWork(*m_files);

    // The folder tree and the file list take the room of a larger window;
    // the options move right and the meet's details down.
    using Share = FormGrowth::Share;
    constexpr int Far = 100000;
    auto *growth = new FormGrowth(this);
    growth->followArea(this, QRect(5200, 0, Far, 2600), Share{.moveX = 1});
    growth->followArea(this, QRect(0, 2600, 5200, Far), Share{.moveY = 1});
    growth->followArea(this, QRect(5200, 2600, Far, Far), Share{.moveX = 1, .moveY = 1});
    growth->follow(m_dir, Share{.growX = 0.5, .growY = 1});
    growth->follow(m_files, Share{.moveX = 0.5, .growX = 0.5, .growY = 1});
    for (QWidget *wide : {static_cast<QWidget *>(m_meetName), static_cast<QWidget *>(m_location),
                          static_cast<QWidget *>(m_progress)})
        growth->follow(wide, Share{.growX = 1, .moveY = 1});
}

void ImportMeet::setDB(Database &db)
{
    m_db = &db;
    if (db.isOpen() && db.hasTable(QStringLiteral("Meets")))
        FormControls::fitToColumns(db.tableDef(QStringLiteral("Meets")), {{m_meetName, "MeetName"}, {m_location, "MeetLocation"}});
}

void ImportMeet::addUnmatched(bool add)
{
    m_addUnmatched->setChecked(add);
}

void ImportMeet::useSeed(bool use)
{
    m_useSeed->setChecked(use);
}

void ImportMeet::showFolder(const QString &folder)
{
    const QModelIndex shown = m_folders->index(Folders::normalize(folder));
    m_dir->setCurrentIndex(shown);
    revealFolder();
    m_revealFolder = true;
    listFiles(folder);
}

void ImportMeet::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Scrolled before the tree had its size: again at the size shown.
    queueReveal();
}

void ImportMeet::queueReveal()
{
    if (!m_revealFolder || m_revealQueued)
        return;
    m_revealQueued = true;
    QTimer::singleShot(0, this, GuardedSlot(QStringLiteral("show the folder"), [this] {
        m_revealQueued = false;
        if (m_revealFolder)
            revealFolder();
    }));
}

void ImportMeet::revealFolder()
{
    const QModelIndex shown = m_dir->currentIndex();
    // Opening the folder's parents is the program's move, not the user's.
    const bool revealing = m_revealFolder;
    m_dir->scrollTo(shown, QAbstractItemView::PositionAtCenter);
    m_revealFolder = revealing;
    // Sideways only as far as the folder's name needs: the names above it
    // stay in view as long as it fits.
    QScrollBar *sideways = m_dir->horizontalScrollBar();
    const QRect rect = m_dir->visualRect(shown);
    if (!rect.isValid())
        return;
    const int left = rect.left() + sideways->value();
    const int right = left + m_dir->fontMetrics().horizontalAdvance(shown.data().toString()) +
                      m_dir->iconSize().width() + 3 * m_dir->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
    sideways->setValue(qMin(left, qMax(0, right - m_dir->viewport()->width())));
}

void ImportMeet::listFiles(const QString &folder)
{
    m_folder = Folders::normalize(folder);
    m_files->clear();
    QDir dir(m_folder);
    // Results files come from Windows: their extensions may be in capitals.
    const QStringList names = dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names) {
        if (QDir::match(ResultFilePatterns, name.toLower()))
            m_files->addItem(name);
    }
}

void ImportMeet::pickFile(const QString &name)
{
    const QList<QListWidgetItem *> items = m_files->findItems(name, Qt::MatchExactly);
    if (items.isEmpty())
        return;
    m_files->setCurrentItem(items.front());
    fileClicked();
}

QString ImportMeet::pickedPath() const
{
    return m_pickedPath;
}

void ImportMeet::fileClicked()
{
    if (!m_files->currentItem())
        return;
    // The file is the one picked, wherever the folder lists go afterwards.
    m_picked = m_files->currentItem()->text();
    m_pickedPath = Folders::join(m_folder, m_picked);
    rememberResultsFolder(m_folder);
    const QString extension = importFileExtension(m_picked);
    if (extension == u"vs4")
        showVs4Header();
    else if (extension == u"vs6")
        showVs6Header();
    else
        showSdifHeader();
    // The meet's details now are the file's.
    workKept();
}

void ImportMeet::importClicked()
{
    if (m_running)
        return;
    if (Setupdata().TeamInitials().isEmpty()) {
        Ui::instance().message(QStringLiteral("Please enter your team initials in Setup before running Import"));
        return;
    }
    if (FormControls::refusesTooLong(*this))
        return;
    giveTimeChoice();
    const std::optional<ResultsFormat> format = pickedFormat();
    if (!format)
        return;
    // No meet is stored without a name, nor with a line break in it.
    if (NameValidator::read(m_meetName->text()).isEmpty()) {
        Ui::instance().message(QStringLiteral("Type the meet's name."));
        m_meetName->setFocus();
        return;
    }
    if (const QString refused = NameValidator::of(*m_meetName)->refusal(m_meetName->text()); !refused.isEmpty()) {
        Ui::instance().message(refused);
        m_meetName->setFocus();
        return;
    }
    // Each run takes the box as it stands now, ticked or not.
    m_sdif->addUnmatched(m_addUnmatched->isChecked());
    const std::optional<QDate> date = DateValidator::read(*m_date);
    if (!date) {
        Ui::instance().message(DateValidator::refusal(*m_date) + QStringLiteral(" Type the meet's date as mm-dd-yyyy."));
        return;
    }
    if (*format == ResultsFormat::Sdif && !mayKeepTheFilesCourse())
        return;
    showReport(runImport(*format, *date));
    // What was typed went with the run.
    workKept();
}

// An SDIF file gives each swim its course: a course chosen unlike the file's
// would store the meet under one course and its swims under another.
bool ImportMeet::mayKeepTheFilesCourse()
{
    m_sdif->readMeet(pickedPath());
    const qint16 fileCourse = m_sdif->meetCourseKey();
    int chosen = 0;
    while (chosen < 2 && !m_course[chosen]->isChecked())
        ++chosen;
    if (fileCourse == chosen + 1 || fileCourse < 1 || fileCourse > 3)
        return true;
    const QString captions[] = {QStringLiteral("yds"), QStringLiteral("lcm"), QStringLiteral("scm")};
    const QString fileCaption = captions[fileCourse - 1];
    const QString chosenCaption = captions[chosen];
    return Ui::instance().question(QStringLiteral("The swims of this file are swum in %1, not in %2 as chosen: they and the "
                                                  "meet are stored as %1.\rImport them as %1?")
                                       .arg(fileCaption, chosenCaption),
                                   windowTitle(), Ui::DefaultNo);
}

void ImportMeet::giveTimeChoice()
{
    if (!m_sdif)
        m_sdif = std::make_unique<SDIFile>();
    if (!m_sibling)
        m_sibling = std::make_unique<Vessa5Data>();
    if (m_better->isChecked()) {
        m_sibling->importBetter();
        m_sdif->importBetter();
    } else if (m_both->isChecked()) {
        m_sibling->importBothTimes();
        m_sdif->importBothTimes();
    } else if (m_prelims->isChecked()) {
        m_sibling->importPrelims();
        m_sdif->importPrelims();
    } else {
        m_sibling->importFinals();
        m_sdif->importFinals();
    }
}

std::optional<ImportMeet::ResultsFormat> ImportMeet::pickedFormat() const
{
    if (m_picked.isEmpty()) {
        Ui::instance().message(QStringLiteral("Choose the results file to import from the list of files."));
        return std::nullopt;
    }
    const QString extension = importFileExtension(m_picked);
    if (extension == u"vs4" || extension == u"vs6")
        return ResultsFormat::Sibling;
    if (extension == u"sd3" || extension == u"cl2")
        return ResultsFormat::Sdif;
    Ui::instance().message(QStringLiteral("Only .vs4, .vs6, .cl2 and .sd3 files are imported; ") + m_picked
                           + QStringLiteral(" is shown but not imported."));
    return std::nullopt;
}

ImportReport ImportMeet::runImport(ResultsFormat format, const QDate &date)
{
    m_running = true;
    m_stopRequested = false;
    m_import->setEnabled(false);
    m_progress->setValue(0);
    m_progress->setVisible(true);
    // The controls are given back however the import ends.
    const auto giveBack = [this] {
        m_running = false;
        m_import->setEnabled(true);
        m_progress->setVisible(false);
    };
    const OnFailure onFailure(giveBack);
    ImportReport report;
    if (format == ResultsFormat::Sibling) {
        m_sibling->setDB(*m_db);
        report = m_sibling->import(pickedPath(), NameValidator::read(m_meetName->text()), m_location->text(), date, courseText(),
                                   m_splits->isChecked(), *this);
    } else {
        m_sdif->setDB(*m_db);
        report = m_sdif->import(pickedPath(), NameValidator::read(m_meetName->text()), m_location->text(), date, courseText(),
                                m_splits->isChecked(), m_useSeed->isChecked(), *this);
    }
    giveBack();
    return report;
}

QString ImportMeet::importSummary(const ImportReport &report) const
{
    const auto counted = &ImportReport::counted;
    // Added swimmers are found by their squad.
    const QString squad = report.swimmersAdded > 0 && !report.squadOfAdded.isEmpty()
                              ? QStringLiteral(" to squad ") + report.squadOfAdded
                              : QString();
    // Entry times stored as results must not pass for results.
    const QString seed = report.seedTimes ? QStringLiteral(" The swims stored hold the file's entry (seed) times, not results: "
                                                           "\"Use seed times as results\" was ticked.")
                                          : QString();
    return QStringLiteral("%1 (%2) imported: %3, %4 and %5 stored, %6 added%7.%8")
        .arg(m_meetName->text().trimmed(), m_date->text().trimmed(), counted(report.swims, "swim", "swims"),
             counted(report.splits, "split", "splits"), counted(report.relays, "relay", "relays"),
             counted(report.swimmersAdded, "swimmer", "swimmers"), squad, seed);
}

void ImportMeet::showReport(const ImportReport &report)
{
    // The status tells this import's outcome before its message is read, not
    // the import before.
    if (m_status) {
        if (report.stored)
            m_status(QStringLiteral("Stored %1 swims, %2 splits, %3 relays").arg(report.swims).arg(report.splits).arg(report.relays));
        else
            m_status(QStringLiteral("Nothing was imported"));
    }
    // One message for all of them, the summary first: a file may leave many
    // notes, and the message box keeps what it cannot show under Show Details.
    QStringList shown;
    if (report.stored)
        shown << importSummary(report);
    shown << report.problems;
    if (!shown.isEmpty())
        Ui::instance().message(shown.join(u'\r'));
}

bool ImportMeet::continueDuplicateMeet()
{
    // Return must not import the meet a second time.
    return Ui::instance().question(QStringLiteral("A meet with this name and date has already been imported.\r"
                                                  "Do you want to continue anyway?"),
                                   QStringLiteral("Duplicate meet"), Ui::DefaultNo);
}

bool ImportMeet::progress(const QString &status, qint64 done, qint64 total)
{
    if (m_status)
        m_status(status);
    m_progress->setMaximum(int(qMin<qint64>(total, 1 << 30)));
    m_progress->setValue(int(qMin<qint64>(done, 1 << 30)));
    // The window stays responsive: Cancel asks the run to stop.
    QCoreApplication::processEvents();
    return !m_stopRequested;
}

void ImportMeet::offerUnmatched(const QStringList &entries, SDIFile &importer)
{
    // Everyone matched, or nobody of the club: an empty list offers nothing.
    if (entries.isEmpty())
        return;
    UnmatchedSwmrs dialog(this);
    dialog.setCollection(entries);
    dialog.setDB(*m_db);
    dialog.setsdi(importer);
    dialog.exec();
}

void ImportMeet::offerUnmatched(const QStringList &entries, Vessa5Data &importer)
{
    if (entries.isEmpty())
        return;
    UnmatchedSwmrs dialog(this);
    dialog.setCollection(entries);
    dialog.setDB(*m_db);
    dialog.setVessa5(importer);
    dialog.exec();
}

bool ImportMeet::mayLeave()
{
    if (m_running) {
        m_stopRequested = true;
        return false;
    }
    return mayDrop();
}

#include "moc_ImportMeet.cpp"
