#include "entries/wizard/entryWizard.h"

#include "entries/SquadEntryFile.h"
#include "entries/clsEntries.h"
#include "entries/windows/EditConversions.h"
#include "entries/wizard/RelayStep.h"
#include "entries/wizard/SwimmerEventsStep.h"
#include "foundation/DateText.h"
#include "foundation/Numbers.h"
#include "foundation/Setupdata.h"
#include "foundation/SettingsWrites.h"
#include "foundation/clsPrinters.h"
#include "meets/Meet.h"
#include "platform/Ui.h"
#include "platform/windows/ListChoice.h"
#include "relays/RelayEntries.h"
#include "roster/Squads.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <exception>

namespace {

template <typename Control>
Control *wizardControl(const char *name, const QString &caption = QString(), const QString &tip = QString())
{
    auto *control = new Control(caption);
    control->setObjectName(QString::fromLatin1(name));
    if (!tip.isEmpty())
        control->setToolTip(tip);
    return control;
}

QLineEdit *wizardTextBox(const char *name, const QString &tip = QString())
{
    auto *box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(tip);
    return box;
}

// Options of which exactly one is chosen.
void wizardOptionGroup(QObject *owner, std::initializer_list<QRadioButton *> options)
{
    auto *group = new QButtonGroup(owner);
    for (QRadioButton *option : options)
        group->addButton(option);
}

} // namespace

entryWizard::entryWizard(QWidget *parent)
    : QDialog(parent), m_squads(std::make_unique<Squads>()), m_relays(std::make_unique<RelayEntries>())
{
    setObjectName(QStringLiteral("entryWizard"));
    setWindowTitle(QStringLiteral("Meet Entry Wizard"));
    m_frames = new QStackedWidget;
    buildMeetStep();
    buildSquadStep();
    buildOptionsStep();
    buildEventsSteps();
    buildSaveStep();
    buildPrintStep();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_frames);
    buildButtons();
    connectControls();
}

entryWizard::~entryWizard() = default;

QGroupBox *entryWizard::frame(int step, const QString &heading)
{
    auto *box = new QGroupBox(QStringLiteral("Step %1").arg(step));
    box->setObjectName(QStringLiteral("Step%1").arg(step));
    auto *layout = new QVBoxLayout(box);
    auto *label = new QLabel(heading);
    label->setObjectName(QStringLiteral("lbHeading%1").arg(step));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setWordWrap(true);
    layout->addWidget(label);
    m_frames->addWidget(box);
    m_steps.push_back(box);
    return box;
}

void entryWizard::buildMeetStep()
{
    QGroupBox *box = frame(MeetStep, QStringLiteral("Do you want to enter swimmers in the following meet?"));
    m_meetName = wizardControl<QLabel>("lbMeetName");
    QFont bold = m_meetName->font();
    bold.setBold(true);
    m_meetName->setFont(bold);
    m_meetDate = wizardControl<QLabel>("lbMeetDate");
    m_location = wizardControl<QLabel>("lbLocation");
    m_selNewMeet = wizardControl<QPushButton>("SelNewMeet", QStringLiteral("&Select different meet"));
    auto *layout = static_cast<QVBoxLayout *>(box->layout());
    layout->addWidget(m_meetName);
    layout->addWidget(m_meetDate);
    layout->addWidget(m_location);
    layout->addStretch();
    auto *row = new QHBoxLayout;
    row->addWidget(m_selNewMeet);
    row->addStretch();
    layout->addLayout(row);
}

void entryWizard::buildSquadStep()
{
    QGroupBox *box = frame(SquadStep, QStringLiteral("Select squads  to enter in the meet"));
    m_sqdlist = new QListWidget;
    m_sqdlist->setObjectName(QStringLiteral("sqdlist"));
    m_sqdlist->setSelectionMode(QAbstractItemView::MultiSelection);
    m_allSquads = wizardControl<QCheckBox>("allSquads", QStringLiteral("Select all squads"));
    box->layout()->addWidget(m_sqdlist);
    box->layout()->addWidget(m_allSquads);
}

