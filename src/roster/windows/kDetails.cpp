/*
 * Edits a family's swimmers, or adds one, in a single form. The first show fits the text boxes to
 * their columns, loads the squads and the swimmer list (setAdding loads a new swimmer's squads
 * instead) and shows the first swimmer. Choosing an entry goes through turnTo, which asks before
 * dropping typed changes, and showSwimmer, which leaves the swimmer recordset on that swimmer and
 * snapshots the form. OK checks the citizenship, lengths and dates, then adds a row or edits the
 * current one. It stores only fields changed since the snapshot, or all fields for a new swimmer.
 * Delete removes the current row.
 */
#include "roster/windows/kDetails.h"

#include "foundation/DateKind.h"
#include "foundation/DateText.h"
#include "foundation/windows/DateValidator.h"
#include "foundation/windows/FormGeometry.h"
#include "foundation/windows/FormGrowth.h"
#include "foundation/windows/NameValidator.h"
#include "foundation/Setupdata.h"
#include "platform/CommandGuard.h"
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/WholeCharacters.h"
#include "platform/db/DbError.h"
#include "roster/ClassYear.h"
#include "roster/windows/FormControls.h"
#include "roster/Parents.h"
#include "roster/Squads.h"
#include "roster/SwimmerAge.h"
#include "roster/SwimmerIdNumber.h"
#include "roster/kids.h"
#include "platform/windows/KeptNumber.h"
#include "platform/windows/WindowAction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <optional>

namespace {

// Dates are written into the boxes in this month-day-year order.
const QString DateMask = QStringLiteral("mm-dd-yyyy");
// What bday holds for a new swimmer: the first class-year code.
const QString NoBirthday = QStringLiteral("1-1-1900");

QString shown(const QDate &date)
{
    // An invalid date, such as a missing one, shows as an empty box.
    return date.isValid() ? DateText::format(date, DateMask) : QString();
}

// The birthday box of a stored swimmer: empty without a birthday, never the
// start text's date.
QString shownBirthday(const QDate &date)
{
    return SwimmerAge::shown(date, DateMask);
}


} // namespace

kDetails::kDetails(QWidget *parent) : UnsavedWork(parent)
{
    setObjectName(QStringLiteral("kDetails"));
    setWindowTitle(QStringLiteral("Kid Details"));
    buildForm();
}

kDetails::~kDetails() = default;

