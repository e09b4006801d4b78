/*
 * Builds and runs the time conversion window. The constructor reads the stored factors into
 * m_store, hands that store to a ConversionFactorsModel shown in the grid, and wires the sex and
 * course options, the reciprocal box and the two buttons through guarded slots. Each option change
 * re-lists the model for the chosen sex and course, and any dataChanged from the model marks the
 * window as holding unsaved work, which ownWork reports. Close saves the store and accepts only
 * when the save succeeds; otherwise the window stays open with the changes kept.
 */
#include "entries/windows/EditConversions.h"

#include "entries/ConversionFactorsModel.h"
#include "foundation/windows/CellKindDelegate.h"
#include "foundation/windows/FormGeometry.h"
#include "foundation/windows/FormGrowth.h"
#include "foundation/course.h"
#include "platform/CommandGuard.h"
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/WaitCursor.h"
#include "roster/windows/FormControls.h"
#include "platform/windows/WindowAction.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include <exception>

namespace {

QRadioButton *conversionOption(QWidget *frame, const char *name, const QString &caption, int left, int top)
{
    // Radio buttons with the same parent frame exclude each other, so each frame holds one choice
    // of its pair.
    return FormGeometry::named(new QRadioButton(caption, frame), name, left, top, 855, 255);
}

} // namespace

EditConversions::EditConversions(QWidget *parent) : UnsavedWork(parent)
{
    setObjectName(QStringLiteral("EditConversions"));
    setWindowTitle(QStringLiteral("Edit time conversions"));
    FormGeometry::setUpForm(this, 8175, 5520);

    {
        // The wait cursor lives only for this block, so it is gone before the widgets are built.
        const WaitCursor wait;
        m_store.read_conversions();
    }

    m_title = FormControls::blueLabel(this, "Label1", QStringLiteral("Conversion factors from other courses to Short Course Yards"),
                                      120, 120, 5535, 255);
    // The model gets m_store, the same store that reading a file fills and closeClicked saves.
    m_model = new ConversionFactorsModel(m_store, this);
    m_grid = FormGeometry::named(new QTableView(this), "tgrid", 120, 420, 5535, 4935);
    m_grid->setModel(m_model);
    // reciprocalClicked declares the cell kind again with the factor column the model names at
    // that time.
    CellKindDelegate::declare(*m_grid, 4, m_model->factorColumn());
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(18);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Any way of starting an edit opens a factor cell for typing.
    m_grid->setEditTriggers(QAbstractItemView::AllEditTriggers);

    auto *sexFrame = FormGeometry::named(new QGroupBox(QStringLiteral("Sex"), this), "Frame1", 5880, 420, 2175, 735);
    m_opF = conversionOption(sexFrame, "opF", QStringLiteral("F"), 120, 300);
    auto *opM = conversionOption(sexFrame, "opM", QStringLiteral("M"), 1080, 300);
    auto *courseFrame = FormGeometry::named(new QGroupBox(QStringLiteral("Convert from"), this), "Frame2", 5880, 1320, 2175, 735);
    m_opLCM = conversionOption(courseFrame, "opLCM", QStringLiteral("LCM"), 120, 300);
    auto *opSCM = conversionOption(courseFrame, "opSCM", QStringLiteral("SCM"), 1080, 300);
    // These are checked before the actions below are connected, so checking them here runs no
    // showList.
    m_opF->setChecked(true);
    m_opLCM->setChecked(true);
    m_reciprocal = FormControls::checkBox(this, "reciprocal", QStringLiteral("Show reciprocals"), 5880, 2280, 2175, 255);
    auto *readFile = FormControls::button(this, "readFile", QStringLiteral("&Read in file..."), 5880, 3960, 2175, 375);
    auto *closeButton = FormControls::button(this, "Closit", QStringLiteral("Close"), 5880, 4560, 2175, 375);

    // All four options run the same listing, which reads the checked button of both frames, so a
    // change in either frame gives the matching list.
    for (QRadioButton *option : {m_opF, opM, m_opLCM, opSCM})
        WindowAction::on(option, this,
                GuardedSlot(QStringLiteral("list the conversion factors"), [this] { showList(); }));
    WindowAction::on(m_reciprocal, this,
            GuardedSlot(QStringLiteral("show the reciprocals"), [this] { reciprocalClicked(); }));
    // The reciprocal box only changes how the factors are shown, so it is kept out of the
    // unsaved-work check.
    holdsNoWork(*m_reciprocal);
    WindowAction::on(readFile, this,
            GuardedSlot(QStringLiteral("read the conversion file"), [this] { readFileClicked(); }));
    WindowAction::on(closeButton, this,
            GuardedSlot(QStringLiteral("save the conversion factors"), [this] { closeClicked(); }));
    // Every change the model reports marks the work as unsaved; reading a file sets the mark
    // itself.
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            GuardedSlot(QStringLiteral("change the conversion factors"), [this] { m_changed = true; }));

    // The grid takes the room of a larger window; the options stay beside it
    // and the buttons at the bottom.
    using Share = FormGrowth::Share;
    auto *growth = new FormGrowth(this);
    growth->follow(m_grid, Share{.growX = 1, .growY = 1});
    for (QWidget *option : {static_cast<QWidget *>(sexFrame), static_cast<QWidget *>(courseFrame),
                            static_cast<QWidget *>(m_reciprocal)})
        growth->follow(option, Share{.moveX = 1});
    growth->follow(readFile, Share{.moveX = 1, .moveY = 1});
    growth->follow(closeButton, Share{.moveX = 1, .moveY = 1});
}