void entryWizard::buildOptionsStep()
{
    QGroupBox *box = frame(OptionsStep, QStringLiteral("Select ages to enter in meet"));
    auto *texts = new QFormLayout;
    m_txMinage = wizardTextBox("txMinage");
    m_txageDate = wizardTextBox("txageDate");
    m_txSinceDate = wizardTextBox("txSinceDate");
    m_txSinceDate->setText(QStringLiteral("0"));
    texts->addRow(QStringLiteral("Minimum age for Senior events"), m_txMinage);
    texts->addRow(QStringLiteral("Calculate ages from this date"), m_txageDate);
    texts->addRow(QStringLiteral("Use times achieved since"), m_txSinceDate);
    auto *columns = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addLayout(texts);
    left->addWidget(buildOptionChecks());
    left->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(buildConversionFrame());
    right->addWidget(buildPreviousFrame());
    right->addStretch();
    columns->addLayout(left);
    columns->addLayout(right);
    auto *layout = static_cast<QVBoxLayout *>(box->layout());
    layout->addLayout(columns);
    m_lbStatus = wizardControl<QLabel>("lbStatus");
    layout->addWidget(m_lbStatus);
}

QWidget *entryWizard::buildOptionChecks()
{
    auto *checks = new QWidget;
    auto *layout = new QVBoxLayout(checks);
    layout->setContentsMargins(0, 0, 0, 0);
    m_ckNoTime = wizardControl<QCheckBox>("ckNoTime", QStringLiteral("Allow No Time (NT) entries"));
    m_ckOvercut = wizardControl<QCheckBox>("ckOvercut", QStringLiteral("Enter over cut swimmers at cutoff time"));
    m_allScratched = wizardControl<QCheckBox>("allScratched", QStringLiteral("Start with all entries scratched"),
                                              QStringLiteral("You then unscratch those you want to actually enter"));
    layout->addWidget(m_ckNoTime);
    layout->addWidget(m_ckOvercut);
    layout->addWidget(m_allScratched);
    return checks;
}

QWidget *entryWizard::buildConversionFrame()
{
    auto *box = new QGroupBox(QStringLiteral("Convert  times"));
    auto *layout = new QVBoxLayout(box);
    m_noConv = wizardControl<QRadioButton>("noConv", QStringLiteral("No conversion"),
                                           QStringLiteral("Do not allow conversion or times form other courses"));
    m_yesConv = wizardControl<QRadioButton>("yesConv", QStringLiteral("Convert from other courses"),
                                            QStringLiteral("Use conversion table to convert times from other courses to this course"));
    m_nonConform = wizardControl<QRadioButton>("nonConform", QStringLiteral("Allow nonconforming times"),
                                               QStringLiteral("Entries use times from other course unconverted"));
    m_showConvFactors = wizardControl<QPushButton>("showConvFactors", QStringLiteral("Con&v factors..."),
                                                   QStringLiteral("Display and edit conversion factor table"));
    m_noConv->setChecked(true);
    layout->addWidget(m_noConv);
    layout->addWidget(m_yesConv);
    layout->addWidget(m_nonConform);
    layout->addWidget(m_showConvFactors);
    return box;
}

QWidget *entryWizard::buildPreviousFrame()
{
    auto *box = new QGroupBox(QStringLiteral("Previous entry"));
    auto *layout = new QVBoxLayout(box);
    m_editPrev = wizardControl<QRadioButton>("editPrev", QStringLiteral("Edit previous entry"));
    m_replacePrev = wizardControl<QRadioButton>("replacePrev", QStringLiteral("Replace previous entry"));
    m_editPrev->setChecked(true);
    layout->addWidget(m_editPrev);
    layout->addWidget(m_replacePrev);
    return box;
}

void entryWizard::buildEventsSteps()
{
    m_eventsStep = new SwimmerEventsStep;
    frame(EventsStep, QStringLiteral("View entries"))->layout()->addWidget(m_eventsStep);
    m_relayStep = new RelayStep;
    frame(RelaysStep, QStringLiteral("Now select relay teams and times for each relay event"))
        ->layout()->addWidget(m_relayStep);
}

