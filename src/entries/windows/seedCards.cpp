/*
 * A dialog that prints seed-card labels for one squad whose entry file for the current meet lies
 * in that meet's folder. setDB and setMeet may come in either order, and the one that completes
 * the pair fills the squad list and sets m_ready. Print asks for a squad when the list was filled
 * but nothing is chosen. Otherwise it reads the chosen file into a fresh clsEntries, prints its
 * labels with or without event numbers and times, and closes the window.
 */
#include "entries/windows/seedCards.h"

#include "entries/MeetEntryBuild.h"
#include "entries/SquadEntryFile.h"
#include "entries/clsEntries.h"
#include "foundation/file.h"
#include "meets/Meet.h"
#include "meets/MeetEntryFolder.h"
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/WaitCursor.h"
#include "roster/Squads.h"
#include "platform/windows/WindowAction.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace {
// Each refusal says what to do next.
const QString SeedCardsNoMeet = QStringLiteral("No meet selected: open one with File > Open meet, then print its seed cards.");
}

seedCards::seedCards(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Print seed cards"));
    setObjectName(QStringLiteral("seedCards"));

    m_squads = new QListWidget;
    m_squads->setObjectName(QStringLiteral("lstSquads"));
    // Single selection, because print reads only the first selected item.
    m_squads->setSelectionMode(QAbstractItemView::SingleSelection);
    m_omitEvents = new QCheckBox(QStringLiteral("omit event numbers and times"));
    m_omitEvents->setObjectName(QStringLiteral("chkOmitEvents"));

    auto *printButton = new QPushButton(QStringLiteral("&Print"));
    printButton->setObjectName(QStringLiteral("cmdPrint"));
    auto *cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(printButton);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_squads);
    layout->addWidget(m_omitEvents);
    layout->addLayout(buttons);

    WindowAction::on(printButton, this, GuardedSlot(QStringLiteral("print the seed cards"), [this] {
                // Without a squad there is no card: the window stays for the choice.
                if (m_ready && m_squads->selectedItems().isEmpty()) {
                    Ui::instance().message(QStringLiteral("Choose the squad whose seed cards to print."));
                    return;
                }
                // A failed printout keeps the window, for another try or Cancel.
                print();
                accept();
            }));
    // Esc rejects a dialog as Cancel does.
    WindowAction::on(cancel, this, &QDialog::reject);
}

void seedCards::setDB(Database &db)
{
    // The list is filled only once both the database and the meet are set; setting either again
    // refills it.
    m_db = &db;
    if (m_meet)
        fillSquads();
}

void seedCards::setMeet(const Meet &meet)
{
    m_meet = &meet;
    if (m_db)
        fillSquads();
}

void seedCards::fillSquads()
{
    m_squads->clear();
    // m_ready is cleared first, so every early return below leaves it false.
    m_ready = false;
    if (m_meet->getPath().isEmpty()) {
        Ui::instance().message(SeedCardsNoMeet);
        return;
    }
    WaitCursor busy;
    // The squads in table order, each with the meet's own file of it.
    const MeetEntryFolder folder = MeetEntryBuild::folderOf(*m_db, *m_meet);
    // Every path handed out so far is passed to SquadEntryFile::fileOf for each later squad.
    QStringList taken;
    Squads squads;
    squads.setDB(*m_db);
    squads.buildTable(*m_db);
    for (squads.MoveFirst(); !squads.endFile(); squads.moveNext()) {
        const QString path = SquadEntryFile::fileOf(folder, squads.squadkey(), squads.SquadName(), taken);
        taken << path;
        // A path outside this meet's own files is skipped, but it stays in taken.
        if (!folder.isOwn(path))
            continue;
        auto *item = new QListWidgetItem(squads.SquadName(), m_squads);
        // The full file path rides on the item, and print reads it back from the same role.
        item->setData(Qt::UserRole, path);
    }
    if (m_squads->count() == 0) {
        Ui::instance().message(QStringLiteral("No squad has a saved entry in this meet's folder: there are no seed cards to "
                                              "print. Enter the team with Meets > Enter team in meet and save its entry, "
                                              "then print its seed cards."));
        return;
    }
    // This is reached only when at least one squad was listed.
    m_ready = true;
}

void seedCards::print()
{
    // The window may be used before both setters have run.
    if (!m_db || !m_meet)
        return;
    if (m_meet->getPath().isEmpty()) {
        Ui::instance().message(SeedCardsNoMeet);
        return;
    }
    // A fresh clsEntries for each print, so nothing from an earlier print carries over.
    clsEntries entries;
    entries.setMeet(*m_meet);
    entries.setDB(*m_db);
    WaitCursor busy;
    const QList<QListWidgetItem *> chosen = m_squads->selectedItems();
    // With no squad chosen nothing is read, and printLabels runs on the empty entries.
    if (!chosen.isEmpty()) {
        file squadFile;
        squadFile.setFile(chosen.first()->data(Qt::UserRole).toString());
        entries.readEntry(squadFile);
        const QStringList problems = entries.takeProblems();
        // All reading problems are joined into one message, shown before printing.
        if (!problems.isEmpty())
            Ui::instance().message(problems.join('\n'));
    }
    // A ticked box means omit, so the argument is its negation.
    entries.printLabels(!m_omitEvents->isChecked());
}

#include "moc_seedCards.cpp"
