/*
 * A modal settings dialog with seven tabs: text and check boxes bound to Setupdata getter and
 * setter pairs, an LSC combo box, the ID number methods with a build button, and two grids that
 * edit the Squads and FeeType tables directly. Load reads every setting and keeps its loaded
 * value. OK runs refusedTyping, then save writes only the values that differ, under a
 * SettingsWrites that reports failed writes; ownWork makes the same comparison to warn of unsaved
 * changes. Grid edits are stored at once by their models. run shows the order of calls: setSetup,
 * setDB, Load, exec.
 */
#include "shell/windows/Setupform.h"

#include "foundation/windows/CellKindDelegate.h"

#include "foundation/FieldRange.h"
#include "foundation/LscList.h"
#include "foundation/Numbers.h"
#include "foundation/Profile.h"
#include "foundation/SettingsWrites.h"
#include "foundation/TeamInitials.h"
#include "foundation/Setupdata.h"
#include "platform/TypedLine.h"
#include "foundation/Windows1252.h"
#include "platform/GuardedSlot.h"
#include "platform/Folders.h"
#include "platform/Ui.h"
#include "platform/WaitCursor.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDef.h"
#include "shell/IdNumbers.h"
#include "shell/SquadFeeRows.h"
#include "platform/db/KeyLockedTableModel.h"
#include "platform/windows/WindowAction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// 7275 x 4830 twips at 15 twips a pixel.
constexpr QSize SetupformSize(485, 322);

using SetupText = QString (Setupdata::*)() const;
using SetupPut = void (Setupdata::*)(const QString &) const;
using SetupFlag = bool (Setupdata::*)() const;
using SetupPutFlag = void (Setupdata::*)(bool) const;

// Wraps a Setupdata getter so each text field's read is stored as a plain function of the settings
// object.
std::function<QString(const Setupdata &)> reader(SetupText get)
{
    return [get](const Setupdata &s) { return (s.*get)(); };
}

// Setupdata's setters are const members, so writes go through a const reference too.
std::function<void(const Setupdata &, const QString &)> writer(SetupPut put)
{
    return [put](const Setupdata &s, const QString &v) { (s.*put)(v); };
}

// The three ID-number methods: option, caption, tooltip, stored text.
struct SetupIdMethod
{
    const char *option;
    const char *caption;
    const char *tip;
    const char *method;
};
// Each entry makes one radio button. The stored text is both the key in m_methods and the value
// saved as the ID preference; the tooltip shows the pattern of a built number.
constexpr SetupIdMethod SetupIdMethods[] = {
    {"USS1997", "Construct ID numbers using 1997-8 USS method", "lsylfmmmyydd", "USS 1997"},
    {"USS1998", "Construct ID Numbers using 1999 USS method", "fffmllllmmddyy", "USS 1998"},
    {"ManualID", "ID numbers are entered directly for each swmmer", "", "Manual ID"},
};

// The swimmers "Build them now" left alone, named; a long list is cut.
QString withoutBirthdayText(const QStringList &names)
{
    constexpr qsizetype SetupNamesShown = 20;
    // Example: 25 names show the first 20, joined by "; ", followed by "; and 5 more".
    QString text = QStringLiteral("No ID number was built for %1 swimmer(s) without a birthday: ").arg(names.size()) +
                   names.first(std::min(names.size(), SetupNamesShown)).join(QStringLiteral("; "));
    if (names.size() > SetupNamesShown)
        text += QStringLiteral("; and %1 more").arg(names.size() - SetupNamesShown);
    return text + QStringLiteral(". Type their birthdays in Kid Details, then build again.");
}

} // namespace

Setupform::Setupform(QWidget *parent)
    : UnsavedWork(parent)
{
    setObjectName(QStringLiteral("Setupform"));
    setWindowTitle(QStringLiteral("Set Program Parameters"));
    buildTabs();
    // The fixed size is only a floor: expandedTo keeps the larger of it and sizeHint in each
    // dimension.
    resize(SetupformSize.expandedTo(sizeHint()));
}