void entryWizard::buildSaveStep()
{
    QGroupBox *box = frame(SaveStep, QStringLiteral("Your meet entry is completed. Now tell us if you are ready to "
                                                    "finalize the entry."));
    auto *options = new QGroupBox(QStringLiteral("Select a save option"));
    auto *layout = new QVBoxLayout(options);
    m_saveentry = wizardControl<QRadioButton>("saveentry", QStringLiteral("Save meet entry for now"));
    m_finalize = wizardControl<QRadioButton>("finalize", QStringLiteral("Finalize and make meet entry files"),
                                             QStringLiteral("Make SDI v3 entry file"));
    m_abandon = wizardControl<QRadioButton>("abandon", QStringLiteral("Do not save at all"));
    m_diskette = wizardControl<QCheckBox>("diskette", QStringLiteral("Create entry diskette"));
    m_noEvents = wizardControl<QCheckBox>("noEvents", QStringLiteral("Save all swimmers with no events"),
                                          QStringLiteral("Used in dual meets"));
    m_saveentry->setChecked(true);
    m_diskette->setEnabled(false);
    layout->addWidget(m_saveentry);
    layout->addWidget(m_finalize);
    layout->addWidget(m_abandon);
    layout->addWidget(m_diskette);
    layout->addWidget(m_noEvents);
    box->layout()->addWidget(options);
    static_cast<QVBoxLayout *>(box->layout())->addStretch();
}

void entryWizard::buildPrintStep()
{
    QGroupBox *box = frame(PrintStep, QStringLiteral("Print out entry sheet"));
    m_ckMessage = wizardControl<QCheckBox>("ckMessage", QStringLiteral("Include message at top"));
    m_mesgText = new QPlainTextEdit;
    m_mesgText->setObjectName(QStringLiteral("mesgText"));
    m_mesgText->setVisible(false);
    m_mesgText->setMaximumHeight(60);
    auto *direction = new QGroupBox(QStringLiteral("Page direction"));
    auto *directionRow = new QHBoxLayout(direction);
    m_portrait = wizardControl<QRadioButton>("Portrait", QStringLiteral("Portrait"), QStringLiteral("Narrow width"));
    m_landscape = wizardControl<QRadioButton>("Landscape", QStringLiteral("Landscape"), QStringLiteral("Wide width"));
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
    auto *layout = static_cast<QVBoxLayout *>(box->layout());
    layout->addLayout(columns);
    m_lbFinished = wizardControl<QLabel>("lbFinished");
    m_lbFinished->setWordWrap(true);
    layout->addWidget(m_lbFinished);
}

QWidget *entryWizard::buildPricesFrame()
{
    auto *prices = new QGroupBox(QStringLiteral("Price of events"));
    auto *form = new QFormLayout(prices);
    m_txSplashpr = wizardTextBox("txSplashpr", QStringLiteral("For each swim"));
    m_txDistpr = wizardTextBox("txDistpr", QStringLiteral("For each distance swim"));
    m_txSwimmerpr = wizardTextBox("txSwimmerpr", QStringLiteral("For each swimmer"));
    m_txrelaypr = wizardTextBox("txrelaypr", QStringLiteral("For each relay"));
    form->addRow(QStringLiteral("per splash"), m_txSplashpr);
    form->addRow(QStringLiteral("per distance event"), m_txDistpr);
    form->addRow(QStringLiteral("per swimmer"), m_txSwimmerpr);
    form->addRow(QStringLiteral("per relay"), m_txrelaypr);
    return prices;
}

