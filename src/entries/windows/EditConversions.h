#pragma once

#include "entries/Conversions.h"
#include "platform/windows/UnsavedWork.h"

class ConversionFactorsModel;
class QCheckBox;
class QLabel;
class QRadioButton;
class QTableView;

// "Edit time conversions": the course conversion factors one sex and metres
// course at a time. Reads the factors from Ledra6.ini when it opens; "Close"
// writes all of them back (a *.cnv file read in included); Esc and the
// window's own close box discard the changes once the user agrees.
class EditConversions : public UnsavedWork
{
    Q_OBJECT

public:
    explicit EditConversions(QWidget *parent = nullptr);
    ~EditConversions() override;

    // Factors typed or read from a file since the window opened.
    QString ownWork() const override;

private:
    void showList();
    void reciprocalClicked();
    void readFileClicked();
    void closeClicked();

    Conversions m_store;
    ConversionFactorsModel *m_model = nullptr;
    QTableView *m_grid = nullptr;
    QLabel *m_title = nullptr;
    QRadioButton *m_opF = nullptr;
    QRadioButton *m_opLCM = nullptr;
    QCheckBox *m_reciprocal = nullptr;
    bool m_changed = false;
};