Setupform::~Setupform() = default;

// Load reads both m_setup and m_db, so both are set before it. The form lives on the stack and is
// gone when exec returns.
void Setupform::run(QWidget *parent, Setupdata &setup, Database &db)
{
    Setupform form(parent);
    form.setSetup(setup);
    form.setDB(db);
    form.Load();
    form.exec();
}

// The new page's form layout is handed back through the reference so the caller can add rows to
// it.
QWidget *Setupform::newTab(const QString &caption, QFormLayout *&form)
{
    auto *page = new QWidget(m_tabs);
    form = new QFormLayout(page);
    m_tabs->addTab(page, caption);
    return page;
}

void Setupform::addText(QFormLayout *form, const char *name, const QString &label,
                        std::function<QString(const Setupdata &)> read,
                        std::function<void(const Setupdata &, const QString &)> write, bool upper)
{
    auto *box = new QLineEdit(form->parentWidget());
    box->setObjectName(QString::fromLatin1(name));
    form->addRow(label, box);
    // Upper-casing wraps the writer, so only the saved value is upper-cased. The box and the
    // loaded value keep the typed text, and all comparisons use that raw text.
    if (upper) {
        write = [write](const Setupdata &s, const QString &v) { write(s, v.toUpper()); };
    }
    // The field starts with no refusal rule. Callers that need one set it on m_texts.back() right
    // after adding the field.
    m_texts.push_back({box, label, std::move(read), std::move(write), QString()});
}

void Setupform::addCheck(QFormLayout *form, const char *name, const QString &label,
                         std::function<bool(const Setupdata &)> read, std::function<void(const Setupdata &, bool)> write)
{
    auto *box = new QCheckBox(label, form->parentWidget());
    box->setObjectName(QString::fromLatin1(name));
    form->addRow(box);
    // The loaded value stays false until Load reads the setting.
    m_checks.push_back({box, std::move(read), std::move(write), false});
}

void Setupform::buildTabs()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    // All seven tabs in view: the window grows to hold them.
    m_tabs->tabBar()->setUsesScrollButtons(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buildButtons());

    buildTeamTab();
    buildContactTab();
    buildDefaultsTab();
    // The order of creation fixes the tab indexes: Team data 0, Billing contact 1, Defaults 2,
    // Squad names 3, ID Numbers 4, Registration 5, Fee names 6. The tab handler below relies on
    // index 3.
    m_squadGrid = buildGridTab(QStringLiteral("Squad names"), "squadgrid", "cmdAddSquad", QStringLiteral("&Add squad"));
    // Hidden: it only holds the fee names read by loadFeeNames.
    m_feeTypes = new QListWidget(this);
    m_feeTypes->setObjectName(QStringLiteral("lsFeetypes"));
    m_feeTypes->hide();
    buildIdTab();
    buildRegistrationTab();
    m_feeGrid = buildGridTab(QStringLiteral("Fee names"), "feeGrid", "cmdAddFee", QStringLiteral("&Add fee"));

    // m_squads is null until Load binds the grids, hence the check before select.
    WindowAction::on(m_tabs, this, GuardedSlot(QStringLiteral("read the squads"), [this](int tab) {
        // The squad grid is read again each time its tab is shown.
        if (tab == 3 && m_squads)
            m_squads->select();
    }));
}

QDialogButtonBox *Setupform::buildButtons()
{
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    QPushButton *cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("Cancel"));
    // OK goes through finish(true), which may keep the dialog open after showing why.
    WindowAction::on(ok, this, GuardedSlot(QStringLiteral("save the settings"), [this] { finish(true); }));
    cancelsDropping(cancel);
    return buttons;
}