QWidget *entryWizard::buildPrintOptionsFrame()
{
    auto *options = new QGroupBox(QStringLiteral("Select a printing option"));
    auto *layout = new QVBoxLayout(options);
    m_longform = wizardControl<QRadioButton>("Longform", QStringLiteral("Print long form entry"),
                                             QStringLiteral("All events name, no vertical alignment- by Squad"));
    m_noProofs = wizardControl<QRadioButton>("noProofs", QStringLiteral("Print entry without ID numbers"),
                                             QStringLiteral("Omit USS or ID number"));
    m_idNumbers = wizardControl<QRadioButton>("IDnumbers", QStringLiteral("Print entry including ID numbers"));
    m_omitTimes = wizardControl<QRadioButton>("omitTimes", QStringLiteral("Print entry grid with times omitted"),
                                              QStringLiteral("Used for coach checkoff and planning"));
    m_noPrint = wizardControl<QRadioButton>("noPrint", QStringLiteral("Do not print out entry"),
                                            QStringLiteral("Quit without printing"));
    m_noPrint->setChecked(true);
    m_showproofs = wizardControl<QCheckBox>("showproofs", QStringLiteral("Show proofs of time"),
                                            QStringLiteral("Show index of meet - append list of meets"));
    m_onePagePerAge = wizardControl<QCheckBox>("OnePagePerAge", QStringLiteral("One page per age group"),
                                               QStringLiteral("Skip to a new page for each age group"));
    m_ckShowNames = wizardControl<QCheckBox>("ckShowNames", QStringLiteral("Show relay names"));
    m_ckShowNames->setChecked(true);
    for (QWidget *control : std::initializer_list<QWidget *>{m_longform, m_noProofs, m_idNumbers, m_omitTimes, m_noPrint,
                                                             m_showproofs, m_onePagePerAge, m_ckShowNames})
        layout->addWidget(control);
    auto *output = new QGroupBox(QStringLiteral("output"));
    auto *outputRow = new QHBoxLayout(output);
    m_toPrinter = wizardControl<QRadioButton>("toPrinter", QStringLiteral("printer"));
    m_toWebpage = wizardControl<QRadioButton>("toWebpage", QStringLiteral("web page"));
    m_toPrinter->setChecked(true);
    // The output frame sits inside the printing options: without groups of
    // their own, its chosen option would let a click uncheck the chosen
    // printing option, leaving none.
    wizardOptionGroup(options, {m_longform, m_noProofs, m_idNumbers, m_omitTimes, m_noPrint});
    wizardOptionGroup(output, {m_toPrinter, m_toWebpage});
    outputRow->addWidget(m_toPrinter);
    outputRow->addWidget(m_toWebpage);
    layout->addWidget(output);
    layout->addStretch();
    return options;
}

void entryWizard::buildButtons()
{
    m_btBack = wizardControl<QPushButton>("btBack", QStringLiteral("<< &Back"));
    m_btNext = wizardControl<QPushButton>("btNext", QStringLiteral("&Next >>"));
    m_btFinish = wizardControl<QPushButton>("btFinish", QStringLiteral("&Finish"));
    m_cancel = wizardControl<QPushButton>("Cancel", QStringLiteral("&Cancel"));
    // Return in a text box must not press a button behind the user's back.
    for (QPushButton *button : {m_btBack, m_btNext, m_btFinish, m_cancel})
        button->setAutoDefault(false);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_btBack);
    row->addWidget(m_btNext);
    row->addWidget(m_btFinish);
    row->addWidget(m_cancel);
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
}

