// The entry wizard's work on the entry itself: building it, saving it,
// finalizing it into the entry files, and the fees and printing of step 7.
#include "entries/wizard/entryWizard.h"

#include "entries/EntrySheets.h"
#include "entries/MeetEntryFiles.h"
#include "entries/MeetPrices.h"
#include "entries/clsEntries.h"
#include "entries/windows/EntriesOutput.h"
#include "entries/wizard/SwimmerEventsStep.h"
#include "foundation/DateText.h"
#include "foundation/Numbers.h"
#include "foundation/Setupdata.h"
#include "foundation/SettingsWrites.h"
#include "foundation/clsPrinters.h"
#include "foundation/file.h"
#include "meets/Meet.h"
#include "platform/Ui.h"
#include "relays/RelayEntries.h"
#include "relays/RelayExport.h"
#include "roster/Squads.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

// A date typed in step 3. A plain number counts days from 30 December 1899,
// as the program always read it, so "0" takes every swim.
std::optional<QDate> wizardDateOf(const QString &text)
{
    const QString trimmed = text.trimmed();
    bool isNumber = false;
    const int days = trimmed.toInt(&isNumber);
    if (isNumber)
        return QDate(1899, 12, 30).addDays(days);
    return DateText::read(trimmed);
}

const char *const EntryCopyFolderKey = "EntryCopyFolder";

} // namespace

bool entryWizard::readOptions(MeetEntryOptions &options)
{
    const std::optional<QDate> since = wizardDateOf(m_txSinceDate->text());
    const std::optional<QDate> ageDate = wizardDateOf(m_txageDate->text());
    for (const auto &[date, box] : {std::pair{since, m_txSinceDate}, std::pair{ageDate, m_txageDate}})
        if (!date) {
            Ui::instance().message(QStringLiteral("\"%1\" is not a date. Type it as mm-dd-yyyy.").arg(box->text()));
            box->setFocus();
            return false;
        }
    if (m_meet->getPath().isEmpty()) {
        Ui::instance().message(QStringLiteral("The meet has no meet file: choose one with \"Select different meet\"."));
        return false;
    }
    options.allowNT = m_ckNoTime->isChecked();
    options.minageSenior = Numbers::integerValue(m_txMinage->text());
    options.convert = m_yesConv->isChecked();
    options.nonconforming = m_nonConform->isChecked();
    options.sinceDate = *since;
    options.ageDate = *ageDate;
    options.scratchAll = m_allScratched->isChecked();
    options.replacePrevious = m_replacePrev->isChecked();
    return true;
}

void entryWizard::buildEntries()
{
    m_chosenSquads.clear();
    for (int i = 0; i < m_sqdlist->count(); ++i)
        if (const QListWidgetItem *item = m_sqdlist->item(i); item->isSelected())
            m_chosenSquads.push_back({item->text(), item->data(Qt::UserRole).toInt()});
    m_build->setProgress([this](const QString &text) {
        m_lbStatus->setText(text);
        m_lbStatus->repaint();
    });
    QStringList problems;
    {
        const WaitCursor wait;
        problems = m_build->buildEntries(m_chosenSquads);
        // Relay candidates come from every chosen squad, read from its file or built.
        m_squads->clearSquads();
        for (const ChosenSquad &squad : m_chosenSquads)
            m_squads->addToSquadList(squad.name);
        m_relays->setSquads(*m_squads);
        problems << readRelays();
    }
    m_eventsStep->setChosenSquads(m_chosenSquads);
    if (!problems.isEmpty())
        Ui::instance().message(problems.join(u'\n'));
}

QString entryWizard::relaysFile() const { return m_meet->getPath() + QStringLiteral("relays.ini"); }

QStringList entryWizard::readRelays()
{
    file relays;
    relays.setFile(relaysFile());
    return m_relays->readRelays(relays);
}

void entryWizard::saveEntries()
{
    if (!m_build)
        return;
    QStringList failed;
    {
        const WaitCursor wait;
        failed = m_build->saveEntries();
        if (!m_relays->saveRelays(relaysFile()))
            failed << QStringLiteral("Could not write ") + QDir::toNativeSeparators(relaysFile());
    }
    if (!failed.isEmpty())
        Ui::instance().message(failed.join(u'\n'));
}

