/*
 * Collects the fastest-swims options from the dialog and hands them to FastestSwimsPrintout. The
 * constructor builds the controls and reads the preset age groups once. byAgeClicked keeps the
 * active-only box and the age group list in step with By Age Group. printIt checks the count, the
 * age date and the groups, fills FastestSwims::Options and prints, or says why nothing came out.
 * Print does nothing until setDB has given a database.
 */
#include "history/windows/fastSwims.h"

#include "foundation/CellReader.h"
#include "foundation/DateKind.h"
#include "foundation/windows/DateValidator.h"

#include "foundation/DateText.h"
#include "foundation/Numbers.h"
#include "foundation/clsPrinters.h"
#include "history/FastestSwimsPrintout.h"
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/WaitCursor.h"
#include "platform/windows/WindowAction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {
// The age date box starts in this format, and the refusal message asks for the date in it.
const QString fastSwimsDateFormat = QStringLiteral("MM-dd-yyyy");

} // namespace

fastSwims::fastSwims(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fastSwims"));
    setWindowTitle(QStringLiteral("Print fastest swims on the team"));
    auto *grid = new QGridLayout(this);
    auto *topRow = new QHBoxLayout;
    topRow->addWidget(new QLabel(QStringLiteral("Print out top"), this));
    m_top = new QComboBox(this);
    m_top->setObjectName(QStringLiteral("topCount"));
    // The box is editable, so a count other than 5, 10 or 25 may be typed. printIt checks it.
    m_top->setEditable(true);
    m_top->addItems({"5", "10", "25"});
    // Index 1 starts the count at 10.
    m_top->setCurrentIndex(1);
    topRow->addWidget(m_top);
    topRow->addStretch();
    grid->addLayout(topRow, 0, 0, 1, 2);

    m_activeOnly = new QCheckBox(QStringLiteral("Active swimmers only"), this);
    m_activeOnly->setObjectName(QStringLiteral("activeOnly"));
    m_skip25 = new QCheckBox(QStringLiteral("Skip 25 Y/M distances"), this);
    m_skip25->setObjectName(QStringLiteral("skip25"));
    m_skip25->setChecked(true);
    grid->addWidget(m_activeOnly, 1, 0);
    grid->addWidget(m_skip25, 2, 0);

    auto *courseFrame = new QGroupBox(QStringLiteral("Course"), this);
    auto *courseRow = new QHBoxLayout(courseFrame);
    const char *names[] = {"opYds", "opLCM", "opSCM"};
    const char *captions[] = {"Yds", "Lcm", "Scm"};
    // Button i stands for course key i + 1: Yds is 1, Lcm is 2 and Scm is 3, as printIt reads them
    // back.
    for (int i = 0; i < 3; ++i) {
        m_courses[i] = new QRadioButton(QString::fromLatin1(captions[i]), courseFrame);
        m_courses[i]->setObjectName(QString::fromLatin1(names[i]));
        courseRow->addWidget(m_courses[i]);
    }
    m_courses[0]->setChecked(true);
    // A taller window lengthens the age group list, not the course choice.
    grid->addWidget(courseFrame, 3, 0, Qt::AlignTop);

    m_byAge = new QCheckBox(QStringLiteral("by Age Group"), this);
    m_byAge->setObjectName(QStringLiteral("byAge"));
    grid->addWidget(m_byAge, 1, 1);
    m_ageGroups = new QListWidget(this);
    m_ageGroups->setObjectName(QStringLiteral("lsagrps"));
    // MultiSelection makes each click toggle one group without clearing the others.
    m_ageGroups->setSelectionMode(QAbstractItemView::MultiSelection);
    m_ageGroups->setEnabled(false);
    // m_groups and the list rows share one order, so printIt takes m_groups[i] for selected row i.
    m_groups = FastestSwims::presetGroups(QStringLiteral("Ages.dat"));
    for (const FastestSwims::AgeRange &group : m_groups)
        m_ageGroups->addItem(group.label);
    grid->addWidget(m_ageGroups, 2, 1, 2, 1);

    auto *dateRow = new QHBoxLayout;
    dateRow->addWidget(new QLabel(QStringLiteral("Compute ages from"), this));
    // The age date starts at today.
    m_ageDate = new QLineEdit(QDate::currentDate().toString(fastSwimsDateFormat), this);
    m_ageDate->setObjectName(QStringLiteral("ageDate"));
    new DateValidator(m_ageDate, DateKind::MeetDate);
    dateRow->addWidget(m_ageDate);
    grid->addLayout(dateRow, 4, 1);

    auto *buttons = new QHBoxLayout;
    auto *print = new QPushButton(QStringLiteral("Print"), this);
    print->setObjectName(QStringLiteral("Printit"));
    print->setDefault(true);
    auto *close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("Command1"));
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(close);
    grid->addLayout(buttons, 5, 0, 1, 2);

    WindowAction::on(m_byAge, this, GuardedSlot(QStringLiteral("choose the age groups"), [this] { byAgeClicked(); }));
    WindowAction::on(print, this, GuardedSlot(QStringLiteral("print the fastest swims"), [this] { printIt(); }));
    WindowAction::on(close, this, &QDialog::reject);
}

