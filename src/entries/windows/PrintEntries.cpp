/*
 * Builds the print meet entries dialog and runs a printing. setDB makes the entries object and
 * lists the squads whose entry files are in the meet folder; setMeet binds the meet change and
 * fills the price boxes from the meet, remembering them as stored. print checks for chosen squads,
 * writes the typed prices into the meet through the meet change, sets orientation and name column
 * width, reads relays and the chosen squads' files, shows any problems, then prints the ID list
 * or, after the output choice, the chosen form. ownWork compares typed and stored prices.
 */
#include "entries/windows/PrintEntries.h"

#include "entries/windows/EntriesOutput.h"
#include "entries/EntrySheets.h"
#include "entries/MeetPrices.h"
#include "entries/RelayListing.h"
#include "entries/MeetEntryBuild.h"
#include "entries/SquadEntryFile.h"
#include "entries/clsEntries.h"
#include "foundation/ClubIdentity.h"
#include "foundation/Setupdata.h"
#include "foundation/clsPrinters.h"
#include "foundation/file.h"
#include "meets/Meet.h"
#include "meets/MeetEntryFolder.h"
#include "meets/windows/MeetChange.h"
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/windows/ListChoice.h"
#include "roster/Squads.h"
#include "platform/windows/WindowAction.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

namespace {

QLineEdit *printEntriesPriceBox(QFormLayout *form, const char *name, const QString &label, const QString &tip)
{
    // The object name and tip go with each box, and the label becomes its row in the form.
    auto *box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(tip);
    form->addRow(label, box);
    return box;
}

} // namespace

PrintEntries::PrintEntries(QWidget *parent) : UnsavedWork(parent)
{
    setWindowTitle(QStringLiteral("Print meet entries"));
    setObjectName(QStringLiteral("PrintEntries"));

    m_squads = new QListWidget;
    m_squads->setObjectName(QStringLiteral("lstSquads"));
    // Sorted, so the squads show by name whatever order squadFilesOf gives them in.
    m_squads->setSortingEnabled(true);
    // Several squads can be chosen at once, each click toggling one.
    m_squads->setSelectionMode(QAbstractItemView::MultiSelection);
    auto *squadBox = new QVBoxLayout;
    squadBox->addWidget(new QLabel(QStringLiteral("Select squads to print")));
    squadBox->addWidget(m_squads);

    auto *prices = new QGroupBox(QStringLiteral("Price of events"));
    auto *form = new QFormLayout(prices);
    m_splash = printEntriesPriceBox(form, "txSplash", QStringLiteral("per splash"), QStringLiteral("For each swim"));
    m_distance = printEntriesPriceBox(form, "txDistance", QStringLiteral("per distance event"),
                                      QStringLiteral("For each distance swim"));
    m_swimmer = printEntriesPriceBox(form, "txSwimmer", QStringLiteral("per swimmer"), QStringLiteral("For each swimmer"));
    m_relay = printEntriesPriceBox(form, "txRelay", QStringLiteral("per relay"), QStringLiteral("For each relay"));
    squadBox->addWidget(prices);

    auto *optionFrame = new QGroupBox(QStringLiteral("Select a printing option"));
    auto *optionBox = new QVBoxLayout(optionFrame);
    m_options = new QButtonGroup(this);
    // Each button's id is its Option value, so checkedId in print gives the Option chosen.
    const struct { Option id; const char *name; const char *caption; const char *tip; } options[] = {
        {LongForm, "opLongForm", "Print long form entry", "All events name, no vertical alignment- by Squad"},
        {WithoutIds, "opWithoutIds", "Print entry without ID numbers", "Omit USS or ID number"},
        {WithIds, "opWithIds", "Print entry including ID numbers", ""},
        {TimesOmitted, "opTimesOmitted", "Print entry grid with times omitted", "Used for coach checkoff and planning"},
        {IdList, "opIdList", "Print list of swimmers and ID numbers", ""},
    };
    for (const auto &o : options) {
        auto *button = new QRadioButton(QString::fromLatin1(o.caption));
        button->setObjectName(QString::fromLatin1(o.name));
        button->setToolTip(QString::fromLatin1(o.tip));
        m_options->addButton(button, o.id);
        optionBox->addWidget(button);
    }
    // Printing without ID numbers is the choice the dialog opens with.
    m_options->button(WithoutIds)->setChecked(true);

    m_proofs = new QCheckBox(QStringLiteral("Show proofs of time"));
    m_proofs->setObjectName(QStringLiteral("chkProofs"));
    m_proofs->setToolTip(QStringLiteral("Show index of meet - append list of meets"));
    // Off until "Print entry including ID numbers" is chosen; the toggled connection below
    // switches it.
    m_proofs->setEnabled(false);
    m_pagePerGroup = new QCheckBox(QStringLiteral("One page per age group"));
    m_pagePerGroup->setObjectName(QStringLiteral("chkPagePerGroup"));
    m_pagePerGroup->setToolTip(QStringLiteral("Skip to a new page for each age group"));
    m_relayNames = new QCheckBox(QStringLiteral("Show relay names"));
    m_relayNames->setObjectName(QStringLiteral("chkRelayNames"));
    m_relayNames->setToolTip(QStringLiteral("Show relay names on entry sheet"));
    m_relayNames->setChecked(true);
    // The printout's options, not the meet's.
    for (QWidget *option : std::initializer_list<QWidget *>{m_proofs, m_pagePerGroup, m_relayNames})
        holdsNoWork(*option);
    optionBox->addWidget(m_proofs);
    optionBox->addWidget(m_pagePerGroup);
    optionBox->addWidget(m_relayNames);

    auto *output = new QGroupBox(QStringLiteral("output"));
    auto *outputBox = new QHBoxLayout(output);
    m_toPrinter = new QRadioButton(QStringLiteral("printer"));
    m_toPrinter->setObjectName(QStringLiteral("opPrinter"));
    m_toPrinter->setChecked(true);
    m_toWebPage = new QRadioButton(QStringLiteral("web page"));
    m_toWebPage->setObjectName(QStringLiteral("opWebPage"));
    outputBox->addWidget(m_toPrinter);
    outputBox->addWidget(m_toWebPage);
    optionBox->addWidget(output);
    // A taller window lengthens the squad list, not the output choice.
    optionBox->addStretch();

    m_print = new QPushButton(QStringLiteral("&Print"));
    m_print->setObjectName(QStringLiteral("cmdPrint"));
    // The first squad chosen enables Print and nothing disables it again, so print checks the
    // selection itself.
    m_print->setEnabled(false);
    auto *close = new QPushButton(QStringLiteral("Close"));
    close->setObjectName(QStringLiteral("cmdClose"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_print);
    buttons->addWidget(close);

    auto *columns = new QHBoxLayout;
    columns->addLayout(squadBox);
    columns->addWidget(optionFrame);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);

    ListChoice::connect(m_squads, this, GuardedSlot(QStringLiteral("choose the squad"), [this] { m_print->setEnabled(true); }));
    // Proofs are printed under the ID numbers: without them the box is off.
    connect(m_options->button(WithIds), &QRadioButton::toggled, this,
            GuardedSlot(QStringLiteral("choose the printout"), [this](bool on) { m_proofs->setEnabled(on); }));
    WindowAction::on(m_print, this, GuardedSlot(QStringLiteral("print the entry"), [this] { print(); }));
    closesAsking(close);
}