// Team data: two columns of fields.
void Setupform::buildTeamTab()
{
    auto *team = new QWidget(m_tabs);
    auto *columns = new QHBoxLayout(team);
    auto *left = new QFormLayout;
    auto *right = new QFormLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    m_tabs->addTab(team, QStringLiteral("Team data"));
    addText(left, "team_name", QStringLiteral("Team name"), reader(&Setupdata::Teamname), writer(&Setupdata::setTeamname));
    addText(left, "Add1", QStringLiteral("Address"), reader(&Setupdata::Address1), writer(&Setupdata::setAddress1));
    addText(left, "Add2", QStringLiteral("Address 2"), reader(&Setupdata::Address2), writer(&Setupdata::setAddress2));
    addText(left, "Town", QStringLiteral("Town"), reader(&Setupdata::teamTown), writer(&Setupdata::setTeamTown));
    addText(left, "State", QStringLiteral("State/Prov"), reader(&Setupdata::TeamState), writer(&Setupdata::setTeamState));
    addText(left, "Zip", QStringLiteral("Zip/Postal"), reader(&Setupdata::TeamZip), writer(&Setupdata::setTeamZip));
    m_lsc = new QComboBox(team);
    m_lsc->setObjectName(QStringLiteral("LSC"));
    m_lsc->setEditable(true);
    left->addRow(QStringLiteral("LSC Symbol"), m_lsc);
    addText(left, "Teaminit", QStringLiteral("Team initials"), reader(&Setupdata::TeamInitials),
            writer(&Setupdata::setTeamInitials), true);
    // back() is the Team initials box just added; its rule refuses bad initials before anything is
    // saved.
    m_texts.back().refusal = [](const QString &typed) { return TeamInitials::refusal(typed); };
    addText(right, "shortTeam", QStringLiteral("Short team name"), reader(&Setupdata::shortTeamName),
            writer(&Setupdata::setShortTeamName));
    addText(right, "Region", QStringLiteral("Region"), reader(&Setupdata::Region), writer(&Setupdata::setRegion));
    // The true flag upper-cases the country as it is saved, not as it is typed.
    addText(right, "Country", QStringLiteral("Country"), reader(&Setupdata::Country), writer(&Setupdata::setCountry), true);
    addText(right, "Countrycode", QStringLiteral("Country code"), reader(&Setupdata::Countrycode),
            writer(&Setupdata::setCountrycode));
    addText(right, "txTmContactName", QStringLiteral("Contact name"), reader(&Setupdata::TeamContactName),
            writer(&Setupdata::setTeamContactName));
    addText(right, "txTeamPhone", QStringLiteral("Team phone"), reader(&Setupdata::teamphone), writer(&Setupdata::setTeamphone));
    addText(right, "coachName", QStringLiteral("Coach name"), reader(&Setupdata::getCoachName), writer(&Setupdata::putCoachName));
    addText(right, "txEmail", QStringLiteral("Team E-mail"), reader(&Setupdata::TeamEmail), writer(&Setupdata::setTeamEmail));
}

void Setupform::buildContactTab()
{
    QFormLayout *form = nullptr;
    newTab(QStringLiteral(" Billing contact "), form);
    addText(form, "ContactName", QStringLiteral("Contact name"), reader(&Setupdata::ContactName), writer(&Setupdata::setContactName));
    addText(form, "ContactAdd1", QStringLiteral("Contact address"), reader(&Setupdata::ContactAdd1), writer(&Setupdata::setContactAdd1));
    addText(form, "ContactAdd2", QStringLiteral("Contact address 2"), reader(&Setupdata::ContactAdd2),
            writer(&Setupdata::setContactAdd2));
    addText(form, "ContactTown", QStringLiteral("Town"), reader(&Setupdata::ContactTown), writer(&Setupdata::setContactTown));
    addText(form, "ContactState", QStringLiteral("State/prov"), reader(&Setupdata::ContactState),
            writer(&Setupdata::setContactState), true);
    addText(form, "Contactzip", QStringLiteral("Zip"), reader(&Setupdata::Contactzip), writer(&Setupdata::setContactzip));
    addText(form, "contactphone", QStringLiteral("Phone"), reader(&Setupdata::contactphone), writer(&Setupdata::setContactphone));
    addCheck(form, "OmitArrears", QStringLiteral("Omit arrears message on bills"), std::mem_fn(&Setupdata::OmitArrears),
             std::mem_fn(&Setupdata::setOmitArrears));
    addCheck(form, "ckUSSOnly", QStringLiteral("Show only USS fees on bills"), std::mem_fn(&Setupdata::getUSSOnly),
             std::mem_fn(&Setupdata::setUSSOnly));
}

