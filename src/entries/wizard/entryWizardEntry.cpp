// The entry wizard's work on the entry itself: building it, saving it and
// finalizing it into the entry files.
#include "entries/wizard/entryWizard.h"

#include "entries/MeetEntryFiles.h"
#include "entries/clsEntries.h"
#include "entries/wizard/EntryOptionsStep.h"
#include "entries/wizard/EntryPrintStep.h"
#include "entries/wizard/EntrySaveStep.h"
#include "entries/wizard/SwimmerEventsStep.h"
#include "foundation/Setupdata.h"
#include "foundation/SettingsWrites.h"
#include "foundation/file.h"
#include "meets/Meet.h"
#include "meets/MeetEntryFolder.h"
#include "platform/Ui.h"
#include "platform/WaitCursor.h"
#include "relays/RelayEntries.h"
#include "relays/RelayExport.h"
#include "roster/Squads.h"

#include <QDir>

namespace {

const char *const EntryCopyFolderKey = "EntryCopyFolder";

} // namespace

void entryWizard::keepPassFiles()
{
    if (m_db && m_meet && !m_meet->getPath().isEmpty())
        m_passFiles.keep(MeetEntryBuild::folderOf(*m_db, *m_meet));
}

bool entryWizard::buildFor(EntryWizardState::OptionsPass pass)
{
    MeetEntryOptions options;
    if (!m_optionsStep->readOptions(options))
        return false;
    if (m_meet->getPath().isEmpty()) {
        Ui::instance().message(QStringLiteral("The meet has no meet file: choose one with \"Select different meet\"."));
        return false;
    }
    options.replacePrevious = m_state.replacesPrevious();
    // Squads chosen or dropped since the build: the edits of steps 4 and 5
    // go into the squads' files first, and the build reads them back with
    // the squads new to the entry. A save that failed builds nothing.
    if (pass == EntryWizardState::OptionsPass::SaveThenBuild && !saveEntries())
        return false;
    buildEntries(m_state.startBuild(*m_db, *m_meet, *m_entries), options);
    m_state.built();
    m_optionsStep->showPrevious(m_state.previous(), m_state.previous() == EntryWizardState::Previous::Replace);
    return true;
}

void entryWizard::buildEntries(MeetEntryBuild &build, const MeetEntryOptions &options)
{
    build.setOptions(options);
    build.setProgress([this](const QString &text) { m_optionsStep->showStatus(text); });
    const std::vector<ChosenSquad> &chosen = m_state.chosenSquads();
    QStringList problems;
    {
        const WaitCursor wait;
        problems = build.buildEntries(chosen);
        // Relay candidates come from every chosen squad, read from its file or built.
        m_squads->clearSquads();
        for (const ChosenSquad &squad : chosen)
            m_squads->addToSquadList(squad.name);
        m_relays->setSquads(*m_squads);
        problems << readRelays();
    }
    m_eventsStep->setChosenSquads(chosen);
    if (!problems.isEmpty())
        Ui::instance().message(problems.join(u'\n'));
}

QString entryWizard::relaysFile() const { return MeetEntryBuild::folderOf(*m_db, *m_meet).relaysFile(); }

QStringList entryWizard::readRelays()
{
    file relays;
    relays.setFile(relaysFile());
    // The swimmers as the roster has them now decide who still fits a team.
    m_relays->setEntries(*m_entries);
    return m_relays->readRelays(relays);
}

bool entryWizard::saveEntries()
{
    MeetEntryBuild *build = m_state.entryBuild();
    if (!build)
        return true;
    keepPassFiles();
    QStringList failed;
    {
        const WaitCursor wait;
        failed = build->saveEntries();
        QString error;
        const MeetEntryFolder folder = MeetEntryBuild::folderOf(*m_db, *m_meet);
        const QString relays = folder.relaysFile();
        if (!m_relays->saveRelays(relays, &error, folder.meet()))
            failed << QStringLiteral("Could not write %1: %2").arg(QDir::toNativeSeparators(relays), error);
    }
    if (!failed.isEmpty())
        Ui::instance().message(failed.join(u'\n'));
    return failed.isEmpty();
}

