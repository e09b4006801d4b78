/*
 * Edits the registration data of one swimmer at a time. A squad and a sex choose the rows listed
 * from RegistrationRows::squadSex into m_rows, and choosing a line loads that swimmer's row into
 * the boxes, with m_kidKey holding the shown swimmer's key (0 when none is shown). Every way of
 * moving on (another swimmer, squad or sex, or Prev/Next) first goes through leaveSwimmer.
 * leaveSwimmer writes only the columns that differ from the row; on a failure it puts the earlier
 * choice back and keeps the swimmer shown. The swimmer's controls stay disabled until a swimmer is
 * loaded, and ownWork tells closing about changes not yet saved.
 */
#include "registration/windows/UssRegister.h"

#include "foundation/DateKind.h"
#include "foundation/windows/DateValidator.h"
#include "foundation/windows/NameValidator.h"
#include "platform/CommandGuard.h"
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDef.h"
#include "platform/windows/ListChoice.h"
#include "registration/RegistrationForm.h"
#include "registration/RegistrationRows.h"
#include "roster/SwimmerAge.h"
#include "roster/windows/FormControls.h"
#include "platform/ErrorResult.h"
#include "platform/windows/KeptNumber.h"
#include "platform/windows/WindowAction.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QScrollBar>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace {

// Kids columns matching the disability list: entry i of the list is stored in column i.
const char *const ussDisabilityColumns[] = {"Blind", "Deaf", "Amputee", "Cognitive"};
const char *const ussDisabilityRows[] = {"A. Blind/Visually impaired", "B. Deaf/Hard of hearing",
                                         "C. Physical Disability", "D. Cognitive Disability"};
// Kids columns matching the seven ethnicity rows, in the same order as ussEthnicityRows.
const char *const ussEthnicityColumns[] = {"African", "Asian", "Caucasian", "Hispanic", "NativeAmerican", "Other",
                                           "Decline"};
const char *const ussEthnicityRows[] = {"African American", "Asian or Pacific Isl", "Caucasian", "Hispanic",
                                        "Native American", "Other", "Decline"};
// The index of "Decline", the last ethnicity row.
constexpr int ussDeclineRow = 6;
// The birthday box's form: "7/4/2005".
const QString BirthdayMask = QStringLiteral("m/d/yyyy");

QLineEdit *ussBox(QWidget *parent, const char *name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QListWidget *ussMultiList(QWidget *parent, const char *name)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    // With multi-selection, a click toggles a line without a modifier key.
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    return list;
}

} // namespace

UssRegister::UssRegister(QWidget *parent) : UnsavedWork(parent)
{
    setWindowTitle(QStringLiteral("Enter USS Registration data"));
    buildControls();
    // Nothing can be typed before a swimmer is chosen.
    setSwimmerShown(false);
}

UssRegister::~UssRegister() = default;

void UssRegister::buildControls()
{
    auto *grid = new QGridLayout;
    buildBoxes(*grid);
    buildChecks(*grid);
    auto *body = new QHBoxLayout;
    // The form takes three parts of the width and the squad chooser one.
    body->addLayout(grid, 3);
    QPushButton *ok = nullptr;
    body->addLayout(buildChooser(ok), 1);
    auto *outer = new QVBoxLayout(this);
    outer->setMenuBar(buildMenus());
    outer->addLayout(body);
    connectControls();
    // The Close button made by buildChooser is handed to closesAsking.
    closesAsking(ok);
}

