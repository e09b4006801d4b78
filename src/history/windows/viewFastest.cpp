/*
 * Ranks the fastest stored times in one event for swimmers of one sex within an age range, with
 * ages counted on a chosen day. Ages come from the two boxes, which choosing a preset group read
 * from AgeGrps.dat fills in. Show reads the boxes, the date, sex, course, stroke and distance into
 * an EventChoice, asks FastestSwims::rankEvent for the rows and lists them. Swimmers with a time
 * but no birthday are named below the grid instead of listed in it.
 */
#include "history/windows/viewFastest.h"

#include "foundation/DateKind.h"
#include "foundation/windows/DateValidator.h"

#include "foundation/AgeText.h"
#include "foundation/DateText.h"
#include "foundation/stroke.h"
#include "history/SwimmerMeets.h"
#include "history/windows/HistoryControls.h"
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/db/DbError.h"
#include "platform/windows/ListChoice.h"
#include "platform/windows/WindowAction.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Puts a caption in row 0 and its box under it in row 1 of the given column; the box takes the
// caption as its object name, so the two boxes are "minage" and "maxage".
QLineEdit *viewFastestAgeBox(const QString &name, QGridLayout *grid, int column, QWidget *parent)
{
    grid->addWidget(new QLabel(name, parent), 0, column);
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaximumWidth(80);
    grid->addWidget(box, 1, column);
    return box;
}

} // namespace

viewFastest::viewFastest(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("viewFastest"));
    setWindowTitle(QStringLiteral("View fastest times"));
    auto *layout = new QHBoxLayout(this);

    auto *ageColumn = new QGridLayout;
    m_minage = viewFastestAgeBox(QStringLiteral("minage"), ageColumn, 0, this);
    m_maxage = viewFastestAgeBox(QStringLiteral("maxage"), ageColumn, 1, this);
    ageColumn->addWidget(new QLabel(QStringLiteral("or select age group"), this), 2, 0, 1, 2);
    m_ageGroups = new QListWidget(this);
    m_ageGroups->setObjectName(QStringLiteral("lsAGrps"));
    ageColumn->addWidget(m_ageGroups, 3, 0, 1, 2);
    ageColumn->addWidget(new QLabel(QStringLiteral("Calculate ages from"), this), 4, 0, 1, 2);
    // Ages are counted on today unless another day is typed, written in the same mm-dd-yyyy the
    // date check reads.
    m_ageDate = new QLineEdit(QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")), this);
    m_ageDate->setObjectName(QStringLiteral("ageDate"));
    new DateValidator(m_ageDate, DateKind::MeetDate);
    ageColumn->addWidget(m_ageDate, 5, 0, 1, 2);
    // The group list takes any spare height.
    ageColumn->setRowStretch(3, 1);
    layout->addLayout(ageColumn);

    auto *optionColumn = new QVBoxLayout;
    optionColumn->addWidget(historyOptionFrame(QStringLiteral("Sex"), {"F", "M"}, QStringLiteral("opSex"), m_sexes, this));
    optionColumn->addWidget(historyOptionFrame(QStringLiteral("Course"), {"yds", "lcm", "scm"},
                                               QStringLiteral("Opcourse"), m_courses, this));
    optionColumn->addStretch();
    layout->addLayout(optionColumn);

    auto *distanceColumn = new QVBoxLayout;
    distanceColumn->addWidget(new QLabel(QStringLiteral("Distance"), this));
    m_distances = new QListWidget(this);
    m_distances->setObjectName(QStringLiteral("lsDist"));
    m_distances->addItems(historyDistances());
    m_distances->setMaximumWidth(80);
    distanceColumn->addWidget(m_distances);
    layout->addLayout(distanceColumn);

    auto *strokeColumn = new QVBoxLayout;
    strokeColumn->addWidget(historyOptionFrame(QStringLiteral("Strokes"), {"Free", "Back", "Breast", "Fly", "IM"},
                                               QStringLiteral("Opstroke"), m_strokes, this));
    strokeColumn->addStretch();
    auto *show = new QPushButton(QStringLiteral("&Show"), this);
    show->setObjectName(QStringLiteral("Show"));
    show->setDefault(true);
    auto *close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("Closit"));
    strokeColumn->addWidget(show);
    strokeColumn->addWidget(close);
    layout->addLayout(strokeColumn);

    m_grid = new QTableWidget(0, 4, this);
    m_grid->setObjectName(QStringLiteral("grid"));
    m_grid->setHorizontalHeaderLabels({QStringLiteral("First"), QStringLiteral("Last"), QStringLiteral("Age"),
                                       QStringLiteral("Time")});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_grid->setMinimumWidth(360);
    auto *gridColumn = new QVBoxLayout;
    gridColumn->addWidget(m_grid, 1);
    m_leftOut = new QLabel(this);
    m_leftOut->setObjectName(QStringLiteral("lbLeftOut"));
    m_leftOut->setWordWrap(true);
    gridColumn->addWidget(m_leftOut);
    layout->addLayout(gridColumn, 1);
    resize(900, 420);

    // Items are added in the order of m_groups, so a list row indexes the group it shows.
    m_groups = FastestSwims::presetGroups(QStringLiteral("AgeGrps.dat"));
    for (const FastestSwims::AgeRange &group : m_groups)
        m_ageGroups->addItem(group.label);
    ListChoice::connect(m_ageGroups, this, GuardedSlot(QStringLiteral("choose the age group"), [this] { ageGroupChosen(); }));
    WindowAction::on(show, this, GuardedSlot(QStringLiteral("read the fastest times"), [this] { showIt(); }));
    WindowAction::on(close, this, &QDialog::reject);
    // The second distance is current from the start.
    m_distances->setCurrentRow(1);
    if (!m_groups.isEmpty()) {
        m_ageGroups->setCurrentRow(0);
        // Called directly so the boxes hold the first group's ages as soon as the window opens;
        // with no groups they start empty.
        ageGroupChosen();
    }
}