void entryWizard::finishEntry()
{
    m_printStep->showFinished(QString());
    // Every file of one finalize (squad files, relays.ini, .sd3, .cl2, .Ent)
    // holds the roster as it is now, whoever changed it since the entry was read.
    if (m_saveStep->finalizes()) {
        QStringList changed = m_entries->followRosterNow();
        m_relays->setEntries(*m_entries);
        changed << m_relays->followRosterNow();
        if (!changed.isEmpty()) {
            // Step 4 lists the swimmers anew: one taken out is gone.
            m_eventsStep->setChosenSquads(m_state.chosenSquads());
            Ui::instance().message(QStringLiteral("The roster changed since this entry was read; the entry files hold it "
                                                  "as it is now:\n") + changed.join(u'\n'));
        }
    }
    // Step 6's choice settles the edits: saved, or left unsaved knowingly.
    // What it saved stands whichever way the wizard is left from here: a
    // pass put back now would leave the squad files and relays.ini older
    // than the exchange files just written.
    if (!m_saveStep->saves() || saveEntries()) {
        m_state.editsSaved();
        m_passFiles.forget();
    }
    if (!m_saveStep->finalizes())
        return;
    const ExportRelays relays = exportRelays(*m_relays);
    if (!mayFinalizeNobody(relays))
        return;
    MeetEntryFiles files(*m_db, *m_entries, *m_meet, relays);
    const bool replacingOthers = mayReplaceOthersFiles(files);
    bool written = false;
    {
        const WaitCursor wait;
        written = files.finalize(m_state.saveWithoutEvents(), replacingOthers);
    }
    if (!written) {
        Ui::instance().message(files.errors().join(u'\n'));
        return;
    }
    QString finished = QStringLiteral("Entry files written in %1: %2")
                           .arg(QDir::toNativeSeparators(m_meet->getPath()), files.written().join(QStringLiteral(", ")));
    if (const QStringList others = files.othersEntryFiles(); !others.isEmpty())
        finished += QStringLiteral("; left as they are, not this entry's: ") + others.join(QStringLiteral(", "));
    m_printStep->showFinished(finished);
    if (!files.notes().isEmpty())
        Ui::instance().message(QStringLiteral("The entry files are written; they could not hold everything as the roster "
                                              "and the settings have it:\n") + files.notes().join(u'\n'));
    offerToRemoveOtherEntryFiles(files);
    if (m_saveStep->copiesToFolder())
        copyEntryFiles(files);
}

// An entry of nobody finalized over the meet's entry files would leave meet
// software nothing of the entry sent before: asked first, No keeps them.
bool entryWizard::mayFinalizeNobody(const ExportRelays &relays) const
{
    if (m_entries->count() > 0 || maxRelayTeams(relays) > 0)
        return true;
    const QStringList finalized = MeetEntryFiles(*m_db, *m_entries, *m_meet, relays).ownEntryFiles();
    if (finalized.isEmpty())
        return true;
    return Ui::instance().question(
        QStringLiteral("This entry holds no swimmer and no relay team. Finalizing it replaces the entry files in %1 "
                       "(%2) with files that hold none. Replace them?")
            .arg(QDir::toNativeSeparators(m_meet->getPath()), finalized.join(QStringLiteral(", "))),
        QStringLiteral("Finalize and make meet entry files"), Ui::DefaultNo);
}

// Another meet's or club's files under the names meet software reads are
// replaced only when the user says so; No writes this entry's beside them.
bool entryWizard::mayReplaceOthersFiles(const MeetEntryFiles &files) const
{
    const QStringList others = files.othersInTheWay();
    if (others.isEmpty())
        return false;
    return Ui::instance().question(
        QStringLiteral("The folder %1 holds entry files of another entry under the names meet software reads:\n%2\n\n"
                       "Replace them with this entry's? No writes this entry's files beside them under names of "
                       "their own.")
            .arg(QDir::toNativeSeparators(m_meet->getPath()), others.join(QStringLiteral("\n"))),
        QStringLiteral("Finalize and make meet entry files"), Ui::DefaultNo);
}

// This club's files of an earlier finalize under other team initials or LSC would stand
// beside this entry's. Another club's are never offered: they are named.
void entryWizard::offerToRemoveOtherEntryFiles(const MeetEntryFiles &files)
{
    const QStringList others = files.otherEntryFiles();
    if (others.isEmpty())
        return;
    const QString question =
        QStringLiteral("The folder of this meet also holds entry files written under other team initials or another "
                       "LSC:\n%1\n\nThey are not this entry. Remove them?")
            .arg(others.join(QStringLiteral(", ")));
    if (!Ui::instance().question(question, QStringLiteral("Other entry files"), Ui::DefaultNo))
        return;
    const QStringList failed = files.removeFiles(others);
    if (!failed.isEmpty())
        Ui::instance().message(failed.join(u'\n'));
}

void entryWizard::copyEntryFiles(const MeetEntryFiles &files)
{
    const Setupdata setup;
    QString folder = setup.getPathProfile(QStringLiteral("Team"), QString::fromLatin1(EntryCopyFolderKey), QString());
    for (;;) {
        folder = Ui::instance().chooseFolder(QStringLiteral("Copy the entry files to"), folder);
        if (folder.isEmpty())
            return;
        SettingsWrites::save(
            [&] { setup.setEntryCopyFolder(folder); });
        const QString failure = files.copyTo(folder);
        if (failure.isEmpty()) {
            m_printStep->showFinished(m_printStep->finished() + QStringLiteral("; copied to ")
                                      + QDir::toNativeSeparators(folder));
            return;
        }
        if (!Ui::instance().question(failure + QStringLiteral("\n\nChoose another folder?"),
                                     QStringLiteral("Entry files not copied")))
            return;
    }
}