void UssRegister::buildBoxes(QGridLayout &grid)
{
    // Made in this order for the tab order; laid out below in the form's.
    static const std::pair<QLineEdit *UssRegister::*, const char *> boxes[] = {
        {&UssRegister::m_lname, "lname"},     {&UssRegister::m_frname, "frname"}, {&UssRegister::m_middle, "Middle"},
        {&UssRegister::m_bday, "bday"},       {&UssRegister::m_nick, "Nick"},     {&UssRegister::m_idNum, "IDNum"},
        {&UssRegister::m_address, "address"}, {&UssRegister::m_phone, "Phone"},   {&UssRegister::m_city, "city"},
        {&UssRegister::m_state, "State"},     {&UssRegister::m_zip, "Zip"},       {&UssRegister::m_dateLastReg, "dateLastReg"}};
    for (const auto &[member, name] : boxes)
        this->*member = ussBox(this, name);
    // Only shown here; the date of last registration is never written from this box.
    m_dateLastReg->setReadOnly(true);
    new NameValidator(m_lname, QStringLiteral("last name"), false);
    new NameValidator(m_frname, QStringLiteral("legal first name"), true);
    new NameValidator(m_middle, QStringLiteral("middle name"), false);
    new NameValidator(m_nick, QStringLiteral("preferred name"), false);
    new DateValidator(m_bday, DateKind::Birthday);
    // A button, not a box: clicking it switches between F and M (see connectControls).
    m_sex = new QPushButton(QStringLiteral("F"), this);
    m_sex->setObjectName(QStringLiteral("Sex"));
    m_sex->setAutoDefault(false);
    struct Place { const char *caption; QWidget *control; int row, column, span; };
    const Place places[] = {{"Last", m_lname, 0, 0, 1},
                            {"Legal first name", m_frname, 0, 1, 1},
                            {"Middle", m_middle, 0, 2, 1},
                            {"Sex", m_sex, 0, 3, 1},
                            {"Birthday", m_bday, 2, 0, 1},
                            {"Preferred name", m_nick, 2, 1, 1},
                            {"ID Number:", m_idNum, 2, 2, 1},
                            {"Date last registered-", m_dateLastReg, 2, 3, 1},
                            {"address", m_address, 4, 0, 2},
                            {"(area code) + Phone", m_phone, 4, 2, 1},
                            {"City", m_city, 6, 0, 1},
                            {"State", m_state, 6, 1, 1},
                            {"Zip", m_zip, 6, 2, 1}};
    for (const Place &place : places)
        labelled(grid, QString::fromLatin1(place.caption), place.control, place.row, place.column, place.span);
}

void UssRegister::labelled(QGridLayout &grid, const QString &caption, QWidget *control, int row, int column, int span)
{
    auto *label = new QLabel(caption, this);
    // The caption names the box in its refusals.
    label->setBuddy(control);
    grid.addWidget(label, row, column);
    // The caption goes on the given row and the control on the row below. The form therefore uses
    // rows 0, 2, 4 and 6 for captions and 1, 3, 5 and 7 for controls.
    grid.addWidget(control, row + 1, column, 1, span);
}

void UssRegister::buildChecks(QGridLayout &grid)
{
    const auto tick = [this](const char *name, const QString &caption) {
        auto *box = new QCheckBox(caption, this);
        box->setObjectName(QLatin1String(name));
        return box;
    };
    m_active = tick("Active", QStringLiteral("Active"));
    m_usCitizen = tick("UScitizen", QStringLiteral("US Citizen"));
    m_dualCitizen = tick("DualCitizen", QStringLiteral("Dual citizen"));
    m_anotherFina = tick("anotherFINA", QStringLiteral("Member of another FINA Federation"));
    // Disabled until Dual citizen is ticked: the toggle connection and setSwimmerShown both enable
    // it.
    m_anotherFina->setEnabled(false);
    auto *ticks = new QVBoxLayout;
    for (QCheckBox *box : {m_active, m_usCitizen, m_dualCitizen, m_anotherFina})
        ticks->addWidget(box);
    // The ticks take rows 8 and 9, beside the two lists that are captioned on row 8.
    grid.addLayout(ticks, 8, 0, 2, 2);

    m_disability = ussMultiList(this, "Disability");
    m_ethnicity = ussMultiList(this, "Ethnicity");
    labelled(grid, QStringLiteral("Disabilities"), m_disability, 8, 2);
    labelled(grid, QStringLiteral("Ethnicity (max of 2)"), m_ethnicity, 8, 3);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("Status"));
    m_status->setStyleSheet(QStringLiteral("color: red"));
    // The red status line spans the whole form below the lists.
    grid.addWidget(m_status, 10, 0, 1, 4);
}