void entryWizard::connectControls()
{
    connect(m_btNext, &QPushButton::clicked, this, [this] { guarded(QStringLiteral("go on"), [this] { next(); }); });
    connect(m_btBack, &QPushButton::clicked, this, [this] { back(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { cancelEntry(); });
    connect(m_selNewMeet, &QPushButton::clicked, this,
            [this] { guarded(QStringLiteral("read the meet"), [this] { selectDifferentMeet(); }); });
    ListChoice::connect(m_sqdlist, this, [this] {
        if (anySquadSelected())
            m_btNext->setEnabled(true);
    });
    connect(m_allSquads, &QCheckBox::clicked, this, [this](bool checked) {
        for (int i = 0; i < m_sqdlist->count(); ++i)
            m_sqdlist->item(i)->setSelected(checked);
    });
    connect(m_editPrev, &QRadioButton::clicked, this, [this] {
        m_replaceForFirstEntry = false;
        setBuildOptionsEnabled(false);
    });
    connect(m_replacePrev, &QRadioButton::clicked, this, [this] {
        m_replaceForFirstEntry = false;
        setBuildOptionsEnabled(true);
    });
    connect(m_showConvFactors, &QPushButton::clicked, this, [this] {
        guarded(QStringLiteral("show the conversion factors"), [this] { EditConversions(this).exec(); });
    });
    connect(m_finalize, &QRadioButton::toggled, m_diskette, &QCheckBox::setEnabled);
    connect(m_ckMessage, &QCheckBox::toggled, m_mesgText, &QWidget::setVisible);
}

void entryWizard::guarded(const QString &what, const std::function<void()> &work)
{
    try {
        work();
    } catch (const std::exception &error) {
        Ui::instance().message(QStringLiteral("Could not %1: %2").arg(what, QString::fromUtf8(error.what())));
    }
}

void entryWizard::setDB(Database &db)
{
    m_db = &db;
    m_entries = std::make_unique<clsEntries>();
    m_entries->setDB(db);
    m_build.reset();
    m_squads->setDB(db);
    m_relays->setDB(db);
    if (m_meet)
        setMeet(*m_meet);
}

void entryWizard::setMeet(Meet &meet)
{
    m_meet = &meet;
    m_build.reset();
    if (m_entries) {
        m_entries->setMeet(meet);
        m_eventsStep->setEntries(*m_entries, meet);
    }
    m_relays->setMeet(meet);
}

int entryWizard::currentStep() const { return m_frames->currentIndex() + 1; }

void entryWizard::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_loaded)
        return;
    m_loaded = true;
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    guarded(QStringLiteral("open the meet entry"), [this] { load(); });
}

void entryWizard::load()
{
    m_built = false;
    m_chosenSquads.clear();
    const Setupdata setup;
    (setup.Landscape() ? m_landscape : m_portrait)->setChecked(true);
    m_txMinage->setText(Numbers::str(int(setup.SrMinage())));
    if (m_db)
        MeetEntryBuild::createStrokeTimeTable(*m_db);
    m_btBack->setEnabled(false);
    m_btFinish->setEnabled(false);
    showStep(MeetStep);
    m_meetName->clear();
    m_btNext->setEnabled(false);
    if (m_meet && !m_meet->Meetname().isEmpty())
        showMeet();
    m_sqdlist->clear();
    if (m_db)
        for (m_squads->buildTable(*m_db); !m_squads->endFile(); m_squads->moveNext()) {
            auto *item = new QListWidgetItem(m_squads->SquadName(), m_sqdlist);
            item->setData(Qt::UserRole, m_squads->squadkey());
        }
    m_eventsStep->prepareGrid();
    m_relayStep->prepareGrid();
    if (m_meet)
        fillPrices();
}

void entryWizard::showMeet()
{
    m_meetName->setText(m_meet->Meetname());
    setWindowTitle(m_meet->Meetname());
    m_meetDate->setText(u' ' + DateText::format(m_meet->MeetDate(), QStringLiteral("mm-dd-yyyy")));
    m_location->setText(m_meet->location());
    m_btNext->setEnabled(true);
    m_txageDate->setText(DateText::format(m_meet->MeetDate(), QStringLiteral("mm-dd-yyyy")));
}

void entryWizard::selectDifferentMeet()
{
    if (!m_meet || !m_db)
        return;
    const QString folder = m_meet->getPath().isEmpty() ? Meet::meetsFolder() : m_meet->getPath();
    const QString chosen = Ui::instance().openFile(
        {QStringLiteral("Select different meet"), QStringLiteral("Meet files|*.vs6;*.vs4"), folder, QString()});
    if (chosen.isEmpty())
        return;
    m_meet->setDB(m_db);
    const bool read = m_meet->readMeet(chosen);
    // The list built for the earlier meet holds that meet's events: the
    // next pass through step 3 builds anew for this one.
    m_built = false;
    m_build.reset();
    if (!read)
        return;  // the meet file's reader has said what was wrong
    SettingsWrites::save([&chosen] { Setupdata().setMeetFile(chosen); });
    showMeet();
}

void entryWizard::showStep(int step)
{
    m_frames->setCurrentIndex(step - 1);
}