void fastSwims::byAgeClicked()
{
    const bool byAge = m_byAge->isChecked();
    // Checking by Age Group clears and locks Active swimmers only. Unchecking it checks that box
    // again and frees it, so turning by age off always leaves active-only checked.
    m_activeOnly->setChecked(!byAge);
    m_activeOnly->setEnabled(!byAge);
    m_ageGroups->setEnabled(byAge);
    // Every group is selected when by age is turned on and cleared when it is turned off.
    for (int i = 0; i < m_ageGroups->count(); ++i)
        m_ageGroups->item(i)->setSelected(byAge);
}

void fastSwims::printIt()
{
    if (m_db == nullptr)
        return;
    FastestSwims::Options options;
    // Only a whole number from 1 to 999 is taken. A text such as "0", "1000" or "ten" gives no
    // value and a message.
    const std::optional<qint32> top = Numbers::typedWhole(m_top->currentText(), 1, 999);
    if (!top) {
        Ui::instance().message(QStringLiteral("\"%1\" is not a count of swimmers. Type how many swimmers to print in each list: "
                                              "a whole number from 1 to 999.")
                                   .arg(m_top->currentText()));
        return;
    }
    options.top = *top;
    options.activeOnly = m_activeOnly->isChecked();
    options.skip25 = m_skip25->isChecked();
    // Radio buttons in one frame are exclusive, so one key is set; Scm gives 3.
    for (int i = 0; i < 3; ++i)
        if (m_courses[i]->isChecked())
            options.courseKey = qint16(i + 1);
    options.byAge = m_byAge->isChecked();
    if (options.byAge) {
        // The age date is read only for by age, and otherwise is ignored whatever it holds. An
        // unreadable date becomes an invalid QDate, which stops the print.
        options.ageDate = DateValidator::read(*m_ageDate).value_or(QDate());
        if (!options.ageDate.isValid()) {
            Ui::instance().message(DateValidator::refusal(*m_ageDate) + QStringLiteral(" Type the day ages are counted on as mm-dd-yyyy."));
            return;
        }
        // Chosen groups are copied in list order.
        for (int i = 0; i < m_ageGroups->count(); ++i)
            if (m_ageGroups->item(i)->isSelected())
                options.groups.append(m_groups[i]);
        // Nothing chosen writes no page of the heading alone.
        if (options.groups.isEmpty()) {
            Ui::instance().message(QStringLiteral("Choose the age groups to print."));
            return;
        }
    }
    // The wait cursor stays until printIt returns, including while a message is shown.
    const WaitCursor wait;
    clsPrinters pages;
    // The trimmed typed count goes along as text beside the parsed top. A false result leads to
    // the nothing-to-print message.
    if (!FastestSwimsPrintout::print(*m_db, pages, options, m_top->currentText().trimmed(), QDate::currentDate()))
        Ui::instance().message(nothingToPrint(options));
}

QString fastSwims::nothingToPrint(const FastestSwims::Options &options)
{
    const QString course = CellReader::courseText(options.courseKey);
    // Active-only and by age both say "active". By age gives "No active swimmer of the chosen age
    // groups has a ... time to rank".
    QString who = options.activeOnly || options.byAge ? QStringLiteral("No active swimmer") : QStringLiteral("No swimmer");
    if (options.byAge)
        who += QStringLiteral(" of the chosen age groups");
    return who + QStringLiteral(" has a %1 time to rank: there is nothing to print.").arg(course);
}

#include "moc_fastSwims.cpp"