void kDetails::buildForm()
{
    FormGeometry::setUpForm(this, 7920, 4920);
    using C = FormControls;
    C::label(this, QStringLiteral("First"), 120, 150, 1000, 255);
    m_frname = C::textBox(this, "frname", 1200, 120, 1935, 315);
    C::label(this, QStringLiteral("Nick"), 120, 510, 1000, 255);
    m_nick = C::textBox(this, "Nick", 1200, 480, 1935, 315);
    C::label(this, QStringLiteral("Initial"), 120, 870, 1000, 255);
    m_initial = C::textBox(this, "Initial", 1200, 840, 495, 315);
    C::label(this, QStringLiteral("Last"), 120, 1230, 1000, 255);
    m_lname = C::textBox(this, "lname", 1200, 1200, 1935, 315);
    C::label(this, QStringLiteral("Sex"), 120, 1590, 1000, 255);
    m_sex = C::button(this, "Sex", QStringLiteral("F"), 1200, 1560, 495, 315);
    m_bdayLabel = C::label(this, QStringLiteral("Birthday"), 120, 1950, 1000, 255);
    m_bday = C::textBox(this, "bday", 1200, 1920, 1335, 315);
    // A new form starts at this text; tellWithoutBirthday speaks up when an added swimmer's
    // birthday doesn't read as a known age.
    m_bday->setText(NoBirthday);
    m_bday->setPlaceholderText(QStringLiteral("no birthday"));
    // The class year takes the birthday's place on the form; fillClassYears shows one pair and
    // hides the other, depending on the setup.
    m_classYearLabel = C::label(this, QStringLiteral("Class year"), 120, 1950, 1000, 255);
    m_classYearLabel->setObjectName(QStringLiteral("lbClassyear"));
    m_classYear = C::dropDown(this, "classYear", 1200, 1920, 1455, 315);
    m_classYearLabel->hide();
    m_classYear->hide();
    C::label(this, QStringLiteral("Date registered"), 120, 2310, 1400, 255);
    m_regdate = C::textBox(this, "Regdate", 1560, 2280, 1215, 315);
    C::label(this, QStringLiteral("Date joined team"), 120, 2670, 1400, 255);
    m_joindate = C::textBox(this, "Joindate", 1560, 2640, 1215, 315);
    C::label(this, QStringLiteral("Citizenship"), 120, 3030, 1400, 255);
    m_citizen = C::textBox(this, "Citizen", 1560, 3000, 1215, 315);
    C::label(this, QStringLiteral("ID Number:"), 120, 3390, 1400, 255);
    m_idNum = C::textBox(this, "IDNum", 1560, 3360, 1935, 315);
    m_squad = C::dropDown(this, "squad", 120, 3840, 2055, 315);
    // Each box's kind, read through it when the swimmer is stored.
    new NameValidator(m_frname, QStringLiteral("first name"), true);
    new NameValidator(m_nick, QStringLiteral("nickname"), false);
    new NameValidator(m_lname, QStringLiteral("last name"), false);
    new DateValidator(m_bday, DateKind::Birthday);
    new DateValidator(m_regdate, DateKind::Registered);
    new DateValidator(m_joindate, DateKind::Joined);

    m_attached = C::checkBox(this, "Attached", QStringLiteral("Attached"), 3480, 120, 2175, 255);
    // A new form starts attached and active; showSwimmer sets both from the swimmer.
    m_attached->setChecked(true);
    m_active = C::checkBox(this, "Active", QStringLiteral("Active"), 3480, 420, 2175, 255);
    m_active->setChecked(true);
    m_billstat = C::checkBox(this, "Billstat", QStringLiteral("Billstat"), 3480, 720, 2175, 255);
    m_medical = C::checkBox(this, "Medical", QStringLiteral("Medical release"), 3480, 1020, 2175, 255);
    m_seniorCode = C::checkBox(this, "Seniorcode", QStringLiteral("Senior code of conduct"), 3480, 1320, 2295, 255);

    m_kidList = C::listBox(this, "KidList", 5880, 120, 1815, 2535);
    m_deleteKid = C::button(this, "deleteKid", QStringLiteral("&Delete kid"), 5880, 2760, 1815, 375);
    QPushButton *ok = C::button(this, "OK", QStringLiteral("OK"), 3480, 4200, 1095, 375);
    ok->setDefault(true);
    QPushButton *cancel = C::button(this, "Cancel", QStringLiteral("Cancel"), 4800, 4200, 1095, 375);

    // The family's swimmers take the room of a larger window.
    using Share = FormGrowth::Share;
    auto *growth = new FormGrowth(this);
    growth->follow(m_kidList, Share{.growX = 1, .growY = 1});
    growth->follow(m_deleteKid, Share{.growX = 1, .moveY = 1});
    growth->follow(ok, Share{.moveY = 1});
    growth->follow(cancel, Share{.moveY = 1});

    WindowAction::on(m_sex, this, GuardedSlot(QStringLiteral("change the sex"), [this] {
                // Each press flips the caption between F and M, and that caption is what
                // storeFields stores as the sex.
                m_sex->setText(m_sex->text() == u"M" ? QStringLiteral("F") : QStringLiteral("M"));
            }));
    // Any change of this box's text sets the flag; loadSquadsAndList clears it and buildIdNumber
    // reads it.
    connect(m_idNum, &QLineEdit::textChanged, this, GuardedSlot(QStringLiteral("take the ID number typed"), [this] { m_idChanged = true; }));
    WindowAction::onChoice(m_kidList, &QListWidget::currentRowChanged, this,
            GuardedSlot(QStringLiteral("show the swimmer"), [this](int row) { turnTo(row); }));
    WindowAction::on(m_deleteKid, this, GuardedSlot(QStringLiteral("delete the swimmer"), [this] { deleteClicked(); }));
    WindowAction::on(ok, this, GuardedSlot(QStringLiteral("store the swimmer"), [this] { okClicked(); }));
    cancelsDropping(cancel);
    // The filter in eventFilter selects the birthday's text each time the box gets focus.
    m_bday->installEventFilter(this);
}

