/*
 * Edits one family in a dialog. On the first show it sizes the boxes to the family table's
 * columns, lists the family's swimmers and the categories, and fills the boxes from the family
 * row, or from the setup defaults for a new family. It then keeps a snapshot of what it shows. OK
 * checks the four name boxes and confirms that a stored family still exists. It then writes a new
 * family whole, or an old one only where the snapshot differs. Add kid and Kid details open the
 * swimmer editor modally with this family's swimmers and typed names, and Add kid first stores a
 * new family so its swimmer has a parent key.
 */
#include "roster/windows/pDetails.h"

#include "platform/CommandGuard.h"
#include "platform/GuardedSlot.h"
#include "roster/windows/FamilyBilling.h"

#include "foundation/Categories.h"
#include "foundation/windows/FormGeometry.h"
#include "foundation/windows/FormGrowth.h"
#include "foundation/windows/NameValidator.h"
#include "foundation/Setupdata.h"
#include "platform/Ui.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "roster/windows/FormControls.h"
#include "roster/Parents.h"
#include "roster/windows/kDetails.h"
#include "roster/kids.h"
#include "platform/ErrorResult.h"
#include "platform/windows/WindowAction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

pDetails::pDetails(QWidget *parent) : UnsavedWork(parent)
{
    setObjectName(QStringLiteral("pDetails"));
    setWindowTitle(QStringLiteral("Parent details"));
    buildForm();
}

pDetails::~pDetails() = default;

void pDetails::buildForm()
{
    FormGeometry::setUpForm(this, 8760, 5280);
    using C = FormControls;
    // The three tables run in parallel: entry i of boxes, captions and widths describes the same
    // row of the form.
    const std::pair<QLineEdit **, const char *> boxes[] = {
        {&m_frname1, "frname1"}, {&m_lname1, "lname1"}, {&m_frname2, "frname2"}, {&m_lname2, "lname2"},
        {&m_address, "address"}, {&m_town, "Town"},     {&m_state, "State"},     {&m_zip, "Zip"},
        {&m_phone, "Phone"},     {&m_altphone, "Altphone"}, {&m_email, "Email"}};
    const char *const captions[] = {"First name", "Last name", "Spouse first name", "Spouse last name if different",
                                    "Address",    "Town",      "State/Prov",        "Postal/Zip",
                                    "Phone",      "Alt phone", "Email"};
    const int widths[] = {2175, 2175, 2175, 2175, 3000, 2175, 615, 1335, 1815, 1815, 3000};
    for (int i = 0; i < 11; ++i) {
        // Rows are 360 apart starting at 120, so the eleventh box, Email, sits at 3720, just above
        // Active at 4200.
        const int top = 120 + 360 * i;
        QLabel *caption = C::label(this, QLatin1String(captions[i]), 120, top + 30, 2235, 255);
        *boxes[i].first = C::textBox(this, boxes[i].second, 2400, top, widths[i], 315);
        // A refusal names the box by the caption the user reads beside it.
        caption->setBuddy(*boxes[i].first);
    }
    // Only these four boxes carry a NameValidator, which storeFamily and refusesTyped find again
    // through NameValidator::of to read or refuse the text.
    new NameValidator(m_frname1, QStringLiteral("first name 1"), false);
    new NameValidator(m_lname1, QStringLiteral("last name 1"), false);
    new NameValidator(m_frname2, QStringLiteral("first name 2"), false);
    new NameValidator(m_lname2, QStringLiteral("last name 2"), false);
    m_active = C::checkBox(this, "Active", QStringLiteral("Active"), 120, 4200, 1215, 255);
    C::label(this, QStringLiteral("Category"), 120, 4650, 2235, 255);
    m_category = C::dropDown(this, "Category", 2400, 4620, 1815, 315);

    m_kidlist = C::listBox(this, "kidlist", 5760, 120, 2775, 1815);
    m_kidDetails = C::button(this, "kid_details", QStringLiteral("&Kid details"), 5760, 2040, 1335, 375);
    QPushButton *addKidButton = C::button(this, "Addkid", QStringLiteral("&Add kid"), 7200, 2040, 1335, 375);
    m_kidParent = C::checkBox(this, "Kidparent", QStringLiteral("Kid name=family"), 5760, 2520, 2775, 255);
    m_statement = C::button(this, "Printstatement", QStringLiteral("&Print statement"), 5760, 2880, 2775, 375);
    m_billingButton = C::button(this, "showBilling", QStringLiteral("Show &billing"), 5760, 3300, 2775, 375);
    // Both billing buttons start disabled; setBilling enables them once a billing object is handed
    // over.
    for (QPushButton *button : {m_statement, m_billingButton})
        FormControls::waitForBilling(button);
    // Each billing action goes through openBilling, which does nothing while the billing, the
    // database or the family is missing.
    WindowAction::on(m_statement, this, GuardedSlot(QStringLiteral("print the statement"), [this] {
                openBilling([this](QWidget *, Database &db, const Parents &family) { m_billing->printStatement(db, family); });
            }));
    WindowAction::on(m_billingButton, this, GuardedSlot(QStringLiteral("open the billing"), [this] {
                openBilling([this](QWidget *parent, Database &db, const Parents &family) { m_billing->showBilling(parent, db, family); });
            }));
    QPushButton *ok = C::button(this, "OK", QStringLiteral("OK"), 5760, 4680, 1335, 375);
    ok->setDefault(true);
    QPushButton *cancel = C::button(this, "Cancel", QStringLiteral("Cancel"), 7200, 4680, 1335, 375);

    // The family's swimmers take the room of a larger window; the buttons
    // under them move down.
    using Share = FormGrowth::Share;
    constexpr int Far = 100000;
    auto *growth = new FormGrowth(this);
    // Controls inside this rectangle, the right-hand column from the swimmer buttons down, widen
    // and move down as the window grows; the lines below set the list's and the buttons' shares
    // one by one.
    growth->followArea(this, QRect(5700, 2000, Far, Far), Share{.growX = 1, .moveY = 1});
    growth->follow(m_kidlist, Share{.growX = 1, .growY = 1});
    growth->follow(m_kidDetails, Share{.moveY = 1});
    growth->follow(addKidButton, Share{.moveX = 1, .moveY = 1});
    growth->follow(ok, Share{.moveY = 1});
    growth->follow(cancel, Share{.moveX = 1, .moveY = 1});

    WindowAction::on(m_kidDetails, this, GuardedSlot(QStringLiteral("show the swimmers"), [this] { kidDetails(); }));
    WindowAction::on(addKidButton, this, GuardedSlot(QStringLiteral("add the swimmer"), [this] { addKid(); }));
    WindowAction::on(ok, this, GuardedSlot(QStringLiteral("store the family"), [this] { okClicked(); }));
    // Cancel drops what was typed, as asked.
    cancelsDropping(cancel);
}

