/*
 * Output actions of the registration window all work through the recordset m_rows. Saving a squad
 * file reloads it with the chosen squad's swimmers. Printing squad sheets refills it sex by sex
 * through sexChosen, and printing one swimmer looks up the shown swimmer in it. The printed form
 * is built on first use and kept for the window's life. After a file or form is written, the shown
 * swimmer's last-registered box is reread from the Kids table and workKept is called, since that
 * box changed from stored data and not by typing.
 */
#include "registration/windows/UssRegister.h"

#include "foundation/DateText.h"
#include "foundation/FolderCopy.h"
#include "foundation/Setupdata.h"
#include "foundation/clsPrinters.h"
#include "platform/SaveTarget.h"
#include "platform/Ui.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "registration/RegistrationFile.h"
#include "registration/RegistrationForm.h"
#include "registration/RegistrationRows.h"

#include <QListWidget>
#include <QLineEdit>
#include <QRadioButton>

// What the window sends out: the squad's registration file, its copies and
// the printed forms, and the registration date they leave behind.

void UssRegister::saveRegistrationFile()
{
    const QListWidgetItem *squad = m_squadList->currentItem();
    // Without a database or a chosen squad nothing is written. The squad's text names the proposed
    // file: a squad shown as "Gold" proposes Gold.sd3 in the settings path.
    if (!m_db || !squad)
        return;
    Setupdata settings;
    const QString path = SaveTarget::chooseFile(
        {QString(), QStringLiteral("SDI v3 files|*.sd3"), settings.getPath(), squad->text() + QStringLiteral(".sd3")});
    // The file holds the swimmer shown as the boxes show him.
    if (path.isEmpty() || (m_kidKey != 0 && !leaveSwimmer()))
        return;
    // The rows are loaded after leaveSwimmer, so they hold what was just saved. They replace
    // whatever sex list m_rows held before.
    m_rows = RegistrationRows::squad(*m_db, chosenSquad());
    writeRegFile(path);
}

// Needs m_db and m_rows already set, as saveRegistrationFile leaves them. A failed write gives one
// message and keeps the window shown. A write that succeeds can still give up to three separate
// messages, then refreshes the date box and hides the window.
void UssRegister::writeRegFile(const QString &path)
{
    Setupdata settings;
    clsPrinters printer;
    RegistrationFile file(*m_db, settings, printer);
    const QString failure = file.writeRegFile(*m_rows, path);
    if (!failure.isEmpty()) {
        Ui::instance().message(QStringLiteral("Could not write the registration file ") + path + QStringLiteral(": ") + failure);
        return;
    }
    if (const QStringList none = file.counts().withoutBirthday; !none.isEmpty())
        Ui::instance().message(QStringLiteral("The registration file %1 is written, but no birthday is stored for %2: "
                                              "their records hold no birth date, which USA Swimming needs. Enter the "
                                              "birthdays and write the file again.")
                                   .arg(path, none.join(QStringLiteral("; "))));
    if (const QStringList names = file.counts().unwritableNames; !names.isEmpty())
        Ui::instance().message(QStringLiteral("The registration file %1 is written, but not every name in it is whole:\n%2")
                                   .arg(path, names.join(u'\n')));
    if (const QStringList changed = file.counts().changedFields; !changed.isEmpty())
        Ui::instance().message(QStringLiteral("The registration file %1 is written, but not every value in it is whole:\n%2")
                                   .arg(path, changed.join(u'\n')));
    readLastRegistered();
    hide();
}

void UssRegister::copyFiles()
{
    Setupdata settings;
    const QStringList files = Ui::instance().openFiles(
        {QStringLiteral("Select all squads to copy"), QStringLiteral("SDI v3 files|*.sd3"), settings.getPath(), QString()});
    if (files.isEmpty())
        return;
    const FolderCopy::Result result =
        FolderCopy::copyToChosenFolder(files, QStringLiteral("Copy registration files to"), settings.getPath());
    if (!result.failure.isEmpty())
        Ui::instance().message(QStringLiteral("Could not copy ") + result.failure);
}

// The same form is reused for every print until the window is destroyed.
RegistrationForm &UssRegister::form()
{
    if (!m_form)
        m_form = std::make_unique<RegistrationForm>();
    return *m_form;
}

void UssRegister::printSquadSheets()
{
    if (!m_squadList->currentItem())
        return;
    bool printed = false;
    // Checking each sex button and calling sexChosen refills m_rows with that sex's swimmers. The
    // window is left with m_msex checked and its list shown.
    for (QRadioButton *sex : {m_fsex, m_msex}) {
        sex->setChecked(true);
        sexChosen();
        // A list where bof and eof are both true has no rows and adds no page. If neither sex has
        // swimmers, endDoc is never called.
        if (!m_rows || (m_rows->bof() && m_rows->eof()))
            continue;
        for (m_rows->moveFirst(); !m_rows->eof(); m_rows->moveNext()) {
            form().swimmerForm(*m_rows);
            form().newPage();
            printed = true;
        }
    }
    if (printed)
        form().endDoc();
}

void UssRegister::printThisSwimmer()
{
    // saveSwimmer writes the boxes into the row first, so the form prints what the boxes show. If
    // the key is not found in m_rows, nothing is printed.
    if (!m_lsKids->currentItem() || m_kidKey == 0)
        return;
    saveSwimmer();
    if (!m_rows->findFirst(QStringLiteral("KidKey = ?"), {m_kidKey}))
        return;
    form().swimmerForm(*m_rows);
    form().endDoc();
    readLastRegistered();
}

void UssRegister::showLastRegistered(const QDate &registered)
{
    // An invalid or null date leaves the box empty rather than showing a malformed text.
    m_dateLastReg->setText(registered.isValid() ? DateText::format(registered, QStringLiteral("mm-dd-yyyy")) : QString());
}

// The file and the form register the swimmers they hold today: the box of
// the swimmer shown follows what is stored.
void UssRegister::readLastRegistered()
{
    if (!m_db || m_kidKey == 0)
        return;
    // Reads the table directly, not m_rows. A key no longer in Kids leaves the box and the work
    // state as they were.
    const auto row = m_db->openRecordset(QStringLiteral("SELECT Regdate FROM Kids WHERE KidKey = ?"), RecordsetType::Snapshot, {m_kidKey});
    if (row->eof())
        return;
    showLastRegistered(row->dateValue(0));
    workKept();
}

void UssRegister::printBlank(bool anonymous) { form().blankForm(anonymous); }
