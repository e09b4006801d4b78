#pragma once

#include <QString>

class QGroupBox;
class QRadioButton;
class QWidget;

// Small pieces the meet windows share: framed option buttons placed in twips,
// and the time-standards file dialog.
namespace MeetForm {

QGroupBox *frame(QWidget *parent, const QString &title, int left, int top, int width, int height);
// An option button named name0, name1 ... by its index, as control arrays are.
QRadioButton *option(QWidget *parent, const QString &name, int index, const QString &caption, int left, int top,
                     int width, int height);
// The open dialog for a time-standards file, in the folder where they are made;
// empty when cancelled. Each window keeps the filter text it always had.
QString chooseStandardsFile(const QString &filter);

} // namespace MeetForm
