#pragma once

#include "foundation/Setupdata.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;

// "Page Format": how the meet entry lists are laid out on paper: portrait or
// landscape, the width of the name column and the left page margin, kept in
// [Printer] of Valin6.ini. Widths and margins out of range are not stored;
// the orientation always is.
class pageFormat : public QDialog
{
    Q_OBJECT

public:
    explicit pageFormat(QWidget *parent = nullptr);

    // "Save".
    void accept() override;

private:
    Setupdata m_setup;
    QLineEdit *m_nameColumn = nullptr;
    QLineEdit *m_pageMargin = nullptr;
    QRadioButton *m_portrait = nullptr;
    QRadioButton *m_landscape = nullptr;
};