void Setupform::buildDefaultsTab()
{
    QFormLayout *form = nullptr;
    newTab(QStringLiteral("Defaults"), form);
    addText(form, "defaultTown", QStringLiteral("Default town"), reader(&Setupdata::defaultTown), writer(&Setupdata::setDefaultTown));
    addText(form, "defaultState", QStringLiteral("Default state"), reader(&Setupdata::defaultState),
            writer(&Setupdata::setDefaultState), true);
    addText(form, "defaultZip", QStringLiteral("Default zip"), reader(&Setupdata::defaultZip), writer(&Setupdata::setDefaultZip));
    addText(form, "defaultAreaCode", QStringLiteral("Default area code"), reader(&Setupdata::defaultAreaCode),
            writer(&Setupdata::setDefaultAreaCode));
    addText(form, "txMax25s", QStringLiteral("Maximum age to swim 25s"),
            [](const Setupdata &s) { return Numbers::str(int(s.getAge25s())); },
            [](const Setupdata &s, const QString &v) { s.putAge25s(qint16(FieldRange::Age25s.readRounded(v).value_or(0))); });
    m_texts.back().refusal = [](const QString &typed) {
        return typed.trimmed().isEmpty() || FieldRange::Age25s.readRounded(typed)
                   ? QString()
                   : QStringLiteral("\"%1\" is not an age. Type the maximum age to swim 25s in whole years "
                                    "from 0 to %2, such as 10.").arg(typed.trimmed()).arg(FieldRange::Age25s.most());
    };
    addText(form, "txMin100", QStringLiteral("Minimum time to divide by 100"),
            [](const Setupdata &s) { return Numbers::str(s.getMin100()); },
            [](const Setupdata &s, const QString &v) {
                // An unreadable value keeps the current limit. Unlike the age, a blank box is
                // refused by the rule below, so it never reaches this write.
                s.setMin100(float(FieldRange::DivideLimit.readRounded(v).value_or(s.getMin100())));
            });
    m_texts.back().refusal = [](const QString &typed) {
        return FieldRange::DivideLimit.readRounded(typed) ? QString()
                                  : QStringLiteral("\"%1\" is not a time limit. Type the minimum time to divide by "
                                                   "100 as a number of at least .01, such as 4000.").arg(typed.trimmed());
    };
    addText(form, "txCurrency", QStringLiteral("Currency symbol"), reader(&Setupdata::getCurrency), writer(&Setupdata::setCurrency));
    addCheck(form, "reqMidInit", QStringLiteral("Require kid middle initial"), std::mem_fn(&Setupdata::requireMidInitial),
             std::mem_fn(&Setupdata::setRequireMidInitial));
    addCheck(form, "ckClassYear", QStringLiteral("Use class years instead of birthdays"), std::mem_fn(&Setupdata::UseClassYear),
             std::mem_fn(&Setupdata::setUseClassYear));
}