void entryWizard::next()
{
    switch (currentStep()) {
    case MeetStep:
        if (leaveMeetStep()) {
            showStep(SquadStep);
            m_btBack->setEnabled(true);
        }
        break;
    case SquadStep:
        leaveSquadStep();
        break;
    case OptionsStep:
        if (leaveOptionsStep())
            showStep(EventsStep);
        break;
    case EventsStep:
        leaveEventsStep();
        break;
    case RelaysStep:
        showStep(SaveStep);
        break;
    case SaveStep:
        showStep(PrintStep);
        finishEntry();
        break;
    case PrintStep:
        leavePrintStep();
        break;
    }
}

void entryWizard::back()
{
    const int step = currentStep();
    if (step <= MeetStep)
        return;
    showStep(step - 1);
    if (step == SquadStep)
        m_btBack->setEnabled(false);
    if (step == OptionsStep && anySquadSelected())
        m_btNext->setEnabled(true);
}

void entryWizard::cancelEntry()
{
    // Yes drops what was chosen since the last save: Return keeps it.
    if (Ui::instance().question(QStringLiteral("Cancel this meet entry"), QStringLiteral("Cancel entry"), Ui::DefaultNo))
        reject();
}

void entryWizard::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancelEntry();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool entryWizard::leaveMeetStep()
{
    if (Setupdata().TeamInitials().isEmpty()) {
        Ui::instance().message(QStringLiteral("You must use Setup to enter your team initials"));
        return false;
    }
    return true;
}

void entryWizard::leaveSquadStep()
{
    showStep(OptionsStep);
    // A first entry of the chosen squads is built anew, with its options
    // open. Otherwise the options that only a new build takes stay off until
    // "Replace previous entry" is chosen again.
    const bool firstEntry = !m_built && !anyChosenSquadEntered();
    if (firstEntry) {
        m_replacePrev->setChecked(true);
        m_replaceForFirstEntry = true;
    } else if (m_replaceForFirstEntry) {
        // Chosen by the wizard, not the user: it must not delete an entry.
        m_editPrev->setChecked(true);
        m_replaceForFirstEntry = false;
    }
    setBuildOptionsEnabled(firstEntry);
    if (anySquadSelected())
        m_btNext->setEnabled(true);
}

bool entryWizard::anyChosenSquadEntered() const
{
    if (!m_meet || m_meet->getPath().isEmpty())
        return false;
    for (const QListWidgetItem *item : m_sqdlist->selectedItems())
        if (QFile::exists(SquadEntryFile::pathFor(m_meet->getPath(), item->text())))
            return true;
    return false;
}

bool entryWizard::leaveOptionsStep()
{
    SettingsWrites::save([this] { Setupdata().setSrMinage(Numbers::integerValue(m_txMinage->text())); });
    if (!m_built || (m_replacePrev->isChecked() && !m_noEvents->isChecked())) {
        MeetEntryOptions options;
        if (!readOptions(options))
            return false;
        if (!m_build)
            m_build = std::make_unique<MeetEntryBuild>(*m_db, *m_meet, *m_entries);
        m_build->setOptions(options);
        buildEntries();
        m_built = true;
        if (m_replaceForFirstEntry) {
            // The entry is there now: passing step 3 again keeps its edits.
            m_editPrev->setChecked(true);
            setBuildOptionsEnabled(false);
            m_replaceForFirstEntry = false;
        }
    }
    saveEntries();
    return true;
}

void entryWizard::leaveEventsStep()
{
    m_relayStep->setModel(*m_relays, *m_entries, *m_meet);
    m_relayStep->enter(!m_chosenSquads.empty());
    showStep(RelaysStep);
}

bool entryWizard::anySquadSelected() const { return !m_sqdlist->selectedItems().isEmpty(); }

void entryWizard::setBuildOptionsEnabled(bool enabled)
{
    for (QWidget *option : std::initializer_list<QWidget *>{m_ckNoTime, m_ckOvercut, m_allScratched, m_noConv,
                                                            m_yesConv, m_nonConform})
        option->setEnabled(enabled);
}