Setupdata &kDetails::setup()
{
    // Created on first use and kept for the life of the window.
    if (!m_setup)
        m_setup = std::make_unique<Setupdata>();
    return *m_setup;
}

void kDetails::setAdding(bool adding)
{
    m_adding = adding;
    // Nothing stored is shown while adding, so nothing can be deleted.
    m_deleteKid->setEnabled(!adding);
    if (!adding)
        return;
    // showEvent loads squads only when not adding, so for a new swimmer this call is where the
    // squads come from.
    loadSquadsAndList();
    // A new swimmer is registered by the first registration file written
    // (or the date the user types for one registered elsewhere).
    m_regdate->clear();
    // The join date defaults to today, written in the form's date order.
    m_joindate->setText(DateText::format(QDate::currentDate(), DateMask));
    // Citizenship defaults to the country in the setup data.
    m_citizen->setText(setup().Country());
}

void kDetails::setFamilyNames(const QString &firstName, const QString &lastName)
{
    m_familyFirst = firstName;
    m_familyLast = lastName;
}

void kDetails::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Loading happens once; later shows keep the form as it is.
    if (m_loaded)
        return;
    m_loaded = true;
    // The window opens even when its first reading fails.
    CommandGuard::run(QStringLiteral("show the swimmers"), [this] {
        // Each text box is fitted to its column in the swimmer table.
        FormControls::fitToColumns(m_kids->tableDef(), {{m_frname, "Frname"},
                                                        {m_nick, "Nickname"},
                                                        {m_initial, "Initial"},
                                                        {m_lname, "Lname"},
                                                        {m_citizen, "Citizen"},
                                                        {m_idNum, "IDNumber"}});
        if (!m_adding)
            loadSquadsAndList();
        // Also runs when adding, after setAdding has loaded the squads.
        finishLoading();
    });
}

void kDetails::loadSquadsAndList()
{
    // Both flags start clear on every load; a load that finds no squad sets m_squadErr, which
    // stops finishLoading.
    m_idChanged = false;
    m_squadErr = false;
    if (!m_adding)
        fillKidList();
    // Each squad entry keeps its key as item data, which selectSquadOf searches and storeFields
    // stores.
    m_squad->clear();
    Squads &squads = *m_squads;
    squads.openFile();
    for (squads.MoveFirst(); !squads.endFile(); squads.moveNext())
        m_squad->addItem(squads.SquadName(), squads.squadkey());
    // With no squad nothing can be stored, so the user is told where to add one.
    if (m_squad->count() == 0) {
        Ui::instance().message(QStringLiteral("You must define at least one squad before adding kids") + u'\r' +
                               QStringLiteral("Squads are added under Setup > Program parameters, on the tab \"Squad names\"."));
        m_squadErr = true;
    }
}

void kDetails::fillKidList()
{
    // Signals are blocked so clearing and filling the list never call turnTo. Setting m_shownRow
    // to -1 lets the next row chosen be shown even if it is row 0 again.
    const QSignalBlocker quiet(m_kidList);
    m_kidList->clear();
    m_shownRow = -1;
    kids &swimmers = *m_kids;
    for (swimmers.MoveFirst(); !swimmers.eof(); swimmers.moveNext()) {
        auto *entry = new QListWidgetItem(swimmers.Nickname(), m_kidList);
        entry->setData(Qt::UserRole, swimmers.kidkey());
    }
}

void kDetails::finishLoading()
{
    // With no squads the form stays empty: no class years, no swimmer shown and no snapshot.
    if (m_squadErr)
        return;
    fillClassYears();
    m_squad->setCurrentIndex(0);
    // Making row 0 current emits currentRowChanged, so the first swimmer is shown through turnTo
    // before the snapshot below is taken.
    if (m_kidList->count() > 0)
        m_kidList->setCurrentRow(0);
    // When m_copy is set, the first name starts as the family's first name.
    if (m_copy)
        m_frname->setText(m_familyFirst);
    // In an empty family, the first swimmer starts with the family's last name.
    if (m_kidList->count() == 0)
        m_lname->setText(m_familyLast);
    // The form as it stands becomes the baseline for unsaved work, together with the sex caption.
    m_keptSex = m_sex->text();
    workKept();
}

