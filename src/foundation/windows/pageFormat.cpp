/*
 * Page Format dialog: the name-column width, left margin and page direction, loaded from m_setup
 * in the constructor. A FormValues snapshot taken after loading is the unchanged state that
 * ownWork compares against. Save reads both boxes through their FieldRange declarations and names
 * the first one refused. It then writes the three settings under one SettingsWrites and closes
 * only when they were stored.
 */
#include "foundation/windows/pageFormat.h"

#include "foundation/windows/FormGeometry.h"
#include "foundation/FieldRange.h"
#include "foundation/Numbers.h"
#include "foundation/SettingsWrites.h"
#include "platform/CommandGuard.h"
#include "platform/Ui.h"
#include "platform/windows/FormValues.h"
#include "platform/windows/WindowAction.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

QLabel *blueLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: blue"));
    return label;
}

QLineEdit *numberBox(const char *name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QRadioButton *option(const char *name, const QString &text, const QString &tip, QWidget *parent)
{
    auto *button = new QRadioButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(tip);
    return button;
}

QPushButton *button(const char *name, const QString &text, QWidget *parent)
{
    auto *pushButton = new QPushButton(text, parent);
    pushButton->setObjectName(QLatin1String(name));
    return pushButton;
}

} // namespace

pageFormat::pageFormat(QWidget *parent) : UnsavedWork(parent)
{
    setObjectName(QStringLiteral("pageFormat"));
    setWindowTitle(QStringLiteral("Page Format"));
    FormGeometry::setUpForm(this, 4680, 3120);

    FormGeometry::place(blueLabel(QStringLiteral("Width of name column (in)"), this), 240, 360, 1935, 255);
    m_nameColumn = numberBox("nameColumn", this);
    FormGeometry::place(m_nameColumn, 2400, 360, 615, 375);
    FormGeometry::place(blueLabel(QStringLiteral("Left page margin (in)"), this), 240, 840, 1815, 255);
    m_pageMargin = numberBox("pageMargin", this);
    FormGeometry::place(m_pageMargin, 2400, 960, 615, 375);

    auto *frame = new QGroupBox(QStringLiteral("Page direction"), this);
    QPalette yellow = frame->palette();
    yellow.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
    yellow.setColor(QPalette::WindowText, Qt::blue);
    frame->setPalette(yellow);
    frame->setAutoFillBackground(true);
    FormGeometry::place(frame, 240, 1320, 2055, 855);
    // Both radio buttons have the frame as parent, so Qt's auto-exclusivity lets only one stay
    // checked.
    m_portrait = option("Portrait", QStringLiteral("Portrait"), QStringLiteral("Narrow width"), frame);
    FormGeometry::place(m_portrait, 120, 240, 1455, 255);
    m_landscape = option("Landscape", QStringLiteral("Landscape"), QStringLiteral("Wide width"), frame);
    FormGeometry::place(m_landscape, 120, 480, 1335, 255);

    QPushButton *save = button("OK", QStringLiteral("Save"), this);
    FormGeometry::place(save, 600, 2520, 1095, 375);
    // Return in either box presses Save.
    save->setDefault(true);
    QPushButton *cancel = button("Cancel", QStringLiteral("Cancel"), this);
    FormGeometry::place(cancel, 2640, 2520, 975, 375);
    // QDialog::accept is virtual, so this runs pageFormat::accept with its checks.
    WindowAction::on(save, this, &QDialog::accept);
    cancelsDropping(cancel);

    m_nameColumn->setText(Numbers::str(m_setup.NameColumnWidth()));
    m_pageMargin->setText(Numbers::str(m_setup.leftMargin()));
    (m_setup.Landscape() ? m_landscape : m_portrait)->setChecked(true);
    // The snapshot is taken after the boxes are filled, so the loaded values count as no change.
    m_loaded = FormValues::of(*this);
    workKept();
}

QString pageFormat::ownWork() const
{
    // An empty text means nothing to warn about. Text typed and then put back compares equal, so
    // it is not warned about.
    return FormValues::of(*this) == m_loaded
               ? QString()
               : QStringLiteral("The page format changed has not been saved.\rClose the window and drop it?");
}

// Save: the window stays open, with what was typed, when a value could not
// be stored. Each box is read whole through its field's declaration, the one
// the settings reader and writer hold it to: a text that is no value of it is
// named and nothing is stored.
void pageFormat::accept()
{
    const std::optional<double> width = FieldRange::NameColumnWidth.read(m_nameColumn->text());
    const std::optional<double> margin = FieldRange::LeftMargin.read(m_pageMargin->text());
    if (!width || !margin) {
        // When both boxes are refused, the width is tested first, so the name column is the one
        // named and focused.
        QLineEdit *refused = width ? m_pageMargin : m_nameColumn;
        const FieldRange &field = width ? FieldRange::LeftMargin : FieldRange::NameColumnWidth;
        Ui::instance().message(field.refusal(refused->text()) + u'.');
        refused->setFocus();
        return;
    }
    bool stored = false;
    // stored stays false unless the lambda reaches report(), so the window closes only after the
    // writes were reported stored.
    CommandGuard::run(QStringLiteral("save the page format"), [&] {
        // Created before the three setters, so report() answers for all of them.
        SettingsWrites writes;
        m_setup.setLandscape(m_landscape->isChecked());
        m_setup.setNameColumnWidth(float(*width));
        m_setup.setLeftMargin(float(*margin));
        stored = writes.report();
    });
    // The base accept is called directly; accept() here would run this check again.
    if (stored)
        QDialog::accept();
}

#include "moc_pageFormat.cpp"
