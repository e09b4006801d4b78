/*
 * Builds the wizard's print step: an optional top message, page direction, four fee boxes, and the
 * printing options with the printer or web page output inside them. fillPrices loads the meet's
 * prices and remembers them so pricesTyped can tell whether the user changed any. takeFees hands
 * the typed texts to MeetPrices::take. print sets the message, direction, squads and relays on the
 * clsEntries, asks where output goes, then prints in long form or grid form and reports the
 * outcome. The clsPrinters object is made on the first print and kept for the life of the step.
 */
#include "entries/wizard/EntryPrintStep.h"

#include "entries/EntrySheets.h"
#include "entries/clsEntries.h"
#include "entries/windows/EntriesOutput.h"
#include "entries/wizard/WizardControls.h"
#include "entries/MeetPrices.h"
#include "foundation/Setupdata.h"
#include "foundation/SettingsWrites.h"
#include "foundation/clsPrinters.h"
#include "platform/Ui.h"
#include "meets/Meet.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

EntryPrintStep::EntryPrintStep(QWidget *parent)
    : QWidget(parent)
{
    m_ckMessage = WizardControls::named<QCheckBox>("ckMessage", QStringLiteral("Include message at top"));
    m_mesgText = new QPlainTextEdit;
    m_mesgText->setObjectName(QStringLiteral("mesgText"));
    // Hidden until "Include message at top" is checked, through the connection at the end of the
    // constructor.
    m_mesgText->setVisible(false);
    m_mesgText->setMaximumHeight(60);
    auto *direction = new QGroupBox(QStringLiteral("Page direction"));
    auto *directionRow = new QHBoxLayout(direction);
    m_portrait = WizardControls::named<QRadioButton>("Portrait", QStringLiteral("Portrait"), QStringLiteral("Narrow width"));
    m_landscape = WizardControls::named<QRadioButton>("Landscape", QStringLiteral("Landscape"), QStringLiteral("Wide width"));
    // Portrait is the default until setLandscape is called with the saved direction.
    m_portrait->setChecked(true);
    directionRow->addWidget(m_portrait);
    directionRow->addWidget(m_landscape);
    auto *left = new QVBoxLayout;
    left->addWidget(m_ckMessage);
    left->addWidget(m_mesgText);
    left->addWidget(direction);
    left->addWidget(buildPricesFrame());
    left->addStretch();
    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addWidget(buildPrintOptionsFrame());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(columns);
    m_lbFinished = WizardControls::named<QLabel>("lbFinished");
    m_lbFinished->setWordWrap(true);
    layout->addWidget(m_lbFinished);
    // The text box follows the check box both ways: unchecking hides it again, and print then
    // leaves out the message.
    connect(m_ckMessage, &QCheckBox::toggled, m_mesgText, &QWidget::setVisible);
}

// Defined here, where clsPrinters is a complete type, because the header only declares it and the
// unique_ptr member's destructor needs the full class.
EntryPrintStep::~EntryPrintStep() = default;

QWidget *EntryPrintStep::buildPricesFrame()
{
    auto *prices = new QGroupBox(QStringLiteral("Price of events"));
    auto *form = new QFormLayout(prices);
    // The second text is passed to WizardControls::textBox with the box, beside the row labels
    // added below.
    m_txSplashpr = WizardControls::textBox("txSplashpr", QStringLiteral("For each swim"));
    m_txDistpr = WizardControls::textBox("txDistpr", QStringLiteral("For each distance swim"));
    m_txSwimmerpr = WizardControls::textBox("txSwimmerpr", QStringLiteral("For each swimmer"));
    m_txrelaypr = WizardControls::textBox("txrelaypr", QStringLiteral("For each relay"));
    form->addRow(QStringLiteral("per splash"), m_txSplashpr);
    form->addRow(QStringLiteral("per distance event"), m_txDistpr);
    form->addRow(QStringLiteral("per swimmer"), m_txSwimmerpr);
    form->addRow(QStringLiteral("per relay"), m_txrelaypr);
    return prices;
}

