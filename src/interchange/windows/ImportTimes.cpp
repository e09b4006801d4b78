/*
 * The "Import Swimmer Times" dialog. buildForm lays out the file label, the status line, the squad
 * list and the buttons, and wires them to selectFile and importSquad. setDB fills the squad list
 * from the Squads table, and each row keeps its squad key. showFor checks that a squad exists,
 * then runs the dialog modally. Import starts disabled and is enabled only when both a file and a
 * squad are chosen, because selectFile and the list choice each check the other half. importSquad
 * passes the file, the squad key and the inactive option to TeamFile::importFile, then reports
 * through RosterImports::tell to this dialog's status line and the main window's panel.
 */
#include "interchange/windows/ImportTimes.h"

#include "foundation/Setupdata.h"
#include "foundation/windows/FormGeometry.h"
#include "foundation/windows/FormGrowth.h"
#include "interchange/TeamFile.h"
#include "interchange/windows/RosterImports.h"
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/WaitCursor.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/windows/ListChoice.h"
#include "platform/windows/KeptNumber.h"
#include "platform/windows/WindowAction.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

ImportTimes::ImportTimes(QWidget *owner) : QDialog(owner)
{
    buildForm();
}

void ImportTimes::buildForm()
{
    setObjectName(QStringLiteral("ImportTimes"));
    setWindowTitle(QStringLiteral("Import Swimmer Times"));
    // As in the other forms, sizes and places are given in twips.
    FormGeometry::setUpForm(this, 6450, 4860);
    auto *label = FormGeometry::named(new QLabel(QStringLiteral("Squad file:"), this), "Label1", 240, 600, 1215, 255);
    label->setStyleSheet(QStringLiteral("color: blue;"));
    m_file = FormGeometry::named(new QLabel(QStringLiteral("none selected"), this), "Label2", 120, 1200, 3615, 375);
    m_status = FormGeometry::named(new QLabel(QStringLiteral(" "), this), "status", 120, 1800, 2895, 375);
    // Word wrap lets a long swimmer name or summary break onto a second line instead of being cut
    // off.
    m_status->setWordWrap(true);
    auto *select = FormGeometry::named(new QPushButton(QStringLiteral("&Select Squad file"), this), "Command1", 840, 2280, 1935, 495);
    m_inactive = FormGeometry::named(new QCheckBox(QStringLiteral("Make swimmers all inactive"), this), "MakeInactive", 840,
                                     3120, 2415, 255);
    m_teams = FormGeometry::named(new QListWidget(this), "Teams", 3840, 240, 1935, 2595);
    m_import = FormGeometry::named(new QPushButton(QStringLiteral("&Import Squad"), this), "Import", 1320, 3840, 1935, 495);
    m_import->setEnabled(false);
    auto *close = FormGeometry::named(new QPushButton(QStringLiteral("Close"), this), "Closit", 3960, 3840, 1695, 495);
    WindowAction::on(select, this, GuardedSlot(QStringLiteral("choose the team file"), [this] { selectFile(); }));
    // Choosing a squad enables Import only if a file is already picked; selectFile makes the same
    // check the other way round.
    ListChoice::connect(m_teams, this,
                        GuardedSlot(QStringLiteral("choose the squad"), [this] { m_import->setEnabled(!m_path.isEmpty()); }));
    WindowAction::on(m_import, this, GuardedSlot(QStringLiteral("import the team file"), [this] { importSquad(); }));
    // Close is the only way out, so the dialog stays open for further imports.
    WindowAction::on(close, this, &QDialog::accept);

    // The squad list takes the room of a larger window; the buttons stay below.
    using Share = FormGrowth::Share;
    auto *growth = new FormGrowth(this);
    growth->follow(m_teams, Share{.growX = 1, .growY = 1});
    growth->follow(m_import, Share{.moveY = 1});
    growth->follow(close, Share{.moveX = 1, .moveY = 1});
}

void ImportTimes::setDB(Database &db)
{
    // Only a pointer is kept, so the database must outlive the dialog; showFor's local dialog is
    // gone before its caller's database is.
    m_db = &db;
    // Clearing first means a second call lists each squad once, not twice.
    m_teams->clear();
    // Each squad keeps its key: the swimmers go into the squad chosen, not
    // into the squad at that place of the list.
    const std::unique_ptr<Recordset> squads =
        db.openRecordset(QStringLiteral("SELECT SquadKey, SquadName FROM Squads ORDER BY SquadKey"), RecordsetType::Snapshot);
    for (; !squads->eof(); squads->moveNext()) {
        auto *item = new QListWidgetItem(squads->value("SquadName").toString(), m_teams);
        item->setData(Qt::UserRole, squads->wholeValue("SquadKey"));
    }
}

bool ImportTimes::showFor(QWidget *owner, Database &db, const RosterImports::Status &status)
{
    // Returns before any dialog is built; squadsDeclared has already told the user where squads
    // are made.
    if (!RosterImports::squadsDeclared(db))
        return false;
    ImportTimes dialog(owner);
    dialog.setDB(db);
    // Set after setDB; every later import also reports here when a sink was given.
    dialog.m_mainStatus = status;
    dialog.exec();
    return true;
}

void ImportTimes::selectFile()
{
    const QString path = Ui::instance().openFile(FileDialogRequest{
        .title = QString(), .filter = QStringLiteral("Team files|*.tea"),
        .initialFolder = Setupdata::recordedDataFolder(), .proposedName = QString()});
    // An empty path means the user cancelled; the earlier file and button state stay as they were.
    if (path.isEmpty())
        return;
    m_path = path;
    m_file->setText(path);
    m_teams->setEnabled(true);
    // A squad already highlighted enables Import at once; otherwise Import waits for a squad to be
    // chosen.
    m_import->setEnabled(m_teams->currentItem() != nullptr);
}

void ImportTimes::importSquad()
{
    const QListWidgetItem *squad = m_teams->currentItem();
    // This repeats the button's enabling rule, so the import never runs without both a file and a
    // squad.
    if (m_path.isEmpty() || !squad)
        return;
    WaitCursor wait;
    TeamFile::Options options;
    // Uses the key setDB stored on the row, not the row's place in the list.
    options.squadKey = KeptNumber::of(squad);
    options.makeInactive = m_inactive->isChecked();
    options.progress = [this](const QString &swimmer) {
        m_status->setText(swimmer);
        // repaint draws each name at once, because the event loop does not run again until
        // importFile returns.
        m_status->repaint();
        return true;
    };
    const ImportReport report = TeamFile::importFile(*m_db, m_path, options);
    // Each swimmer the file adds comes with a family of its own.
    const QString summary = QStringLiteral("%1 and %2 added, %3 stored")
                                .arg(ImportReport::counted(report.swimmersAdded, "swimmer", "swimmers"),
                                     ImportReport::counted(report.familiesAdded, "family", "families"),
                                     ImportReport::counted(report.swims, "time", "times"));
    // tell passes an empty text when nothing was stored, which clears both this label and the main
    // panel.
    RosterImports::tell(report, summary, [this](const QString &text) {
        m_status->setText(text);
        if (m_mainStatus)
            m_mainStatus(text);
    });
}

#include "moc_ImportTimes.cpp"