void entryWizard::finishEntry()
{
    m_lbFinished->clear();
    if (m_saveentry->isChecked() || m_finalize->isChecked())
        saveEntries();
    if (!m_finalize->isChecked())
        return;
    const ExportRelays relays = exportRelays(*m_relays);
    MeetEntryFiles files(*m_db, *m_entries, *m_meet, relays);
    bool written = false;
    {
        const WaitCursor wait;
        written = files.finalize(m_noEvents->isChecked());
    }
    if (!written) {
        Ui::instance().message(files.errors().join(u'\n'));
        return;
    }
    m_lbFinished->setText(QStringLiteral("Entry files written in %1: %2")
                              .arg(QDir::toNativeSeparators(m_meet->getPath()), files.written().join(QStringLiteral(", "))));
    offerToRemoveOtherEntryFiles(files);
    if (m_diskette->isChecked())
        copyEntryFiles(files);
}

// Files of an earlier finalize under other team initials or LSC would stand
// beside this entry's, and meet billing reads the .Ent by the initials.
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
            [&] { setup.putPathProfile(QStringLiteral("Team"), QString::fromLatin1(EntryCopyFolderKey), folder); });
        const QString failure = files.copyTo(folder);
        if (failure.isEmpty()) {
            m_lbFinished->setText(m_lbFinished->text() + QStringLiteral("; copied to ") + QDir::toNativeSeparators(folder));
            return;
        }
        if (!Ui::instance().question(failure + QStringLiteral("\n\nChoose another folder?"),
                                     QStringLiteral("Entry files not copied")))
            return;
    }
}

void entryWizard::fillPrices()
{
    const MeetPrices::Typed texts = MeetPrices::of(*m_meet).texts();
    m_txSplashpr->setText(texts.splash);
    m_txDistpr->setText(texts.distance);
    m_txSwimmerpr->setText(texts.swimmer);
    m_txrelaypr->setText(texts.relay);
}

bool entryWizard::takeFees()
{
    const QString refusal =
        MeetPrices::take({m_txSplashpr->text(), m_txDistpr->text(), m_txSwimmerpr->text(), m_txrelaypr->text()}, *m_entries, *m_meet);
    if (!refusal.isEmpty()) {
        Ui::instance().message(refusal);
        return false;
    }
    m_entries->setNameColWidth(Setupdata().NameColumnWidth());
    return true;
}

void entryWizard::leavePrintStep()
{
    if (!takeFees())
        return;
    if (!m_noPrint->isChecked() && !printEntry())
        return;
    accept();
}

bool entryWizard::printEntry()
{
    if (m_ckMessage->isChecked())
        m_entries->setPMessage(m_mesgText->toPlainText());
    const Setupdata setup;
    if (m_landscape->isChecked())
        m_entries->setLandscape();
    else
        m_entries->setPortrait();
    SettingsWrites::save([&] { setup.setLandscape(m_landscape->isChecked()); });
    QStringList squads;
    for (const ChosenSquad &squad : m_chosenSquads)
        squads << squad.name;
    m_entries->setSquads(squads.join(QStringLiteral(", ")));
    m_entries->sheets().setRelays(m_relays.get());
    if (!chooseEntriesOutput(m_entries->sheets(), m_toWebpage->isChecked()))
        return false;
    const bool printed =
        m_longform->isChecked()
            ? m_entries->printLongForm(pagePrinter(), m_idNumbers->isChecked(), m_omitTimes->isChecked(),
                                       m_showproofs->isChecked(), m_onePagePerAge->isChecked(), m_ckShowNames->isChecked())
            : m_entries->printEntry(pagePrinter(), m_idNumbers->isChecked(), m_omitTimes->isChecked(),
                                    m_showproofs->isChecked(), m_onePagePerAge->isChecked(), m_ckShowNames->isChecked());
    reportEntriesOutput(m_entries->sheets(), printed);
    return printed;
}

clsPrinters &entryWizard::pagePrinter()
{
    if (!m_printer)
        m_printer = std::make_unique<clsPrinters>();
    return *m_printer;
}