QVBoxLayout *UssRegister::buildChooser(QPushButton *&ok)
{
    m_squadList = new QListWidget(this);
    m_squadList->setObjectName(QStringLiteral("Squads"));
    m_fsex = new QRadioButton(QStringLiteral("F"), this);
    m_fsex->setObjectName(QStringLiteral("Fsex"));
    m_fsex->setChecked(true);
    m_msex = new QRadioButton(QStringLiteral("M"), this);
    m_msex->setObjectName(QStringLiteral("MSex"));
    m_lsKids = new QListWidget(this);
    m_lsKids->setObjectName(QStringLiteral("lsKids"));
    auto *prev = new QPushButton(QStringLiteral("<"), this);
    prev->setObjectName(QStringLiteral("Prev"));
    auto *next = new QPushButton(QStringLiteral(">"), this);
    next->setObjectName(QStringLiteral("Next"));
    // Returned through the reference, so buildControls can hand it to closesAsking.
    ok = new QPushButton(QStringLiteral("Close"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    for (QPushButton *button : {prev, next})
        button->setAutoDefault(false);
    // Each slot is wrapped in a GuardedSlot that carries a text naming the action.
    WindowAction::on(prev, this, GuardedSlot(QStringLiteral("show the swimmer"), [this] { step(-1); }));
    WindowAction::on(next, this, GuardedSlot(QStringLiteral("show the swimmer"), [this] { step(1); }));

    auto *sexes = new QHBoxLayout;
    sexes->addWidget(m_fsex);
    sexes->addWidget(m_msex);
    auto *steps = new QHBoxLayout;
    steps->addWidget(prev);
    steps->addWidget(next);
    auto *side = new QVBoxLayout;
    side->addWidget(m_squadList, 1);
    side->addLayout(sexes);
    side->addWidget(m_lsKids, 2);
    side->addLayout(steps);
    side->addWidget(ok);
    return side;
}

void UssRegister::connectControls()
{
    ListChoice::connect(m_squadList, this, GuardedSlot(QStringLiteral("list the swimmers"), [this] { squadChosen(); }));
    // One slot serves both radio buttons.
    const GuardedSlot sexChosenSlot(QStringLiteral("list the swimmers"), [this] { sexChosen(); });
    WindowAction::on(m_fsex, this, sexChosenSlot);
    WindowAction::on(m_msex, this, sexChosenSlot);
    ListChoice::connect(m_lsKids, this, GuardedSlot(QStringLiteral("show the swimmer"), [this] { swimmerChosen(); }));
    WindowAction::on(m_sex, this, GuardedSlot(QStringLiteral("change the sex"), [this] {
        m_sex->setText(m_sex->text() == u"F" ? QStringLiteral("M") : QStringLiteral("F"));
    }));
    // Unticking Dual citizen disables the FINA tick again but does not clear it.
    connect(m_dualCitizen, &QCheckBox::toggled, m_anotherFina, &QCheckBox::setEnabled);
    WindowAction::onChoice(m_ethnicity, &QListWidget::itemSelectionChanged, this,
            GuardedSlot(QStringLiteral("choose the ethnicity"), [this] { ethnicityChanged(); }));
}

QMenuBar *UssRegister::buildMenus()
{
    auto *bar = new QMenuBar(this);
    const auto item = [this](QMenu *menu, const char *name, const QString &caption, const QString &what,
                             std::function<void()> work) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        // An entry without work is added to the menu but is connected to nothing.
        if (work)
            WindowAction::on(action, this, GuardedSlot(what, std::move(work)));
    };
    QMenu *file = bar->addMenu(QStringLiteral("File"));
    item(file, "mnuSaveReg", QStringLiteral("Save Registration file of current squad"),
         QStringLiteral("write the registration file"), [this] { saveRegistrationFile(); });
    item(file, "mnuCopyFiles", QStringLiteral("Copy registration file(s) to diskette"),
         QStringLiteral("copy the registration files"), [this] { copyFiles(); });
    QMenu *print = bar->addMenu(QStringLiteral("Print"));
    item(print, "mnu_currentSquad", QStringLiteral("Registration sheets for current squad"),
         QStringLiteral("print the registration sheets"), [this] { printSquadSheets(); });
    item(print, "mnuregthis", QStringLiteral("Registration sheet for this swimmer"),
         QStringLiteral("print the registration sheet"), [this] { printThisSwimmer(); });
    item(print, "mnuBlank", QStringLiteral("Blank Registration form"), QStringLiteral("print the registration form"),
         [this] { printBlank(false); });
    item(print, "mnuNoTeam", QStringLiteral("Blank registration form without team name"),
         QStringLiteral("print the registration form"), [this] { printBlank(true); });
    // Kept as the club knows them; they have never done anything.
    QMenu *view = bar->addMenu(QStringLiteral("View"));
    item(view, "mnuallswim", QStringLiteral("All swimmers"), QString(), nullptr);
    item(view, "mnuUnref", QStringLiteral("Unregistered swimmers"), QString(), nullptr);
    return bar;
}

void UssRegister::setDB(Database &db)
{
    m_db = &db;
    // The squads are read from the same database.
    m_squads.setDB(db);
    // Each box takes no more than its column holds: a longer text could
    // not be saved when the user moves on.
    FormControls::fitToColumns(db.tableDef(QStringLiteral("Kids")), {{m_lname, "Lname"},
                                                                   {m_frname, "Frname"},
                                                                   {m_middle, "Middle"},
                                                                   {m_nick, "Nickname"},
                                                                   {m_idNum, "IDNumber"}});
    FormControls::fitToColumns(db.tableDef(QStringLiteral("Parents")),
                               {{m_address, "Address"}, {m_phone, "Phone"}, {m_city, "Town"}, {m_state, "State"}, {m_zip, "Zip"}});
}

void UssRegister::showFor(QWidget &mainWindow, Database &db)
{
    // One window per main window, found among its direct children, is reused.
    auto *window = mainWindow.findChild<UssRegister *>(QString(), Qt::FindDirectChildrenOnly);
    if (!window)
        window = new UssRegister(&mainWindow);
    window->setDB(db);
    // Runs modally; the first show loads the lists (see showEvent).
    window->exec();
}

void UssRegister::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Loads only on the first show after construction or after leave reset m_loaded.
    if (!m_loaded)
        CommandGuard::run(QStringLiteral("list the squads"), [this] { load(); });
}