QWidget *EntryPrintStep::buildPrintOptionsFrame()
{
    auto *options = new QGroupBox(QStringLiteral("Select a printing option"));
    auto *layout = new QVBoxLayout(options);
    m_longform = WizardControls::named<QRadioButton>("Longform", QStringLiteral("Print long form entry"),
                                                     QStringLiteral("All events name, no vertical alignment- by Squad"));
    m_noProofs = WizardControls::named<QRadioButton>("noProofs", QStringLiteral("Print entry without ID numbers"),
                                                     QStringLiteral("Omit USS or ID number"));
    m_idNumbers = WizardControls::named<QRadioButton>("IDnumbers", QStringLiteral("Print entry including ID numbers"));
    m_omitTimes = WizardControls::named<QRadioButton>("omitTimes", QStringLiteral("Print entry grid with times omitted"),
                                                      QStringLiteral("Used for coach checkoff and planning"));
    m_noPrint = WizardControls::named<QRadioButton>("noPrint", QStringLiteral("Do not print out entry"),
                                                    QStringLiteral("Quit without printing"));
    // "Do not print out entry" is the default, so a user who skips this step prints nothing.
    m_noPrint->setChecked(true);
    m_showproofs = WizardControls::named<QCheckBox>("showproofs", QStringLiteral("Show proofs of time"),
                                                    QStringLiteral("Show index of meet - append list of meets"));
    m_onePagePerAge = WizardControls::named<QCheckBox>("OnePagePerAge", QStringLiteral("One page per age group"),
                                                       QStringLiteral("Skip to a new page for each age group"));
    m_ckShowNames = WizardControls::named<QCheckBox>("ckShowNames", QStringLiteral("Show relay names"));
    // Relay names are shown unless the user turns them off; print passes this flag to both print
    // forms.
    m_ckShowNames->setChecked(true);
    for (QWidget *control : std::initializer_list<QWidget *>{m_longform, m_noProofs, m_idNumbers, m_omitTimes, m_noPrint,
                                                             m_showproofs, m_onePagePerAge, m_ckShowNames})
        layout->addWidget(control);
    auto *output = new QGroupBox(QStringLiteral("output"));
    auto *outputRow = new QHBoxLayout(output);
    m_toPrinter = WizardControls::named<QRadioButton>("toPrinter", QStringLiteral("printer"));
    m_toWebpage = WizardControls::named<QRadioButton>("toWebpage", QStringLiteral("web page"));
    // The printer is the default output, so refusesPageOfNothing only refuses after the user picks
    // the web page.
    m_toPrinter->setChecked(true);
    // The output frame sits inside the printing options: without groups of
    // their own, its chosen option would let a click uncheck the chosen
    // printing option, leaving none.
    WizardControls::optionGroup(options, {m_longform, m_noProofs, m_idNumbers, m_omitTimes, m_noPrint});
    WizardControls::optionGroup(output, {m_toPrinter, m_toWebpage});
    // Proofs are printed under the ID numbers: with no ID numbers to print
    // the box is off, as in Print > Meet entries, and never prints nothing
    // unsaid.
    m_showproofs->setEnabled(m_idNumbers->isChecked());
    connect(m_idNumbers, &QRadioButton::toggled, m_showproofs, &QWidget::setEnabled);
    outputRow->addWidget(m_toPrinter);
    outputRow->addWidget(m_toWebpage);
    // The output frame is added last, below the check boxes, inside the printing-options frame.
    layout->addWidget(output);
    layout->addStretch();
    return options;
}

void EntryPrintStep::setLandscape(bool landscape)
{
    (landscape ? m_landscape : m_portrait)->setChecked(true);
}

void EntryPrintStep::fillPrices(const Meet &meet)
{
    const MeetPrices::Typed texts = MeetPrices::of(meet).texts();
    m_txSplashpr->setText(texts.splash);
    m_txDistpr->setText(texts.distance);
    m_txSwimmerpr->setText(texts.swimmer);
    m_txrelaypr->setText(texts.relay);
    // Kept in box order, splash, distance, swimmer, relay, the same order pricesTyped and takeFees
    // use.
    m_filledPrices = {texts.splash, texts.distance, texts.swimmer, texts.relay};
}