EditConversions::~EditConversions() = default;

QString EditConversions::ownWork() const
{
    return m_changed ? QStringLiteral("The conversion factors changed have not been saved.\rClose the window and drop them?")
                     : QString();
}

void EditConversions::showList()
{
    // For example, M and SCM checked list the male factors from short course metres.
    m_model->showList(m_opF->isChecked() ? QStringLiteral("F") : QStringLiteral("M"),
                      m_opLCM->isChecked() ? course::LCM() : course::SCM());
}

void EditConversions::reciprocalClicked()
{
    const bool on = m_reciprocal->isChecked();
    const QString courseText = m_opLCM->isChecked() ? QStringLiteral("LCM") : QStringLiteral("SCM");
    // With reciprocals the title reads the other way round, for example "Conversion factors from
    // Short Course Yards to LCM".
    m_title->setText(on ? QStringLiteral("Conversion factors from Short Course Yards to ") + courseText
                        : QStringLiteral("Conversion factors from ") + courseText + QStringLiteral(" to Short Course Yards"));
    m_model->setReciprocal(on);
    // The factor column is asked of the model again after the switch, so the delegate follows the
    // column the model names now.
    CellKindDelegate::declare(*m_grid, 4, m_model->factorColumn());
}

void EditConversions::readFileClicked()
{
    const QString path = Ui::instance().openFile({.title = QString(), .filter = QStringLiteral("Conversions|*.cnv"),
                                                  .initialFolder = QString(), .proposedName = QString()});
    // An empty path means the choice was cancelled, and nothing is read or marked.
    if (path.isEmpty())
        return;
    // A file that fails part way may have replaced some factors already.
    m_changed = true;
    CommandGuard::run(QStringLiteral("read the conversion file"), [&] { m_store.read_conversionsFile(path); });
    // The refresh lets the grid show the factors the store now holds.
    m_model->refresh();
}

void EditConversions::closeClicked()
{
    // On a failed save m_changed stays set and the window stays open, so closing it another way
    // still asks about the changes.
    if (!m_store.saveValues()) {
        Ui::instance().message(QStringLiteral("Could not save the conversion factors: Ledra6.ini in the program folder cannot be written."));
        return;
    }
    accept();
}

#include "moc_EditConversions.cpp"