void UssRegister::load()
{
    // Set first, so a failed load is not retried on the next show.
    m_loaded = true;
    m_kidKey = 0;
    m_disability->clear();
    for (const char *row : ussDisabilityRows)
        m_disability->addItem(QString::fromLatin1(row));
    m_ethnicity->clear();
    for (const char *row : ussEthnicityRows)
        m_ethnicity->addItem(QString::fromLatin1(row));
    // The window never squeezes a list below its longest line, so nothing
    // is cut or scrolls sideways on a small screen.
    for (QListWidget *list : {m_disability, m_ethnicity})
        list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() +
                              list->verticalScrollBar()->sizeHint().width());
    // Opened afresh: no swimmer's data, the birthday preset.
    clearSwimmer();
    m_squadList->clear();
    // Without a database there is no swimmer to register: no preset either.
    if (!m_db)
        return;
    // The preset comes after clearSwimmer, which would otherwise empty it.
    m_bday->setText(QStringLiteral("1-1-1900"));
    for (m_squads.buildTable(*m_db); !m_squads.endFile(); m_squads.moveNext()) {
        auto *squad = new QListWidgetItem(m_squads.SquadName(), m_squadList);
        // The squad key rides on the item and is read back by chosenSquad.
        squad->setData(Qt::UserRole, m_squads.squadkey());
    }
}