QString kDetails::ownWork() const
{
    // The sex is a button that turns F to M: its caption is the swimmer's.
    if (!editedSinceKept() && m_sex->text() == m_keptSex)
        return {};
    return QStringLiteral("The swimmer data typed has not been saved.\rClose the window and drop it?");
}

void kDetails::turnTo(int row)
{
    // Negative rows (a cleared list) and the row already shown are ignored, so putting the row
    // back below never asks again.
    if (row < 0 || row == m_shownRow)
        return;
    // With m_shownRow at -1 there is no item, so the first swimmer is shown without a question.
    const QListWidgetItem *shown = m_kidList->item(m_shownRow);
    if (shown && !unsavedWork().isEmpty() &&
        !Ui::instance().question(QStringLiteral("The swimmer data typed for ") + shown->text() + QStringLiteral(" has not been saved.") +
                                     u'\r' + QStringLiteral("Turn to ") + m_kidList->item(row)->text() + QStringLiteral(" and drop it?"),
                                 windowTitle(), Ui::DefaultNo)) {
        // Put back once the press that chose the row is done: a press
        // selects the row clicked after this signal.
        QTimer::singleShot(0, this, GuardedSlot(QStringLiteral("turn back to the swimmer shown"), [this] {
                               // Signals are blocked so turning back doesn't call turnTo again.
                               const QSignalBlocker quiet(m_kidList);
                               m_kidList->setCurrentRow(m_shownRow);
                           }));
        return;
    }
    // Recorded before showSwimmer, so storedIdOfShownSwimmer and the next turn see the new row.
    m_shownRow = row;
    showSwimmer(row);
}

void kDetails::fillClassYears()
{
    // The setup decides whether a birthday or a class year is typed in.
    const bool classYears = setup().UseClassYear();
    m_bdayLabel->setVisible(!classYears);
    m_bday->setVisible(!classYears);
    m_classYearLabel->setVisible(classYears);
    m_classYear->setVisible(classYears);
    m_classYear->clear();
    if (!classYears)
        return;
    m_classYear->addItems(ClassYear::names());
    // No class year is chosen until a swimmer is shown; while none is chosen, storeFields stores
    // no birthday from it.
    m_classYear->setCurrentIndex(-1);
}

// Each entry keeps its swimmer's key, so two swimmers with one nickname (or
// none) are each shown as themselves.
bool kDetails::showSwimmer(int row)
{
    const qint32 key = KeptNumber::of(m_kidList->item(row));
    kids &swimmers = *m_kids;
    swimmers.MoveFirst();
    // A linear search from the first row. On success the recordset is left on this swimmer, and
    // changeClicked's Edit and deleteClicked's delete rely on that.
    while (!swimmers.eof() && swimmers.kidkey() != key)
        swimmers.moveNext();
    // A key no longer in the recordset leaves the boxes as they were and marks no swimmer shown;
    // changeClicked and deleteClicked check that mark.
    m_swimmerShown = !swimmers.eof();
    if (!m_swimmerShown)
        return false;
    m_frname->setText(swimmers.frname());
    m_lname->setText(swimmers.LastName());
    m_nick->setText(swimmers.Nickname());
    m_sex->setText(swimmers.Sex());
    m_initial->setText(swimmers.Initial());
    const QDate birthday = swimmers.birthday();
    m_bday->setText(shownBirthday(birthday));
    m_attached->setChecked(swimmers.Attached());
    m_active->setChecked(swimmers.Active());
    m_billstat->setChecked(swimmers.Billstat());
    m_regdate->setText(shown(swimmers.Regdate()));
    m_joindate->setText(shown(swimmers.StartDate()));
    m_medical->setChecked(swimmers.Medicalrel());
    m_seniorCode->setChecked(swimmers.conductcode());
    m_citizen->setText(swimmers.Citizen());
    m_idNum->setText(swimmers.IdNumber());
    // A swimmer without a positive squad key keeps the squad selected before.
    selectSquadOf(swimmers.squadkey());
    // The class year follows the swimmer shown, so OK never stores the class
    // year of the swimmer shown before.
    if (m_classYear->count() > 0)
        m_classYear->setCurrentIndex(ClassYear::positionOf(birthday));
    m_keptSex = m_sex->text();
    workKept();
    // The snapshot is taken after every box is filled; stores() compares against it later.
    m_shown.keep(*this);
    // What the form shows for a field the swimmer lacks (the squad selected
    // before, the join date's default) is stored by OK as shown.
    if (m_squad->currentIndex() >= 0 && KeptNumber::current(*m_squad) != swimmers.squadkey())
        m_shown.forget(*m_squad);
    if (!swimmers.hasStartDate())
        m_shown.forget(*m_joindate);
    return true;
}