void Setupform::buildRegistrationTab()
{
    QFormLayout *form = nullptr;
    QWidget *registration = newTab(QStringLiteral("Registration"), form);
    auto *heading = new QLabel(QStringLiteral("Use these data to customize your USS Registration form printouts"), registration);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setWordWrap(true);
    form->addRow(heading);
    addText(form, "Payable", QStringLiteral("Make check payable to"), reader(&Setupdata::getPayable), writer(&Setupdata::putPayable));
    addText(form, "mailName", QStringLiteral("Mail application to (name)"), reader(&Setupdata::getMailName),
            writer(&Setupdata::putMailName));
    addText(form, "mailAddress", QStringLiteral("Address"), reader(&Setupdata::getMailAddress), writer(&Setupdata::putMailAddress));
    addText(form, "mailCity", QStringLiteral("City, State Zip"), reader(&Setupdata::getMailCity), writer(&Setupdata::putMailCity));
    addText(form, "regPhone", QStringLiteral("Phone"), reader(&Setupdata::getRegPhone), writer(&Setupdata::putRegPhone));
    addText(form, "regFee", QStringLiteral("Registration fee"), reader(&Setupdata::getRegFee), writer(&Setupdata::putRegFee));
    addText(form, "txRegyear", QStringLiteral("Year"), reader(&Setupdata::regyear), writer(&Setupdata::setRegyear));
}

void Setupform::buildIdTab()
{
    auto *page = new QWidget(m_tabs);
    auto *layout = new QVBoxLayout(page);
    auto *frame = new QGroupBox(QStringLiteral("ID Number preferences"), page);
    auto *options = new QVBoxLayout(frame);
    for (const SetupIdMethod &m : SetupIdMethods) {
        auto *option = new QRadioButton(QString::fromLatin1(m.caption), frame);
        option->setObjectName(QString::fromLatin1(m.option));
        option->setToolTip(QString::fromLatin1(m.tip));
        options->addWidget(option);
        const QString method = QString::fromLatin1(m.method);
        // m_methods maps each stored text to its button, so chooseMethod can check the button for
        // a loaded preference.
        m_methods.insert(method, option);
        WindowAction::on(option, this,
                GuardedSlot(QStringLiteral("choose the ID number method"), [this, method] { m_method = method; }));
    }
    auto *build = new QPushButton(QStringLiteral("&Build them now"), frame);
    build->setObjectName(QStringLiteral("BuildIDs"));
    options->addWidget(build, 0, Qt::AlignLeft);
    // The build uses the method chosen in the window, even when it is not saved yet.
    WindowAction::on(build, this, GuardedSlot(QStringLiteral("build the ID numbers"), [this] { buildIds(); }));
    layout->addWidget(frame);
    layout->addStretch();
    m_tabs->addTab(page, QStringLiteral("ID Numbers"));
}

QTableView *Setupform::buildGridTab(const QString &caption, const char *gridName, const char *addName, const QString &addCaption)
{
    auto *page = new QWidget(m_tabs);
    auto *layout = new QVBoxLayout(page);
    auto *grid = new QTableView(page);
    grid->setObjectName(QString::fromLatin1(gridName));
    grid->horizontalHeader()->setStretchLastSection(true);
    // Each cell is stored in the database as it is left.
    holdsNoWork(*grid);
    layout->addWidget(grid);
    auto *add = new QPushButton(addCaption, page);
    add->setObjectName(QString::fromLatin1(addName));
    layout->addWidget(add, 0, Qt::AlignLeft);
    WindowAction::on(add, this, GuardedSlot(QStringLiteral("add the row"), [grid] {
        // Before Load binds a model the cast yields null, and the click does nothing.
        auto *model = qobject_cast<KeyLockedTableModel *>(grid->model());
        if (!model)
            return;
        // A row still waiting for its name is reported, but addRow is still tried; an invalid
        // index means no row was added.
        if (model->hasUnsavedRow())
            Ui::instance().message(model->waitingForName());
        const QModelIndex added = model->addRow();
        if (!added.isValid())
            return;
        // The new row is selected and its cell opened for typing at once.
        grid->setCurrentIndex(added);
        grid->edit(added);
    }));
    m_tabs->addTab(page, caption);
    return grid;
}