qint32 UssRegister::chosenSquad() const
{
    const QListWidgetItem *item = m_squadList->currentItem();
    return KeptNumber::of(item);
}

void UssRegister::listSwimmers()
{
    m_lsKids->clear();
    // Recorded before the checks, so squadChosen can put this row back when leaving the shown
    // swimmer fails.
    m_listedSquadRow = m_squadList->currentRow();
    if (!m_db || !m_squadList->currentItem())
        return;
    // Replacing m_rows releases the recordset of the previous list.
    m_rows = RegistrationRows::squadSex(*m_db, chosenSquad(), m_fsex->isChecked() ? QStringLiteral("F") : QStringLiteral("M"));
    for (; !m_rows->eof(); m_rows->moveNext()) {
        // Registered swimmers are marked "(R)-"; the others get seven blanks.
        const QString mark = RegistrationRows::flag(*m_rows, "Registered") ? QStringLiteral("(R)-") : QString(7, u' ');
        auto *line = new QListWidgetItem(mark + RegistrationRows::text(*m_rows, "Lname") + QStringLiteral(", ") +
                                             RegistrationRows::text(*m_rows, "Nickname"),
                                         m_lsKids);
        // The key rides on the line, so choosing a line finds the row by KidKey.
        line->setData(Qt::UserRole, m_rows->value("KidKey"));
    }
}

void UssRegister::squadChosen()
{
    // When a swimmer is shown and saving fails, the old squad row is put back with signals
    // blocked, so squadChosen does not run again.
    if (m_kidKey != 0 && !leaveSwimmer()) {
        // The listed squad stays the swimmer's.
        const QSignalBlocker quiet(m_squadList);
        m_squadList->setCurrentRow(m_listedSquadRow);
        return;
    }
    m_kidKey = 0;
    clearSwimmer();
    listSwimmers();
}

void UssRegister::sexChosen()
{
    if (m_kidKey != 0 && !leaveSwimmer()) {
        // The listed sex stays the swimmer's.
        (m_fsex->isChecked() ? m_msex : m_fsex)->setChecked(true);
        return;
    }
    // Clearing the key first makes clearSwimmer and the new list start with no swimmer shown.
    m_kidKey = 0;
    clearSwimmer();
    listSwimmers();
}

// m_kidKey is left alone; each caller sets it.
void UssRegister::clearSwimmer()
{
    for (QLineEdit *box : {m_lname, m_frname, m_middle, m_bday, m_nick, m_idNum, m_address, m_phone, m_city, m_state, m_zip,
                           m_dateLastReg})
        box->clear();
    for (QCheckBox *box : {m_active, m_usCitizen, m_dualCitizen, m_anotherFina})
        box->setChecked(false);
    m_disability->clearSelection();
    // Blocked so clearing the ethnicity does not run ethnicityChanged.
    const QSignalBlocker quiet(m_ethnicity);
    m_ethnicity->clearSelection();
    m_status->clear();
    setSwimmerShown(false);
    // The emptied form is the baseline, so there is nothing to save.
    workKept();
}

void UssRegister::setSwimmerShown(bool shown)
{
    for (QWidget *control : std::initializer_list<QWidget *>{m_lname, m_frname, m_middle, m_bday, m_nick, m_idNum, m_address,
                                                             m_phone, m_city, m_state, m_zip, m_dateLastReg, m_sex, m_active,
                                                             m_usCitizen, m_dualCitizen, m_disability, m_ethnicity})
        control->setEnabled(shown);
    // The FINA tick is usable only when a swimmer is shown and Dual citizen is ticked.
    m_anotherFina->setEnabled(shown && m_dualCitizen->isChecked());
}