void pDetails::setBilling(FamilyBilling &billing)
{
    m_billing = &billing;
    for (QPushButton *button : {m_statement, m_billingButton}) {
        // The tooltip is cleared once the button can be used.
        button->setEnabled(true);
        button->setToolTip(QString());
    }
}

void pDetails::openBilling(const std::function<void(QWidget *, Database &, const Parents &)> &open)
{
    // A click before setDB, setParents and setBilling have all been called has no effect and says
    // nothing.
    if (!m_billing || !m_db || !m_parents)
        return;
    open(this, *m_db, *m_parents);
}

void pDetails::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Loading runs on the first show only; m_loaded is set before the guarded run, so a failed
    // first reading is not retried when the window is shown again.
    if (!m_loaded) {
        m_loaded = true;
        // The window opens even when its first reading fails.
        CommandGuard::run(QStringLiteral("show the family"), [this] {
            // Each text box is fitted to the definition of its column in the family table, looked
            // up by column name.
            FormControls::fitToColumns(m_db->tableDef(m_parents->getTableName()),
                                       {{m_frname1, "Frname1"}, {m_lname1, "Lname1"}, {m_frname2, "Frname2"}, {m_lname2, "Lname2"},
                                        {m_address, "Address"}, {m_town, "Town"}, {m_state, "State"}, {m_zip, "Zip"},
                                        {m_phone, "Phone"}, {m_altphone, "AltPhone"}, {m_email, "Email"}});
            for (QLineEdit *name : {m_frname1, m_lname1, m_frname2, m_lname2})
                FormControls::storeTrimmed(name);
            load();
        });
    }
}

