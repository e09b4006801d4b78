/*
 * Small helpers for the meet windows: a titled group box and a named option button, each placed by
 * FormGeometry, and the open dialog for time-standards files.
 */
#include "meets/windows/MeetForm.h"

#include "foundation/windows/FormGeometry.h"
#include "meets/ProgramFiles.h"
#include "platform/Ui.h"

#include <QGroupBox>
#include <QRadioButton>

QGroupBox *MeetForm::frame(QWidget *parent, const QString &title, int left, int top, int width, int height)
{
    return FormGeometry::named(new QGroupBox(title, parent), nullptr, left, top, width, height);
}

QRadioButton *MeetForm::option(QWidget *parent, const QString &name, int index, const QString &caption, int left,
                               int top, int width, int height)
{
    auto *button = new QRadioButton(caption, parent);
    // The name plus the index, so option seedCourse with index 2 is named seedCourse2.
    button->setObjectName(name + QString::number(index));
    FormGeometry::place(button, left, top, width, height);
    return button;
}

QString MeetForm::chooseStandardsFile(const QString &filter)
{
    // Opens in the program-files folder, with no title and no proposed name.
    return Ui::instance().openFile(
        FileDialogRequest{.title = QString(), .filter = filter, .initialFolder = ProgramFiles::folder(), .proposedName = {}});
}