void Setupform::Load()
{
    // Fee names come first: an empty FeeType table gets a "USS Fees" row here, so the fee grid
    // bound below shows at least that row.
    loadFeeNames();
    // Reading the database path moves the settings to the Valin6.ini beside it.
    m_setup->getDatabase();
    bindGrids();
    for (TextSetting &t : m_texts) {
        // The loaded values are what save, ownWork and refusedTyping compare with.
        t.loaded = t.read(*m_setup);
        t.box->setText(t.loaded);
    }
    for (CheckSetting &c : m_checks) {
        c.loaded = c.read(*m_setup);
        c.box->setChecked(c.loaded);
    }
    loadLscList();
    m_loadedLsc = m_setup->LSC();
    // setEditText shows the stored LSC even when it is not among the listed lines.
    m_lsc->setEditText(m_loadedLsc);
    m_loadedMethod = m_setup->getIDPref();
    // An empty stored preference shows USS 1997 as chosen while m_loadedMethod stays empty, so OK
    // then saves USS 1997.
    chooseMethod(m_loadedMethod.isEmpty() ? QStringLiteral("USS 1997") : m_loadedMethod);
    workKept();
    // Typing goes into the first box, not the tabs.
    if (!m_texts.empty())
        m_texts.front().box->setFocus();
}

void Setupform::loadFeeNames()
{
    m_feeTypes->clear();
    // The whole FeeType table is walked to its end; each row's name becomes a list entry.
    const std::unique_ptr<Recordset> fees = m_db->openRecordset(QStringLiteral("FeeType"), RecordsetType::Table);
    for (; !fees->eof(); fees->moveNext())
        m_feeTypes->addItem(fees->value("feeName").toString());
    if (m_feeTypes->count() == 0) {
        fees->addNew();
        fees->setValue("feeName", QStringLiteral("USS Fees"));
        fees->update();
        m_feeTypes->addItem(QStringLiteral("USS Fees"));
    }
    m_feeTypes->setCurrentRow(0);
}

void Setupform::loadLscList()
{
    m_lsc->clear();
    // The list is read from the program folder. Refused lines are named in one message each time
    // the form loads.
    const QString path = Folders::programFile(QStringLiteral("lsclist.dat"));
    const LscList::Lines lines = LscList::read(path);
    m_lsc->addItems(lines.offered);
    if (!lines.refused.isEmpty())
        Ui::instance().message(QStringLiteral("These lines of %1 do not start with a two-letter LSC code and are not "
                                              "offered:\n%2")
                                   .arg(QDir::toNativeSeparators(path), lines.refused.join(u'\n')));
}

void Setupform::bindGrids()
{
    // The grids work through the open connection itself.
    delete m_squads;
    // Deleting the previous models lets Load run more than once; the views take the new models
    // further down.
    delete m_fees;
    const auto grid = [this](const QString &table, const QString &field, const QString &what, const QString &distinct = {}) {
        // The rule carries the name field, its size from the table definition, the word used in
        // messages and, for squads only, the text about names of their own.
        const KeyLockedTableModel::NameRule name{field, m_db->tableDef(table).field(field).size, what, distinct};
        auto *model = new KeyLockedTableModel(this, *m_db, table, name);
        // Refusals from either model show as messages to the user.
        connect(model, &KeyLockedTableModel::refused, this,
                GuardedSlot(QStringLiteral("check the name"), [](const QString &message) { Ui::instance().message(message); }));
        return model;
    };
    // The entry wizard chooses squads by name, and a squad's meet entry file
    // is named after it: two squads of one name would share both.
    m_squads = grid(QStringLiteral("Squads"), QStringLiteral("SquadName"), QStringLiteral("squad name"),
                    QStringLiteral("Each squad needs a name of its own: the meet entries are chosen and kept by it."));
    m_fees = grid(QStringLiteral("FeeType"), QStringLiteral("FeeName"), QStringLiteral("fee name"));
    // The fee grid's first two columns get their own headings: order, then Name.
    m_fees->setHeaderData(0, Qt::Horizontal, QStringLiteral("order"));
    m_fees->setHeaderData(1, Qt::Horizontal, QStringLiteral("Name"));
    // A squad stored by the grid is stored with its squad-fee rows, not at
    // OK: Esc would leave a squad that Bill > Fixed fees finds without an
    // amount. At once: the model tells the change once the row is stored, and
    // a name still in its box is stored as the window goes, too late for a
    // queued call.
    connect(m_squads, &QAbstractItemModel::dataChanged, this, GuardedSlot(QStringLiteral("add the squad's fees"), [this] {
                // The open check matters because the change can arrive as the window closes.
                if (m_db && m_db->isOpen())
                    SquadFeeRows::addMissing(*m_db);
            }));
    // The grids get their models only after the models exist, so the views never hold a deleted
    // one.
    m_squadGrid->setModel(m_squads);
    m_feeGrid->setModel(m_fees);
    // The name column of each: a refused name stays in its cell, to be mended.
    CellKindDelegate::declare(*m_squadGrid, 1, {CellKind::Name, QStringLiteral("squad name"),
                                                m_db->tableDef(QStringLiteral("Squads")).field(QStringLiteral("SquadName")).size});
    CellKindDelegate::declare(*m_feeGrid, 1, {CellKind::Name, QStringLiteral("fee name"),
                                              m_db->tableDef(QStringLiteral("FeeType")).field(QStringLiteral("FeeName")).size});
    // Only the key and the name of a squad are edited here.
    for (int column = 2; column < m_squads->columnCount(); ++column)
        m_squadGrid->setColumnHidden(column, true);
}

