#pragma once

#include "foundation/Setupdata.h"

#include "platform/windows/UnsavedWork.h"

#include <QStringList>

class QLineEdit;
class QRadioButton;

// "Page Format": how the meet entry lists are laid out on paper: portrait or
// landscape, the width of the name column and the left page margin, kept in
// [Printer] of Valin6.ini. Widths and margins out of range are not stored;
// the orientation always is. Cancel drops what was changed; Esc and the
// close box ask first.
class pageFormat : public UnsavedWork
{
    Q_OBJECT

public:
    explicit pageFormat(QWidget *parent = nullptr);

    // "Save".
    void accept() override;
    QString ownWork() const override;

private:
    Setupdata m_setup;
    QLineEdit *m_nameColumn = nullptr;
    QLineEdit *m_pageMargin = nullptr;
    QRadioButton *m_portrait = nullptr;
    QRadioButton *m_landscape = nullptr;
    QStringList m_loaded;
};