void pDetails::load()
{
    // A fresh opening has stored nothing through Add kid yet.
    m_storedByAddKid = false;
    // A new family has no stored swimmers: the list stays empty and m_kids stays the object given
    // by setKids.
    if (!m_adding)
        refreshSwimmers();
    // Stays so for this opening, even when "Add kid" adds a swimmer.
    if (m_kidlist->count() == 0)
        m_kidDetails->setEnabled(false);
    fillCategories();
    showFamily();
    // The snapshot is taken after the boxes are filled, so the defaults and the stored values
    // count as unchanged; only typing afterwards counts as work or as a change to store.
    workKept();
    m_shown.keep(*this);
}

void pDetails::fillCategories()
{
    m_category->clear();
    Categories &categories = *m_categories;
    // MoveFirst throwing a DbError is taken as no categories, and the drop-down stays empty.
    const bool any = ErrorResult::orElse<DbError>([&] { categories.MoveFirst(); return true; },
                                                  [](const DbError &) { return false; });
    if (!any)
        return;
    for (; !categories.endFile(); categories.moveNext())
        m_category->addItem(categories.getCategory());
}

void pDetails::showFamily()
{
    Parents &family = *m_parents;
    if (m_adding) {
        // A new family starts on the first category, which storeFamily stores as key 1.
        m_category->setCurrentIndex(0);
        // Example: with area code 555 the box reads "(555) ", ready for the number.
        m_phone->setText(u'(' + m_setup->defaultAreaCode() + QStringLiteral(") "));
        m_town->setText(m_setup->defaultTown());
        m_state->setText(m_setup->defaultState());
        m_zip->setText(m_setup->defaultZip());
    } else {
        // findText gives -1 when the stored category is not listed, which leaves the drop-down
        // with no choice.
        m_category->setCurrentIndex(m_category->findText(family.getCategory(), Qt::MatchExactly));
    }
    m_frname1->setText(family.frname1());
    m_frname2->setText(family.frname2());
    m_lname1->setText(family.lname1());
    m_lname2->setText(family.lname2());
    m_address->setText(family.address());
    // Town, state, zip and phone come from the row only for a stored family; a new one keeps the
    // setup defaults set above.
    if (!m_adding) {
        m_town->setText(family.Town());
        m_state->setText(family.State());
        m_zip->setText(family.Zip());
        m_phone->setText(family.Phone());
    }
    m_email->setText(family.Email());
    m_altphone->setText(family.Altphone());
    // A new family is always shown as active.
    m_active->setChecked(m_adding || family.Active());
}

void pDetails::refreshSwimmers()
{
    // m_kids now points at the family's own swimmer set, no longer at the object given by setKids;
    // the set m_familySwimmers held before is replaced.
    m_familySwimmers = m_parents->kiddies();
    m_kids = m_familySwimmers.get();
    m_kidlist->clear();
    for (m_kids->MoveFirst(); !m_kids->eof(); m_kids->moveNext())
        m_kidlist->addItem(m_kids->Nickname());
}

void pDetails::storeFamily()
{
    // Once Add kid has stored the new family in this opening, OK does not store it a second time.
    if (m_storedByAddKid)
        return;
    Parents &family = *m_parents;
    // A new family is added as a row, and a stored one is edited in place.
    if (m_adding)
        family.addNew();
    else
        family.Edit();
    // A family stored before is written only where the form was changed: a
    // field nobody touched keeps what the database holds, also where another
    // program changed it since the form showed it.
    const bool whole = m_adding;
    const auto stores = [&](const QWidget *control) { return whole || m_shown.changed(*control); };
    const std::pair<QLineEdit *, void (Parents::*)(const QString &)> boxes[] = {
        {m_frname1, &Parents::setFrname1}, {m_frname2, &Parents::setFrname2}, {m_lname1, &Parents::setLname1},
        {m_lname2, &Parents::setLname2},   {m_address, &Parents::setAddress}, {m_town, &Parents::setTown},
        {m_state, &Parents::setState},     {m_zip, &Parents::setZip},         {m_phone, &Parents::setPhone},
        {m_altphone, &Parents::setAltphone}, {m_email, &Parents::setEmail}};
    // The empty parentheses a new family starts with when no area code is
    // set are no phone number.
    const auto shown = [this](const QLineEdit *box) {
        if (NameValidator::of(*box))
            return NameValidator::read(box->text());
        // Example: with no area code set, a new family shows "() ", which trims to "()" and is
        // stored empty. Any other box is stored as FormControls::stored reads it.
        return box == m_phone && box->text().trimmed() == u"()" ? QString() : FormControls::stored(*box);
    };
    for (const auto &[box, set] : boxes)
        if (stores(box))
            (family.*set)(shown(box));
    if (stores(m_active))
        family.setActive(m_active->isChecked());
    if (stores(m_category))
        family.setCategoryKey(m_category->currentIndex() + 1);
    family.update();
    // From here on the family counts as stored: a second store edits the row rather than adding
    // another, and the new snapshot makes only later typing count.
    m_adding = false;
    workKept();
    m_shown.keep(*this);
}