PrintEntries::~PrintEntries() = default;

void PrintEntries::setDB(Database &db)
{
    m_db = &db;
    // A fresh entries object per database, bound to it before the squad list is filled.
    m_entries = std::make_unique<clsEntries>();
    m_entries->setDB(db);
    fillSquads();
}

void PrintEntries::setMeet(MeetChange &change)
{
    m_meetChange = &change;
    m_meet = &change.meet();
    // m_meet is set before fillPrices, which reads the prices from it.
    fillPrices();
}

void PrintEntries::setMeet(Meet &meet)
{
    // The dialog keeps its own meet change, so takePrices always has one to go through; the meet
    // must outlive the dialog.
    m_ownMeetChange = std::make_unique<MeetChange>(meet);
    setMeet(*m_ownMeetChange);
}

QString PrintEntries::meetFolder() const
{
    file meetFile;
    meetFile.setFile(Setupdata().getMeetFile());
    // An empty folder is read by fillSquads and readRelays as no meet folder at all.
    return meetFile.pathName();
}

// The folder of the settings' meet file, as this club's entry in that meet
// sees it.
MeetEntryFolder PrintEntries::entryFolder() const
{
    const QString meetFile = Setupdata().getMeetFile();
    // Without a database the club identity is empty text.
    return MeetEntryFolder(meetFolder(), EntryFileOwner::ofMeetFile(meetFile, m_db ? ClubIdentity::of(*m_db) : QString()));
}

void PrintEntries::fillSquads()
{
    m_squads->clear();
    // With no meet folder or no database the list stays empty, and Print stays disabled.
    if (meetFolder().isEmpty() || !m_db)
        return;
    Squads squads;
    squads.setDB(*m_db);
    // Only the meet's own files of squads there are: relays.ini and another
    // meet's or club's files stay out.
    for (const MeetEntryBuild::SquadFile &found : MeetEntryBuild::squadFilesOf(entryFolder(), m_db)) {
        if (!squads.isSquad(found.squad))
            continue;
        auto *item = new QListWidgetItem(found.squad, m_squads);
        // The full path is kept with the item, so readSquads opens the file without rebuilding its
        // name.
        item->setData(Qt::UserRole, found.path);
    }
}

void PrintEntries::fillPrices()
{
    const MeetPrices::Typed texts = MeetPrices::of(*m_meet).texts();
    m_splash->setText(texts.splash);
    m_distance->setText(texts.distance);
    m_swimmer->setText(texts.swimmer);
    m_relay->setText(texts.relay);
    // Stored and shown are the same texts now, so a freshly filled dialog holds no unsaved work.
    m_storedPrices = typedPrices();
    workKept();
}