void Setupform::chooseMethod(const QString &method)
{
    m_method = method;
    // Auto-exclusive is turned off for the change because an auto-exclusive button that is checked
    // cannot be unchecked by setChecked(false). Example: "Manual ID" checks that button and
    // unchecks the other two; a text with no button leaves all three unchecked.
    for (auto it = m_methods.begin(); it != m_methods.end(); ++it) {
        it.value()->setAutoExclusive(false);
        it.value()->setChecked(it.key() == method);
        it.value()->setAutoExclusive(true);
    }
}

void Setupform::save()
{
    // Only changed boxes are written, so an unchanged setting is never rewritten and never
    // upper-cased anew.
    for (const TextSetting &t : m_texts) {
        if (t.box->text() != t.loaded)
            t.write(*m_setup, t.box->text());
    }
    for (const CheckSetting &c : m_checks) {
        if (c.box->isChecked() != c.loaded)
            c.write(*m_setup, c.box->isChecked());
    }
    // The full shown text is compared, but only its code is saved through shownLsc.
    if (m_lsc->currentText() != m_loadedLsc)
        m_setup->setLSC(shownLsc());
    if (m_method != m_loadedMethod)
        m_setup->setIDPref(m_method);
}

// Only changed boxes are checked, in the order they were added. The first refusal is shown, its
// box gets the focus and the check stops, so each OK shows at most one message.
bool Setupform::refusedTyping() const
{
    for (const TextSetting &t : m_texts) {
        if (t.box->text() == t.loaded)
            continue;
        // Every box is written into Valin6.ini, a Windows-1252 file.
        // A pasted line break would be a blank in the settings file, unsaid.
        QString why = TypedLine::refusal(t.label, t.box->text());
        // The checks run in a fixed order: line rules, then the Windows-1252 check, then the
        // field's own rule, then the length. Each runs only while no earlier check has refused.
        if (why.isEmpty())
            why = Windows1252::refusal(t.label, t.box->text(), QStringLiteral("the settings file"));
        if (why.isEmpty() && t.refusal)
            why = t.refusal(t.box->text());
        // A setting reads back at most this long: a longer one would be
        // cut unsaid and show cut at the next opening.
        if (why.isEmpty() && t.box->text().trimmed().size() > Profile::valueLength)
            why = QStringLiteral("\"%1\" is too long. %2 takes at most %3 characters.")
                      .arg(t.box->text().trimmed(), t.label)
                      .arg(Profile::valueLength);
        if (why.isEmpty())
            continue;
        Ui::instance().message(why);
        t.box->setFocus();
        // True keeps the dialog open: finish returns before anything is saved.
        return true;
    }
    return false;
}

