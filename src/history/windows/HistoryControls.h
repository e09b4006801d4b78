#pragma once
#include <QStringList>

class clsPrinters;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTableWidget;
class QWidget;

// A captioned frame of option buttons named prefix0, prefix1 ..., the first
// one chosen; buttons receives them in order.
QGroupBox *historyOptionFrame(const QString &title, const QStringList &captions, const QString &prefix,
                              QRadioButton **buttons, QWidget *parent);
// Position of the chosen button among count, 0 when none is.
int historyChosenOption(QRadioButton *const *buttons, int count);
// The distances the history windows offer: 25 to 1650.
QStringList historyDistances();
// Checks the course button of the key (1 yds, 2 lcm, 3 scm); another key
// leaves the buttons as they are.
void historyCheckCourse(QRadioButton *const *buttons, qint16 courseKey);
// Appends a row of these texts to the table.
void historyAppendRow(QTableWidget *table, const QStringList &cells);
// The printer dialog: the page printer prints on the printer chosen (which
// becomes the current one). False when the user cancelled.
bool historyChoosePrinter(clsPrinters &pages);
// Shows a status text at once, also inside a long loop.
void historyShowStatus(QLabel *label, const QString &text);
// The question about a time typed in a window's box and not added: none when
// the box is empty or Add would store nothing (pending: it would).
QString historyUnaddedTime(const QString &typed, bool pending, const QString &window);