QStringList PrintEntries::typedPrices() const
{
    return {m_splash->text(), m_distance->text(), m_swimmer->text(), m_relay->text()};
}

QString PrintEntries::ownWork() const
{
    // Compared as text: a different text for the same amount still counts as unsaved work.
    if (typedPrices() == m_storedPrices)
        return {};
    return QStringLiteral("The prices typed in Print meet entries have not been saved.\rClose the window and drop them?");
}

bool PrintEntries::takePrices()
{
    QString refusal;
    // The prices go into the meet only through changePart; the refusal text is carried out of the
    // lambda to decide what follows.
    m_meetChange->changePart(this, [&](Meet &meet) {
        refusal = MeetPrices::take({m_splash->text(), m_distance->text(), m_swimmer->text(), m_relay->text()}, *m_entries, meet);
    });
    if (!refusal.isEmpty())
        Ui::instance().message(refusal);
    else {
        // Only accepted prices become the stored ones, so refused prices still count as unsaved
        // work on the way out.
        m_storedPrices = typedPrices();
        workKept();
    }
    return refusal.isEmpty();
}

QStringList PrintEntries::readRelays()
{
    // Without relay teams set there is nothing to load and no team is reported left out.
    if (!m_relays)
        return {};
    // No meet folder: no relays.ini to read, so no teams.
    const QString folder = meetFolder();
    const QStringList leftOut = m_relays->loadRelays(
        *m_meet, folder.isEmpty() || !m_db ? QString() : entryFolder().relaysFile());
    // The sheets are given the relays at every print, after they are read afresh.
    m_entries->sheets().setRelays(m_relays);
    return leftOut;
}

QString PrintEntries::readSquads()
{
    // Cleared first, so a second print does not add its squads to the entries of the one before.
    m_entries->clear();
    QStringList names;
    for (int i = 0; i < m_squads->count(); ++i) {
        const QListWidgetItem *item = m_squads->item(i);
        if (!item->isSelected())
            continue;
        names << item->text();
        file squadFile;
        squadFile.setFile(item->data(Qt::UserRole).toString());
        m_entries->readEntry(squadFile);
    }
    // The names come in list order: two chosen squads A and B give "A, B".
    return names.join(QStringLiteral(", "));
}

void PrintEntries::print()
{
    // setDB and setMeet must have been called; without them Print does nothing.
    if (!m_entries || !m_meet)
        return;
    // A list's current item is no choice: with no squad chosen there is
    // nothing to print, and no page of empty heads is written.
    if (m_squads->selectedItems().isEmpty()) {
        Ui::instance().message(QStringLiteral("Choose the squads to print."));
        return;
    }
    // The prices are taken before any file is read, so refused prices stop the print with nothing
    // read.
    if (!takePrices())
        return;
    const Setupdata setup;
    if (setup.Landscape())
        m_entries->setLandscape();
    else
        m_entries->setPortrait();
    const QStringList relaysLeftOut = readRelays();
    m_entries->setNameColWidth(setup.NameColumnWidth());
    m_entries->setMeet(*m_meet);
    m_entries->setSquads(readSquads());
    // Problems from the squad files and the relay teams left out show in one message, one per
    // line, and the printing goes on.
    const QStringList problems = m_entries->takeProblems() + relaysLeftOut;
    if (!problems.isEmpty())
        Ui::instance().message(problems.join('\n'));
    // The printer is made once and kept for later prints.
    if (!m_printer)
        m_printer = std::make_unique<clsPrinters>();
    const int option = m_options->checkedId();
    // The ID list is for paper only.
    if (option == IdList) {
        // This returns before the output choice and the report, so the web page option plays no
        // part in an ID list.
        m_entries->sheets().printUSSNumberList(*m_printer);
        return;
    }
    // A cancelled choice or a page that cannot be opened ends here; the failure has already been
    // told.
    if (!chooseEntriesOutput(m_entries->sheets(), m_toWebPage->isChecked()))
        return;
    // A tick left in the box counts only while the box is enabled, that is while ID numbers are
    // chosen.
    const bool proofs = m_proofs->isEnabled() && m_proofs->isChecked();
    // The long form gets false for both ID numbers and omitted times; the other forms pass WithIds
    // and TimesOmitted as those two flags, so WithoutIds gives false and false.
    const bool ok = option == LongForm
                        ? m_entries->printLongForm(*m_printer, false, false, proofs, m_pagePerGroup->isChecked(),
                                                   m_relayNames->isChecked())
                        : m_entries->printEntry(*m_printer, option == WithIds, option == TimesOmitted, proofs,
                                                m_pagePerGroup->isChecked(), m_relayNames->isChecked());
    // The report shows the sheets' last error on failure, or the web page's path when one was
    // saved.
    reportEntriesOutput(m_entries->sheets(), ok);
}

#include "moc_PrintEntries.cpp"