void UssRegister::swimmerChosen()
{
    const QListWidgetItem *line = m_lsKids->currentItem();
    // Nothing happens without a chosen line or a listed recordset.
    if (!line || !m_rows)
        return;
    // On a failed save the shown swimmer stays and leaveSwimmer has already put the list back.
    if (m_kidKey != 0 && !leaveSwimmer())
        return;
    // Set before loadSwimmer, which finds the row by this key.
    m_kidKey = KeptNumber::of(line);
    loadSwimmer();
}

bool UssRegister::leaveSwimmer()
{
    // orElse runs the save; if it throws, the second part handles the error and returns false, so
    // the caller stays on this swimmer.
    return ErrorResult::orElse([this] { saveSwimmer(); return true; }, [this](const std::exception &error) {
        // An edit begun by saveSwimmer is dropped, so the recordset can be read again.
        if (m_rows->editMode() != Recordset::EditMode::None)
            m_rows->cancelUpdate();
        // The boxes still hold this swimmer's data: the list shows them too.
        for (int i = 0; i < m_lsKids->count(); ++i) {
            if (KeptNumber::of(m_lsKids->item(i)) == m_kidKey) {
                // Put back without choosing anyone.
                const QSignalBlocker quietList(m_lsKids);
                const QSignalBlocker quietSelection(m_lsKids->selectionModel());
                m_lsKids->setCurrentRow(i);
                // Repainted by hand, because the blocked signals would otherwise leave the old
                // highlight showing.
                m_lsKids->viewport()->update();
            }
        }
        Ui::instance().message(QStringLiteral("Could not save the registration data shown: ") + QString::fromUtf8(error.what()) +
                               QStringLiteral(" The swimmer stays shown; correct the data or close the window."));
        return false;
    });
}

void UssRegister::loadSwimmer()
{
    // findFirst also moves m_rows to the swimmer; when it is not found, the boxes stay as they
    // were.
    if (!m_rows->findFirst(QStringLiteral("KidKey = ?"), {m_kidKey}))
        return;
    const Recordset &row = *m_rows;
    const auto text = [&row](const char *column) { return RegistrationRows::text(row, column); };
    m_lname->setText(text("Lname"));
    m_frname->setText(text("Frname"));
    m_middle->setText(text("Middle"));
    m_sex->setText(text("Sex"));
    const QDate birthday = row.dateValue("Birthday");
    m_bday->setText(SwimmerAge::shown(birthday, BirthdayMask));
    m_nick->setText(text("Nickname"));
    m_idNum->setText(text("IDNumber"));
    m_address->setText(text("Address"));
    m_phone->setText(text("Phone"));
    m_city->setText(text("Town"));
    m_state->setText(text("State"));
    m_zip->setText(text("Zip"));
    showLastRegistered(row.dateValue("Regdate"));
    m_active->setChecked(RegistrationRows::flag(row, "Active"));
    m_usCitizen->setChecked(RegistrationRows::flag(row, "UsCitizen"));
    m_dualCitizen->setChecked(RegistrationRows::flag(row, "DualCitizen"));
    m_anotherFina->setChecked(RegistrationRows::flag(row, "OtherFINA"));
    // Enabled only after the ticks are set, so the FINA tick follows the Dual citizen value just
    // loaded.
    setSwimmerShown(true);
    // Four disability entries, indexed the same as ussDisabilityColumns.
    for (int i = 0; i < 4; ++i)
        m_disability->item(i)->setSelected(RegistrationRows::flag(row, ussDisabilityColumns[i]));
    // Blocked so loading does not beep or run the Decline rule in ethnicityChanged.
    const QSignalBlocker quiet(m_ethnicity);
    m_ethnicity->clearSelection();
    // An ethnicity never set is shown with nothing chosen.
    for (int i = 0; i < 7; ++i)
        m_ethnicity->item(i)->setSelected(RegistrationRows::flag(row, ussEthnicityColumns[i]));
    m_status->clear();
    // The loaded values become the baseline for unsaved work.
    workKept();
}

