#include "meets/windows/editTimeStds.h"

#include "foundation/windows/AgeRangeValidator.h"
#include "foundation/windows/FormGeometry.h"
#include "foundation/AgeRangeText.h"
#include "foundation/windows/FormGrowth.h"
#include "meets/Age_Groups.h"
#include "meets/ProgramFiles.h"
#include "meets/StandardsBuilder.h"
#include "meets/windows/MeetForm.h"
#include "platform/GuardedSlot.h"
#include "platform/Folders.h"
#include "platform/Ui.h"
#include "platform/db/FieldDef.h"
#include "platform/windows/ListChoice.h"
#include "roster/windows/FormControls.h"
#include "platform/windows/KeptNumber.h"
#include "platform/windows/WindowAction.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace {

// The width of a stored class name.
constexpr int StandardsClassNameWidth = 20;
constexpr int PresetMinAgeRole = Qt::UserRole;
constexpr int PresetMaxAgeRole = Qt::UserRole + 1;

} // namespace

editTimeStds::editTimeStds(QWidget *parent) : UnsavedWork(parent)
{
    setObjectName(QStringLiteral("editTimeStds"));
    setWindowTitle(QStringLiteral("Create Time Standards"));
    buildForm();
    fillPresets();
}

editTimeStds::~editTimeStds() = default;

QString editTimeStds::standardsPath(const QString &suffix)
{
    return Folders::join(ProgramFiles::folder(), QStringLiteral("Times") + suffix + QStringLiteral(".mdb"));
}