void kDetails::selectSquadOf(qint32 squadKey)
{
    // A key of zero or below means no squad and leaves the current choice.
    if (squadKey <= 0)
        return;
    const int index = m_squad->findData(squadKey);
    // A key with no listed squad also leaves the choice as it was.
    if (index >= 0)
        m_squad->setCurrentIndex(index);
}

bool kDetails::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_bday && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, m_bday, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}

void kDetails::okClicked()
{
    // With no swimmer in the family, "Kid details" shows an empty form: a
    // swimmer typed there is added as Add kid adds one, never dropped.
    const bool adds = m_adding || m_kidList->count() == 0;
    if (refusesCitizenship() || FormControls::refusesTooLong(*this))
        return;
    // An empty family's form left untouched closes without adding anything.
    if (adds && !m_adding && ownWork().isEmpty()) {
        accept();
        return;
    }
    // The window closes only when storing went through; a refusal keeps it open with the typed
    // data.
    if (adds ? addClicked() : changeClicked())
        accept();
}

// The column holds 3 characters but a swimmer keeps the first 2 of the box
// (USA is kept as US): the refusal names what is kept, not the column.
bool kDetails::refusesCitizenship()
{
    const QString typed = m_citizen->text();
    // A column size of 0 turns the check off. With a 3-character column, "USA" passes and
    // storeFields stores "US", while "USAX" is refused.
    if (WholeCharacters::count(typed) <= FormControls::columnSize(*m_citizen) || FormControls::columnSize(*m_citizen) == 0)
        return false;
    Ui::instance().message(QStringLiteral("\"%1\" is too long. The citizenship keeps 2 characters, a country code such as "
                                          "US or CA (USA is kept as US).")
                               .arg(typed));
    // Focus goes back to the box so the text can be shortened.
    m_citizen->setFocus();
    return true;
}

bool kDetails::addClicked()
{
    // validationMessage also fills an empty nickname from the first name, even when the add is
    // then refused.
    const QString refusal = validationMessage();
    if (!refusal.isEmpty()) {
        Ui::instance().message(refusal);
        return false;
    }
    // While this is set, stores() reports every box, so refusesDates checks all three dates and
    // storeFields writes every field of the new row. It is cleared again whatever the outcome.
    m_storingNew = true;
    const bool refused = refusesDates();
    if (!refused) {
        // Built from what is stored now, not from a form that was refused
        // and then completed.
        buildIdNumber();
        addSwimmer();
        // Told only after the row is stored, so the message never comes with a refusal.
        tellWithoutBirthday();
    }
    m_storingNew = false;
    return !refused;
}

void kDetails::tellWithoutBirthday()
{
    // The start text stands for no birthday: a swimmer left at it is stored
    // without an age or an ID, which the volunteer must know.
    if (m_classYear->count() > 0 || SwimmerAge::isKnown(DateValidator::read(*m_bday).value_or(QDate())))
        return;
    // The outer trim drops the blank left when one name is empty; a first name "Ann" with no last
    // name gives "Ann".
    const QString name = (m_frname->text().trimmed() + u' ' + m_lname->text().trimmed()).trimmed();
    Ui::instance().message(QStringLiteral("%1 was added with no birthday yet (%2 stands for none): no age and no ID "
                                          "number until the birthday is typed in Kid details.")
                               .arg(name, NoBirthday));
}