QString pDetails::ownWork() const
{
    return editedSinceKept() ? QStringLiteral("The family data typed has not been saved.\rClose the window and drop it?") : QString();
}

void pDetails::addKid()
{
    // setAdding(true) loads the squads at once; with none, getSquadErr is true and the editor is
    // never shown.
    kDetails editor(this);
    editor.setSquads(*m_squads);
    editor.setAdding(true);
    if (!editor.getSquadErr()) {
        // A new family is validated and stored first so that the swimmer can carry its parent key;
        // a refusal leaves both unstored and returns without refreshing the list.
        if (m_adding) {
            if (refusesTyped())
                return;
            storeFamily();
            m_storedByAddKid = true;
            // Without a swimmer object from setKids, one is made here and owned by
            // m_familySwimmers.
            if (!m_kids) {
                m_familySwimmers = std::make_unique<kids>();
                m_kids = m_familySwimmers.get();
            }
            // The swimmer set is opened on the database and tied to the new family's key before
            // the editor adds to it.
            m_kids->setDB(*m_db);
            m_kids->openTable();
            m_kids->setParentkey(m_parents->parentkey());
        }
        handOver(editor);
        editor.exec();
    }
    // The list is refreshed even when no editor was shown, and it picks up any swimmer the editor
    // stored.
    refreshSwimmers();
}

void pDetails::kidDetails()
{
    // The calls follow the order kDetails asks for in edit mode: swimmers, squads, family, then
    // setAdding(false); handOver adds the copy flag and the names.
    kDetails editor(this);
    editor.setKids(*m_kids);
    editor.setSquads(*m_squads);
    editor.setParents(*m_parents);
    editor.setAdding(false);
    handOver(editor);
    editor.exec();
    refreshSwimmers();
}

void pDetails::handOver(kDetails &editor)
{
    editor.setCopy(m_kidParent->isChecked() ? 1 : 0);
    editor.setKids(*m_kids);
    editor.setParents(*m_parents);
    // The names are passed as they stand in the boxes, before any validation, so the swimmer
    // editor sees what the user sees.
    editor.setFamilyNames(m_frname1->text(), m_lname1->text());
}

bool pDetails::refusesTyped()
{
    // Length is checked before the names, so an overlong box is reported first.
    if (FormControls::refusesTooLong(*this))
        return true;
    for (QLineEdit *box : {m_frname1, m_lname1, m_frname2, m_lname2}) {
        // A name stored before and left alone is not asked about.
        const bool typed = m_adding || m_shown.changed(*box);
        if (const QString refusal = NameValidator::of(*box)->refusal(box->text()); typed && !refusal.isEmpty()) {
            Ui::instance().message(refusal + QStringLiteral(" Nothing was stored."));
            box->setFocus();
            return true;
        }
    }
    return false;
}

void pDetails::okClicked()
{
    if (refusesTyped())
        return;
    // Only a family stored before this opening is looked up again; a new family, or one Add kid
    // has just stored, is not.
    if (!m_adding && !m_storedByAddKid && !familyStillStored()) {
        Ui::instance().message(QStringLiteral("The family shown is no longer stored: another program deleted it. "
                                              "Nothing was stored."));
        return;
    }
    storeFamily();
    // The dialog closes only after the family has been stored.
    accept();
}

bool pDetails::familyStillStored() const
{
    // Read afresh: the form's family holds its row as first read.
    Parents stored;
    // A separate Parents object does the lookup, so the form's own family object is not moved by
    // the check.
    stored.setDB(*m_db);
    stored.openTable();
    return stored.find(m_parents->parentkey());
}

#include "moc_pDetails.cpp"