// A line of lsclist.dat ("NE New England") stands for its code.
QString Setupform::shownLsc() const { return LscList::codeOf(m_lsc->currentText()); }

void Setupform::buildIds()
{
    // Any method other than the two USS ones stops here, and no ID number is touched.
    if (m_method != u"USS 1997" && m_method != u"USS 1998") {
        // No rule makes these: the numbers typed for each swimmer stay.
        Ui::instance().message(QStringLiteral("ID numbers are entered directly for each swimmer with this method: "
                                              "no ID number was changed."));
        return;
    }
    // When the LSC is empty, declined, or fails to save, nothing is built.
    if (!saveLscForIds())
        return;
    IdNumbers::Built built;
    {
        // The wait cursor is scoped to the build alone, so it is gone before any message shows.
        WaitCursor wait;
        // The saved LSC is used; for the 1997 method saveLscForIds has just made it match the one
        // shown.
        built = IdNumbers::build(*m_db, m_method, m_setup->LSC());
    }
    if (!built.withoutBirthday.isEmpty())
        Ui::instance().message(withoutBirthdayText(built.withoutBirthday));
}

bool Setupform::saveLscForIds()
{
    // Only the 1997 method puts the LSC into the ID numbers.
    const QString lsc = shownLsc().toUpper();
    // For the 1998 method, or when the shown code already equals the saved LSC, there is nothing
    // to save.
    if (m_method != u"USS 1997" || lsc == m_setup->LSC())
        return true;
    if (lsc.isEmpty()) {
        Ui::instance().message(QStringLiteral("Choose the LSC first: the ID numbers start with it."));
        return false;
    }
    // The IDs carry the LSC shown; it is saved with them, so that Cancel
    // cannot leave IDs with an LSC the club never kept.
    if (!Ui::instance().question(QStringLiteral("The ID numbers will start with the LSC %1, which is not saved yet.\n"
                                                "Save the LSC %1 now and build the ID numbers?")
                                     .arg(lsc),
                                 QStringLiteral("Build ID numbers")))
        return false;
    // Created before the write so that report covers this setLSC; false means the write failed and
    // was reported.
    SettingsWrites writes;
    m_setup->setLSC(lsc);
    if (!writes.report())
        return false;
    // The shown text becomes the loaded one, so the LSC no longer counts as unsaved and save does
    // not write it again.
    m_loadedLsc = m_lsc->currentText();
    return true;
}

void Setupform::finish(bool keep)
{
    if (!keep) {
        // Cancel closes the dialog at once, with no checks and no writes.
        QDialog::reject();
        return;
    }
    // A setting that could not be written, or a failure (told by the OK
    // button's guard), keeps the dialog open, so the user sees what was not
    // saved.
    if (refusedTyping())
        return;
    // Created before save so that report covers every write save makes; on a failure the dialog
    // stays open.
    SettingsWrites writes;
    save();
    if (!writes.report())
        return;
    // A squad another program added without its squad-fee rows gets them.
    if (m_db && m_db->isOpen())
        SquadFeeRows::addMissing(*m_db);
    // The dialog is accepted only after every write succeeded.
    QDialog::accept();
}

QString Setupform::ownWork() const
{
    // The same comparisons as in save: any changed box, check, shown LSC or method counts. An
    // empty string means no unsaved parameters.
    const bool changed =
        std::any_of(m_texts.begin(), m_texts.end(), [](const TextSetting &t) { return t.box->text() != t.loaded; }) ||
        std::any_of(m_checks.begin(), m_checks.end(), [](const CheckSetting &c) { return c.box->isChecked() != c.loaded; }) ||
        m_lsc->currentText() != m_loadedLsc || m_method != m_loadedMethod;
    // The grids store each edit as it is made: the question drops only the rest.
    return changed ? QStringLiteral("The program parameters changed have not been saved.\r"
                                    "The squads and fees typed in their grids are stored already and stay.\r"
                                    "Close the window and drop the parameters?")
                   : QString();
}

#include "moc_Setupform.cpp"