bool kDetails::changeClicked()
{
    // Read from a fresh copy of the family's rows, so a swimmer deleted elsewhere since it was
    // shown is caught here.
    const std::optional<QString> storedId = storedIdOfShownSwimmer();
    if (!storedId) {
        Ui::instance().message(QStringLiteral("The swimmer shown is no longer stored: another program deleted it. "
                                              "Nothing was stored."));
        return false;
    }
    if (refusesDates())
        return false;
    // Passing the stored ID keeps an ID that another program wrote after the form showed none.
    buildIdNumber(*storedId);
    // Edits the row that showSwimmer left the recordset on; storeFields ends with update.
    m_kids->Edit();
    storeFields();
    return true;
}

std::optional<QString> kDetails::storedIdOfShownSwimmer() const
{
    // No swimmer shown, or a family recordset past its end, counts as not stored.
    const QListWidgetItem *shown = m_swimmerShown ? m_kidList->item(m_shownRow) : nullptr;
    if (!shown || m_kids->eof())
        return std::nullopt;
    const qint32 key = KeptNumber::of(shown);
    // Read afresh: the family's swimmers hold their rows as first read.
    const std::unique_ptr<kids> stored = m_parents->kiddies();
    for (stored->MoveFirst(); !stored->eof(); stored->moveNext())
        if (stored->kidkey() == key)
            return stored->IdNumber();
    return std::nullopt;
}

void kDetails::buildIdNumber(const QString &storedId)
{
    // An ID is built only when the birthday reads as a date, the ID box is blank, its text hasn't
    // changed since loading and no ID is stored.
    const std::optional<QDate> born = DateValidator::read(*m_bday);
    // An ID another program stored since the form showed none is kept.
    if (!born || !m_idNum->text().trimmed().isEmpty() || m_idChanged || !storedId.trimmed().isEmpty())
        return;
    const QString id = SwimmerIdNumber::build(setup().getIDPref(), setup().LSC(), *born, m_frname->text(),
                                              m_initial->text(), m_lname->text());
    // A build that gives an empty ID leaves the box blank.
    if (!id.isEmpty())
        m_idNum->setText(id);
}

bool kDetails::stores(const QWidget *control) const
{
    // A new swimmer stores every box. A shown swimmer stores only boxes changed since
    // showSwimmer's snapshot, or boxes it marked to be stored as shown.
    return m_storingNew || m_shown.changed(*control);
}

bool kDetails::refusesDates()
{
    struct DateBox { QLineEdit *box; const char *what; bool blankAllowed; };
    // The birthday must read as a date; the other two dates may be left blank.
    const DateBox boxes[] = {{m_bday, "birthday", false}, {m_regdate, "registration date", true}, {m_joindate, "date joined team", true}};
    for (const DateBox &date : boxes) {
        // With class years the birthday box is hidden and not checked.
        if (date.box->isHidden() && date.box == m_bday)
            continue;
        const QString typed = date.box->text();
        // Boxes that won't be stored are skipped, so a stored date that the box can't read blocks
        // nothing until it is edited.
        if (!stores(date.box) || DateValidator::read(*date.box) || (date.blankAllowed && typed.trimmed().isEmpty()))
            continue;
        const QString how = QStringLiteral("Type the %1 as mm-dd-yyyy. Nothing was stored.").arg(QLatin1String(date.what));
        // A blank birthday gets only the format hint; a date that doesn't read gets the
        // validator's reason first.
        Ui::instance().message(typed.trimmed().isEmpty() ? how : DateValidator::refusal(*date.box) + u' ' + how);
        date.box->setFocus();
        return true;
    }
    // Only the first refused box is reported; false means every date may be stored.
    return false;
}

QString kDetails::validationMessage()
{
    // The nickname box is filled from the first name before the checks, and stays filled whether
    // or not the add goes on.
    if (m_nick->text().trimmed().isEmpty())
        m_nick->setText(m_frname->text());
    QStringList lines;
    if (m_frname->text().trimmed().isEmpty())
        lines << QStringLiteral("No first name");
    // requireMidInitial decides whether a blank initial is refused.
    if (m_initial->text().trimmed().isEmpty() && setup().requireMidInitial())
        // Said whole: the box to fill, and the setting that asks for it.
        lines << QStringLiteral("No initial: type the swimmer's middle initial in the box \"Initial\", or turn off "
                                "\"Require kid middle initial\" (requireMidInitial) under Setup > Program parameters, "
                                "on the tab \"Defaults\".");
    if (m_squad->currentText().trimmed().isEmpty())
        lines << QStringLiteral("No squad");
    // A birthday typed that is no day a swimmer is born on is named as typed.
    const bool typesBirthday = !m_bday->isHidden();
    if (typesBirthday && m_bday->text().trimmed().isEmpty())
        lines << QStringLiteral("No birthday");
    else if (typesBirthday && !DateValidator::read(*m_bday))
        lines << DateValidator::refusal(*m_bday);
    // Lines are joined by '\r'; no first name and no squad gives "No first name\rNo squad". An
    // empty result means the swimmer may be added.
    return lines.join(u'\r');
}