void editTimeStds::buildForm()
{
    using C = FormControls;
    FormGeometry::setUpForm(this, 8520, 5400);
    FormGeometry::named(new QLabel(QStringLiteral("File name (last 4 characters):"), this), "Label3", 120, 180, 2535, 255);
    FormGeometry::named(new QLabel(QStringLiteral("Times"), this), "Label4", 2700, 180, 555, 255);
    m_endFileName = C::textBox(this, "endFileName", 3255, 120, 1095, 315);
    FormGeometry::named(new QLabel(QStringLiteral(".mdb"), this), "Label5", 4380, 180, 495, 255);
    FormGeometry::named(new QLabel(QStringLiteral("Names of Time Classes"), this), "Label1", 120, 600, 2295, 255);
    C::label(this, QStringLiteral("Enter slowest to fastest"), 120, 840, 2295, 255);
    m_lsTimeClasses = C::listBox(this, "lsTimeClasses", 120, 1110, 2295, 2055);
    FormGeometry::named(new QLabel(QStringLiteral("Enter time class name "), this), "En", 120, 3240, 2295, 255);
    m_txTimeClass = C::textBox(this, "txTimeClass", 120, 3510, 2295, 315);
    QPushButton *addit = C::button(this, "Addit", QStringLiteral("&Add"), 120, 3900, 1095, 375);
    addit->setToolTip(QStringLiteral("Add class name to list"));
    QPushButton *removeClass = C::button(this, "RemoveClass", QStringLiteral("&Remove"), 1320, 3900, 1095, 375);
    removeClass->setToolTip(QStringLiteral("Remove class name from list"));
    FormGeometry::named(new QLabel(QStringLiteral("Age groups"), this), "Label2", 2640, 600, 1695, 255);
    m_lsAgeGroupsFile = C::listBox(this, "lsAgeGroupsFile", 2640, 870, 1695, 2295);
    m_txAges = C::textBox(this, "txAges", 2640, 3240, 1695, 315);
    m_txAges->setValidator(new AgeRangeValidator(m_txAges));
    m_copyit = C::button(this, "Copyit", QStringLiteral("&Copy->"), 4440, 1500, 855, 375);
    m_copyit->setToolTip(QStringLiteral("Add age group to list"));
    m_copyit->setEnabled(false);
    m_lsAgeGroups = C::listBox(this, "lsAgeGroups", 5400, 870, 1695, 2295);
    m_removeit = C::button(this, "Removeit", QStringLiteral("Re&move"), 5400, 3240, 1095, 375);
    m_removeit->setToolTip(QStringLiteral("Remove age group from list"));
    m_removeit->setEnabled(false);
    QGroupBox *sexes = MeetForm::frame(this, QStringLiteral("Sexes"), 7200, 870, 1215, 855);
    QGroupBox *courses = MeetForm::frame(this, QStringLiteral("Courses"), 7200, 1860, 1215, 1125);
    const QString sexCaptions[] = {QStringLiteral("F"), QStringLiteral("M")};
    for (int i = 0; i < 2; ++i) {
        m_opSex[std::size_t(i)] = FormGeometry::named(new QCheckBox(sexCaptions[i], sexes), nullptr, 120, 240 + i * 270, 975, 255);
        m_opSex[std::size_t(i)]->setObjectName(QStringLiteral("opSex%1").arg(i));
        m_opSex[std::size_t(i)]->setChecked(true);
    }
    const QString courseCaptions[] = {QStringLiteral("YDS"), QStringLiteral("LCM"), QStringLiteral("SCM")};
    for (int i = 0; i < 3; ++i) {
        m_opCourse[std::size_t(i)] = FormGeometry::named(new QCheckBox(courseCaptions[i], courses), nullptr, 120, 240 + i * 270, 975, 255);
        m_opCourse[std::size_t(i)]->setObjectName(QStringLiteral("opCourse%1").arg(i));
        m_opCourse[std::size_t(i)]->setChecked(true);
    }
    QPushButton *create = C::button(this, "createFile", QStringLiteral("Create &file"), 5400, 4440, 1335, 495);
    create->setToolTip(QStringLiteral("Create database with zero times"));
    QPushButton *close = C::button(this, "Cancel", QStringLiteral("Close"), 6960, 4440, 1335, 495);
    m_status = FormGeometry::named(new QLabel(this), "Status", 120, 4500, 5175, 375);

    // The three lists share the room of a larger window; what stands below
    // them moves down, the sex and course choices right.
    using Share = FormGrowth::Share;
    constexpr int Far = 100000;
    constexpr double Third = 1.0 / 3;
    auto *growth = new FormGrowth(this);
    growth->followArea(this, QRect(2600, 500, 1800, 2700), Share{.moveX = Third});
    growth->followArea(this, QRect(4400, 500, 2750, 2700), Share{.moveX = 2 * Third});
    growth->followArea(this, QRect(7150, 500, Far, 2700), Share{.moveX = 1});
    growth->followArea(this, QRect(0, 3200, 2600, Far), Share{.moveY = 1});
    growth->followArea(this, QRect(2600, 3200, 2700, Far), Share{.moveX = Third, .moveY = 1});
    growth->followArea(this, QRect(5300, 3200, 1600, 1000), Share{.moveX = 2 * Third, .moveY = 1});
    growth->follow(m_lsTimeClasses, Share{.growX = Third, .growY = 1});
    growth->follow(m_txTimeClass, Share{.growX = Third, .moveY = 1});
    growth->follow(m_lsAgeGroupsFile, Share{.moveX = Third, .growX = Third, .growY = 1});
    growth->follow(m_txAges, Share{.moveX = Third, .growX = Third, .moveY = 1});
    growth->follow(m_lsAgeGroups, Share{.moveX = 2 * Third, .growX = Third, .growY = 1});
    growth->follow(create, Share{.moveX = 1, .moveY = 1});
    growth->follow(close, Share{.moveX = 1, .moveY = 1});
    growth->follow(m_status, Share{.growX = 1, .moveY = 1});

    ListChoice::connect(m_lsAgeGroupsFile, this, GuardedSlot(QStringLiteral("choose the age group"), [this] {
        m_txAges->setText(m_lsAgeGroupsFile->currentItem()->text());
        m_copyit->setEnabled(true);
    }));
    WindowAction::on(m_copyit, this, GuardedSlot(QStringLiteral("copy the age group"), [this] { copyAgeGroup(); }));
    ListChoice::connect(m_lsAgeGroups, this,
                        GuardedSlot(QStringLiteral("choose the age group"), [this] { m_removeit->setEnabled(true); }));
    WindowAction::on(m_removeit, this,
            GuardedSlot(QStringLiteral("remove the age group"), [this] { delete m_lsAgeGroups->currentItem(); }));
    WindowAction::on(addit, this, GuardedSlot(QStringLiteral("add the class"), [this] { addClass(); }));
    WindowAction::on(removeClass, this,
            GuardedSlot(QStringLiteral("remove the class"), [this] { delete m_lsTimeClasses->currentItem(); }));
    WindowAction::on(create, this,
            GuardedSlot(QStringLiteral("create the time standards file"), [this] { createFile(); }));
    closesAsking(close);
}

QString editTimeStds::ownWork() const
{
    const auto ticked = [](const auto &boxes) {
        return std::all_of(boxes.begin(), boxes.end(), [](const QCheckBox *box) { return box->isChecked(); });
    };
    const bool typed = !m_endFileName->text().trimmed().isEmpty() || m_lsTimeClasses->count() > 0 ||
                       !m_txTimeClass->text().isEmpty() || m_lsAgeGroups->count() > 0 || !ticked(m_opSex) || !ticked(m_opCourse);
    return typed ? QStringLiteral("The time standards described have not been created.\rClose the window and drop them?")
                 : QString();
}

