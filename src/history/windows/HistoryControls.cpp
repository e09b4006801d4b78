#include "history/windows/HistoryControls.h"

#include "foundation/clsPrinters.h"
#include "platform/Ui.h"
#include "platform/printer/Printer.h"
#include "platform/printer/Printers.h"

#include <QLabel>

#include <QGroupBox>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

QGroupBox *historyOptionFrame(const QString &title, const QStringList &captions, const QString &prefix,
                              QRadioButton **buttons, QWidget *parent)
{
    auto *frame = new QGroupBox(title, parent);
    auto *column = new QVBoxLayout(frame);
    for (int i = 0; i < captions.size(); ++i) {
        buttons[i] = new QRadioButton(captions[i], frame);
        buttons[i]->setObjectName(prefix + QString::number(i));
        column->addWidget(buttons[i]);
    }
    buttons[0]->setChecked(true);
    return frame;
}

int historyChosenOption(QRadioButton *const *buttons, int count)
{
    for (int i = 0; i < count; ++i)
        if (buttons[i]->isChecked())
            return i;
    return 0;
}

QStringList historyDistances()
{
    return {"25", "50", "100", "200", "400", "500", "800", "1000", "1500", "1650"};
}

void historyCheckCourse(QRadioButton *const *buttons, qint16 courseKey)
{
    if (courseKey >= 1 && courseKey <= 3)
        buttons[courseKey - 1]->setChecked(true);
}

void historyAppendRow(QTableWidget *table, const QStringList &cells)
{
    const int row = table->rowCount();
    table->insertRow(row);
    for (int column = 0; column < cells.size(); ++column)
        table->setItem(row, column, new QTableWidgetItem(cells[column]));
}

bool historyChoosePrinter(clsPrinters &pages)
{
    const QString chosen = Ui::instance().choosePrinter(Printers::names(), Printer::current().deviceName());
    if (chosen.isEmpty())
        return false;
    for (const PrinterInfo &printer : Printers::list())
        if (printer.deviceName == chosen)
            pages.setDevice(printer.deviceName, printer.driverName, printer.port);
    return true;
}

void historyShowStatus(QLabel *label, const QString &text)
{
    label->setText(text);
    label->repaint();
}

QString historyUnaddedTime(const QString &typed, bool pending, const QString &window)
{
    if (typed.trimmed().isEmpty() || !pending)
        return {};
    return QStringLiteral("The time typed in %1 has not been added.\rClose the window without adding it?").arg(window);
}