void kDetails::addSwimmer()
{
    kids &swimmers = *m_kids;
    swimmers.addNew();
    // The new row belongs to the family that the parent recordset stands on.
    swimmers.setParentkeyProc(m_parents->parentkey());
    storeFields();
}

void kDetails::storeFields()
{
    kids &swimmers = *m_kids;
    // A name is stored as read, without the blanks typed around it.
    if (stores(m_frname))
        swimmers.setFrname(NameValidator::read(m_frname->text()));
    if (stores(m_lname))
        swimmers.setLastName(NameValidator::read(m_lname->text()));
    // With a blank nickname box, the first name is stored as the nickname whenever the first name
    // is stored.
    const bool nickFromFirst = m_nick->text().trimmed().isEmpty();
    if (stores(m_nick) || (nickFromFirst && stores(m_frname)))
        swimmers.setNickname(NameValidator::read(nickFromFirst ? m_frname->text() : m_nick->text()));
    if (m_classYear->count() > 0) {
        // The class year's position is stored as its code date in the birthday field.
        if (m_classYear->currentIndex() >= 0 && stores(m_classYear))
            swimmers.setBirthday(ClassYear::codeDate(m_classYear->currentIndex()));
    } else if (stores(m_bday)) {
        // A birthday that doesn't read is stored as an invalid date.
        swimmers.setBirthday(DateValidator::read(*m_bday).value_or(QDate()));
    }
    // The first name may have brought an initial ("Anna M."): the box's stands.
    if (stores(m_initial) || stores(m_frname))
        swimmers.setInitial(m_initial->text());
    if (stores(m_regdate))
        swimmers.setRegdate(DateValidator::read(*m_regdate).value_or(QDate()));
    if (stores(m_idNum))
        swimmers.setIdNumber(m_idNum->text());
    if (stores(m_joindate))
        swimmers.setStartDate(DateValidator::read(*m_joindate).value_or(QDate()));
    // With no squad listed the swimmer keeps the squad it has.
    if (m_squad->currentIndex() >= 0 && stores(m_squad))
        swimmers.setSquadkey(KeptNumber::current(*m_squad));
    // The sex is compared with the caption kept at show time, because the box snapshot doesn't
    // follow the button's caption.
    if (m_storingNew || m_sex->text() != m_keptSex)
        swimmers.setSex(m_sex->text());
    // Each check box is paired with its setter, so one loop stores all five flags.
    const std::pair<QCheckBox *, void (kids::*)(bool)> flags[] = {
        {m_attached, &kids::setAttached}, {m_active, &kids::setActive}, {m_billstat, &kids::setBillstat},
        {m_medical, &kids::setMedicalrel}, {m_seniorCode, &kids::setConductcode}};
    for (const auto &[box, set] : flags)
        if (stores(box))
            (swimmers.*set)(box->isChecked());
    // Only the first two characters are stored, so "USA" is kept as "US".
    if (stores(m_citizen))
        swimmers.setCitizen(m_citizen->text().left(2));
    // Writes the row begun by addNew or Edit.
    swimmers.update();
}

void kDetails::deleteClicked()
{
    // Nothing is deleted while adding, when no swimmer is shown or when no entry is current.
    if (m_adding || !m_swimmerShown || !m_kidList->currentItem())
        return;
    if (!Ui::instance().question(QStringLiteral("Are you sure you want to delete: ") + m_kidList->currentItem()->text(),
                                 QString(), Ui::DefaultNo))
        return;
    // Deletes the row the recordset stands on, which showSwimmer left on the shown swimmer; the
    // window then closes as accepted.
    m_kids->deleteSwimmer();
    accept();
}

#include "moc_kDetails.cpp"