QList<std::pair<const char *, QVariant>> UssRegister::swimmerChanges() const
{
    QList<std::pair<const char *, QVariant>> changes;
    // No swimmer shown, or no row found for the key, means no changes at all.
    if (m_kidKey == 0 || !m_rows || !m_rows->findFirst(QStringLiteral("KidKey = ?"), {m_kidKey}))
        return changes;
    const Recordset &row = *m_rows;
    // Only what the user changed is written: showing a swimmer and moving on
    // leaves the row as it was (an unset column stays unset).
    // A name is stored as read, without the blanks typed around it.
    const auto putText = [&](const char *column, const QLineEdit *box) {
        // Boxes with a NameValidator are normalised by read before the comparison; the other boxes
        // are compared as typed.
        const QString typed = NameValidator::of(*box) ? NameValidator::read(box->text()) : box->text();
        // A null column reads as empty text, so an empty box over a null column gives no change.
        if (typed != RegistrationRows::text(row, column))
            changes.append({column, typed});
    };
    const auto putFlag = [&](const char *column, bool set) {
        // A null flag reads as false, so an unticked box over a null column is not written.
        if (set != RegistrationRows::flag(row, column))
            changes.append({column, set});
    };
    const struct { QLineEdit *box; const char *column; } texts[] = {
        {m_lname, "Lname"},     {m_frname, "Frname"}, {m_nick, "Nickname"}, {m_middle, "Middle"}, {m_idNum, "IDNumber"},
        {m_address, "Address"}, {m_phone, "Phone"},   {m_city, "Town"},     {m_state, "State"},   {m_zip, "Zip"}};
    for (const auto &t : texts)
        putText(t.column, t.box);
    // Only a date that parses and differs from the stored one is written. An unreadable entry
    // writes nothing, and sayBirthdayKept reports it.
    if (const auto birthday = DateValidator::read(*m_bday); birthday && *birthday != row.dateValue("Birthday"))
        changes.append({"Birthday", *birthday});
    if (m_sex->text() != RegistrationRows::text(row, "Sex"))
        changes.append({"Sex", m_sex->text()});
    putFlag("Active", m_active->isChecked());
    putFlag("OtherFINA", m_anotherFina->isChecked());
    putFlag("DualCitizen", m_dualCitizen->isChecked());
    putFlag("UsCitizen", m_usCitizen->isChecked());
    for (int i = 0; i < 4; ++i)
        putFlag(ussDisabilityColumns[i], m_disability->item(i)->isSelected());
    for (int i = 0; i < 7; ++i)
        putFlag(ussEthnicityColumns[i], m_ethnicity->item(i)->isSelected());
    return changes;
}

void UssRegister::sayBirthdayKept() const
{
    if (m_kidKey == 0 || !m_rows || !m_rows->findFirst(QStringLiteral("KidKey = ?"), {m_kidKey}))
        return;
    const QDate stored = m_rows->dateValue("Birthday");
    const QString shown = SwimmerAge::shown(stored, BirthdayMask);
    const QString typed = m_bday->text().trimmed();
    // Silent when the box still shows the stored date or holds a date that parses; only an
    // unreadable entry is reported.
    if (typed == shown || DateValidator::read(*m_bday))
        return;
    const QString name = RegistrationRows::text(*m_rows, "Nickname") + u' ' + RegistrationRows::text(*m_rows, "Lname");
    // The refusal names the swimmer and, when a birthday is stored, the date kept.
    Ui::instance().message(DateValidator::refusal(*m_bday)
                           + QStringLiteral(" The birthday of %1 was not changed (%2). Type a birthday as 7/4/2005.")
                                 .arg(name, shown.isEmpty() ? QStringLiteral("none is stored") : QStringLiteral("it stays ") + shown));
}