void viewFastest::ageGroupChosen()
{
    const int row = m_ageGroups->currentRow();
    // A row outside m_groups, such as -1 with nothing current, leaves the boxes as typed.
    if (row < 0 || row >= m_groups.size())
        return;
    m_minage->setText(u' ' + QString::number(m_groups[row].minage));
    m_maxage->setText(u' ' + QString::number(m_groups[row].maxage));
}

bool viewFastest::typedAge(const QLineEdit *box, qint16 &age)
{
    // On refusal the message names what was typed, age is left unchanged, and showIt stops before
    // reading anything else.
    const std::optional<qint16> value = AgeText::value(box->text());
    if (!value) {
        Ui::instance().message(AgeText::refusal(box->text()));
        return false;
    }
    age = *value;
    return true;
}

void viewFastest::showIt()
{
    if (m_db == nullptr) {
        Ui::instance().message(QStringLiteral("No database is open: there are no times to show."));
        return;
    }
    FastestSwims::EventChoice choice;
    // The minimum is checked first, so with both boxes wrong only its refusal is shown.
    if (!typedAge(m_minage, choice.minage) || !typedAge(m_maxage, choice.maxage))
        return;
    // An unreadable date becomes an invalid QDate, which the next test catches.
    choice.ageDate = DateValidator::read(*m_ageDate).value_or(QDate());
    if (!choice.ageDate.isValid()) {
        // The ages listed were reckoned on another date: they go.
        m_grid->setRowCount(0);
        m_leftOut->clear();
        Ui::instance().message(DateValidator::refusal(*m_ageDate) + QStringLiteral(" Type the day ages are counted on as mm-dd-yyyy."));
        return;
    }
    const QListWidgetItem *distance = m_distances->currentItem();
    // The stroke key is the option's position plus one, Free 1 through IM 5; the distance is the
    // current line's value, or 50 when no line is current or its text gives no value.
    choice.event = {qint16(historyChosenOption(m_strokes, 5) + 1),
                    distance != nullptr ? stroke::distanceValue(distance->text()).value_or(50) : qint16(50)};
    // F when the first sex button is checked, M otherwise.
    choice.sex = m_sexes[0]->isChecked() ? QStringLiteral("F") : QStringLiteral("M");
    // The course key counts as in Add new meet: yds 1, lcm 2, scm 3.
    choice.courseKey = qint16(historyChosenOption(m_courses, 3) + 1);
    // Emptied before ranking, so a choice with no times shows an empty grid.
    m_grid->setRowCount(0);
    QStringList withoutBirthday;
    // rankEvent fills withoutBirthday as it ranks; rows are listed in the order it returns them.
    for (const FastestSwims::AgedRow &ranked : FastestSwims::rankEvent(*m_db, choice, &withoutBirthday))
        historyAppendRow(m_grid, {ranked.swimmer.firstName, ranked.swimmer.lastName, QString::number(ranked.age),
                                  SwimmerMeets::storedTime(ranked.swimmer.time)});
    m_leftOut->setText(leftOutText(withoutBirthday));
}

QString viewFastest::leftOutText(const QStringList &withoutBirthday)
{
    // With no one left out the text is empty, which clears the label.
    if (withoutBirthday.isEmpty())
        return {};
    // An import adds swimmers without birthdays: a long list is named in part.
    constexpr qsizetype Named = 5;
    QString names = withoutBirthday.mid(0, Named).join(QStringLiteral(", "));
    if (withoutBirthday.size() > Named)
        names += QStringLiteral(" and %1 more").arg(withoutBirthday.size() - Named);
    return QStringLiteral("Left out: %1, with a time here but no birthday to count an age from. "
                          "Type the birthday in the swimmer's details to list them.")
        .arg(names);
}

#include "moc_viewFastest.cpp"