void editTimeStds::fillPresets()
{
    m_presets = Age_Groups::standardsPresets();
    for (AgeGroup group : m_presets) {
        auto *entry = new QListWidgetItem(group.AgeString(), m_lsAgeGroupsFile);
        entry->setData(PresetMinAgeRole, group.minage());
        entry->setData(PresetMaxAgeRole, group.maxage());
    }
}

void editTimeStds::addClass()
{
    // As the standards file declares its class names.
    FieldDef className;
    className.name = QStringLiteral("className");
    className.caption = QStringLiteral("time class name");
    className.size = StandardsClassNameWidth;
    className.allowZeroLength = true;
    const QString refusal = FormControls::tooLongWords(className, m_txTimeClass->text());
    if (!refusal.isEmpty()) {
        Ui::instance().message(refusal + QStringLiteral(" The class was not added."));
        return;
    }
    m_lsTimeClasses->addItem(m_txTimeClass->text());
    m_txTimeClass->clear();
}

// A group copied as listed keeps the preset's ages (" Senior " is no typed
// age text); a text the user changed is read as typed, and one that is no
// age group is refused, not listed as 0 to 0.
void editTimeStds::copyAgeGroup()
{
    const QString text = m_txAges->text();
    const QListWidgetItem *preset = m_lsAgeGroupsFile->currentItem();
    if (preset && preset->text() == text) {
        auto *entry = new QListWidgetItem(text, m_lsAgeGroups);
        entry->setData(PresetMinAgeRole, preset->data(PresetMinAgeRole));
        entry->setData(PresetMaxAgeRole, preset->data(PresetMaxAgeRole));
        return;
    }
    const std::optional<AgeRangeText::Range> range = AgeRangeText::value(text);
    if (!range) {
        Ui::instance().message(AgeRangeText::refusal(text) + QStringLiteral(" The age group was not added."));
        m_txAges->setFocus();
        return;
    }
    auto *entry = new QListWidgetItem(text, m_lsAgeGroups);
    entry->setData(PresetMinAgeRole, range->minage);
    entry->setData(PresetMaxAgeRole, range->maxage);
}

void editTimeStds::showStatus(const QString &text)
{
    m_status->setText(text);
    m_status->repaint();
    Ui::instance().beep();
}

bool editTimeStds::checksPass()
{
    bool pass = true;
    if (const QString problem = ProgramFiles::nameProblem(m_endFileName->text()); !problem.isEmpty()) {
        // A name that is refused is named whole in a message: the status
        // line has room for the fixed texts only.
        if (m_endFileName->text().trimmed().isEmpty())
            showStatus(QStringLiteral("Must enter a filename"));
        else
            Ui::instance().message(problem + QStringLiteral(" No file was created."));
        pass = false;
    }
    if (m_lsTimeClasses->count() == 0) {
        showStatus(QStringLiteral("Must have at least one class name"));
        pass = false;
    }
    if (m_lsAgeGroups->count() == 0) {
        showStatus(QStringLiteral("Must have at least one age group"));
        pass = false;
    }
    return pass;
}

void editTimeStds::createFile()
{
    if (!checksPass())
        return;
    showStatus(QStringLiteral("Saving data"));
    if (!buildDatabase())
        return;
    showStatus(QStringLiteral("Done"));
    accept();
}

bool editTimeStds::buildDatabase()
{
    const QString path = standardsPath(m_endFileName->text());
    if (QFileInfo::exists(path)) {
        if (!Ui::instance().question(QStringLiteral("Database already exists. Do you want to replace it?"),
                                     QStringLiteral("Replace database?"), Ui::DefaultNo)) {
            showStatus(QStringLiteral("Nothing was created: ") + QFileInfo(path).fileName() + QStringLiteral(" is kept as it was"));
            return false;
        }
    }
    StandardsBuilder::Choice choice;
    for (int i = 0; i < m_lsTimeClasses->count(); ++i)
        choice.classNames << m_lsTimeClasses->item(i)->text();
    for (int i = 0; i < m_lsAgeGroups->count(); ++i) {
        AgeGroup group;
        group.setMinage(qint16(KeptNumber::of(m_lsAgeGroups->item(i), PresetMinAgeRole)));
        group.setMaxage(qint16(KeptNumber::of(m_lsAgeGroups->item(i), PresetMaxAgeRole)));
        choice.ageGroups.push_back(group);
    }
    for (int i = 0; i < 3; ++i)
        if (m_opCourse[std::size_t(i)]->isChecked())
            choice.courseKeys.push_back(qint16(i + 1));
    const QString sexCodes[] = {QStringLiteral("F"), QStringLiteral("M")};
    for (int i = 0; i < 2; ++i)
        if (m_opSex[std::size_t(i)]->isChecked())
            choice.sexes << sexCodes[i];
    StandardsBuilder::buildFile(path, choice);
    return true;
}

#include "moc_editTimeStds.cpp"