void UssRegister::saveSwimmer()
{
    // Throwing leaves the row unedited; leaveSwimmer catches the error and shows it.
    if (const QString refusal = FormControls::tooLongIn(*this); !refusal.isEmpty())
        throw std::runtime_error(refusal.toStdString());
    const QList<std::pair<const char *, QVariant>> changes = swimmerChanges();
    // A name typed is held to its kind; one stored before is left as it is.
    const std::pair<const QLineEdit *, const char *> names[] = {{m_lname, "Lname"}, {m_frname, "Frname"}, {m_middle, "Middle"}, {m_nick, "Nickname"}};
    for (const auto &name : names) {
        const std::string_view column(name.second);
        // Only a name whose column is among the changes is checked, so a stored name the validator
        // would refuse can stay if the user leaves it alone.
        const bool typed = std::any_of(changes.begin(), changes.end(), [column](const auto &change) { return std::string_view(change.first) == column; });
        const QLineEdit *box = name.first;
        // Each of the four name boxes has a NameValidator (see buildBoxes), so of never returns
        // null here.
        if (const QString refusal = NameValidator::of(*box)->refusal(box->text()); typed && !refusal.isEmpty())
            throw std::runtime_error(refusal.toStdString());
    }
    // Runs even when the other changes are then saved, so the user learns the birthday was not.
    sayBirthdayKept();
    // Nothing changed means no edit is begun.
    if (changes.isEmpty())
        return;
    Recordset &row = *m_rows;
    // The changed columns are written in one edit and update.
    row.edit();
    for (const auto &[column, value] : changes)
        row.setValue(column, value);
    row.update();
    // The family's columns are shown on every swimmer of the family: read
    // them again so the next swimmer does not carry the old address back.
    row.requery();
    workKept();
}

QString UssRegister::ownWork() const
{
    // An empty answer means closing needs no question.
    if (swimmerChanges().isEmpty())
        return {};
    // swimmerChanges has just moved m_rows to the shown swimmer, so the name is that swimmer's.
    const QString name = RegistrationRows::text(*m_rows, "Nickname") + u' ' + RegistrationRows::text(*m_rows, "Lname");
    return QStringLiteral("The registration data changed for ") + name + QStringLiteral(" has not been saved.") + u'\r' +
           QStringLiteral("Close the window and drop it?");
}

void UssRegister::step(int by)
{
    const int current = m_lsKids->currentRow();
    // With no current row, Next goes to row 0 and Prev to -1, which is ignored. From row 3 of 4
    // lines, Next targets row 4, which is out of range, so nothing happens.
    const int target = current < 0 ? (by > 0 ? 0 : -1) : current + by;
    if (target < 0 || target >= m_lsKids->count())
        return;
    m_lsKids->setCurrentRow(target);
    // Called directly, so the step saves and loads like a click.
    swimmerChosen();
}

void UssRegister::ethnicityChanged()
{
    const QList<QListWidgetItem *> chosen = m_ethnicity->selectedItems();
    // A third choice beeps and shows the warning, but the selection itself is kept.
    if (chosen.size() >= 3) {
        Ui::instance().beep();
        m_status->setText(QStringLiteral("Can only select 2 ethnic groups"));
    } else {
        m_status->clear();
    }
    // Choosing Decline unselects the six other groups, with signals blocked so this does not run
    // again.
    if (m_ethnicity->item(ussDeclineRow)->isSelected()) {
        const QSignalBlocker quiet(m_ethnicity);
        for (int i = 0; i < ussDeclineRow; ++i)
            m_ethnicity->item(i)->setSelected(false);
    }
}

void UssRegister::leave()
{
    // Releases the rows and resets m_loaded, so the next show lists the squads afresh.
    m_rows.reset();
    m_loaded = false;
    m_kidKey = 0;
    m_lsKids->clear();
    hide();
    // Closes through reject, so exec returns without the shown swimmer being saved.
    QDialog::reject();
}

#include "moc_UssRegister.cpp"