bool EntryPrintStep::pricesTyped() const
{
    const QStringList shown{m_txSplashpr->text(), m_txDistpr->text(), m_txSwimmerpr->text(), m_txrelaypr->text()};
    // Before any fillPrices the list is empty, and nothing counts as typed. The texts are compared
    // exactly, so a box filled with 2.00 and retyped as 2 counts as typed.
    return !m_filledPrices.isEmpty() && shown != m_filledPrices;
}

bool EntryPrintStep::takeFees(clsEntries &entries, Meet &meet) const
{
    // The four texts go to MeetPrices::take in the order fillPrices used. An empty string back
    // means they were taken; anything else is the reason to show.
    const QString refusal =
        MeetPrices::take({m_txSplashpr->text(), m_txDistpr->text(), m_txSwimmerpr->text(), m_txrelaypr->text()}, entries, meet);
    if (!refusal.isEmpty()) {
        Ui::instance().message(refusal);
        return false;
    }
    // The name column width from the setup data is set only once the fees are accepted.
    entries.setNameColWidth(Setupdata().NameColumnWidth());
    return true;
}

bool EntryPrintStep::printsNothing() const { return m_noPrint->isChecked(); }

bool EntryPrintStep::refusesPageOfNothing() const
{
    // Only this pairing is refused. "Do not print out entry" with the printer output is allowed
    // and finishes without printing.
    if (!m_noPrint->isChecked() || !m_toWebpage->isChecked())
        return false;
    Ui::instance().message(QStringLiteral("No web page is written while \"Do not print out entry\" is chosen: choose how "
                                          "to print the entry for the web page, or choose \"printer\" to finish "
                                          "without printing."));
    return true;
}

bool EntryPrintStep::print(clsEntries &entries, RelayListing &relays, const QString &squads)
{
    // The message is handed over only while its box is checked.
    if (m_ckMessage->isChecked())
        entries.setPMessage(m_mesgText->toPlainText());
    const Setupdata setup;
    if (m_landscape->isChecked())
        entries.setLandscape();
    else
        entries.setPortrait();
    // The direction is saved before the output is chosen, so it is kept even when the choice is
    // cancelled and nothing prints.
    SettingsWrites::save([&] { setup.setLandscape(m_landscape->isChecked()); });
    entries.setSquads(squads);
    entries.sheets().setRelays(&relays);
    // Returning false here skips printing and the report. The caller gets the same false as for an
    // output that was not produced.
    if (!chooseEntriesOutput(entries.sheets(), m_toWebpage->isChecked()))
        return false;
    // A proofs box left checked from when ID numbers were chosen is disabled now and counts as
    // off.
    const bool proofs = m_showproofs->isEnabled() && m_showproofs->isChecked();
    // Both forms get the same printer and the same five flags. Only the long-form choice picks
    // printLongForm; every other choice prints the grid form.
    const bool printed =
        m_longform->isChecked()
            ? entries.printLongForm(pagePrinter(), m_idNumbers->isChecked(), m_omitTimes->isChecked(),
                                    proofs, m_onePagePerAge->isChecked(), m_ckShowNames->isChecked())
            : entries.printEntry(pagePrinter(), m_idNumbers->isChecked(), m_omitTimes->isChecked(),
                                 proofs, m_onePagePerAge->isChecked(), m_ckShowNames->isChecked());
    // Reported whether or not printing succeeded, so the sheets can say what was or was not
    // written.
    reportEntriesOutput(entries.sheets(), printed);
    return printed;
}

void EntryPrintStep::showFinished(const QString &text)
{
    // Holds the text the wizard gives it, which finished hands back unchanged.
    m_lbFinished->setText(text);
}

QString EntryPrintStep::finished() const { return m_lbFinished->text(); }

clsPrinters &EntryPrintStep::pagePrinter()
{
    // Made on first use and kept, so each later print in the step reuses the same printer object.
    if (!m_printer)
        m_printer = std::make_unique<clsPrinters>();
    return *m_printer;
}
