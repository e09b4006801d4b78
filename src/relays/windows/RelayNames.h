#pragma once

#include "relays/windows/RelayLegsDialog.h"

class QPushButton;

// "Select relay swimmers": up to four swimmers per team of a free relay,
// from the entered swimmers by best free time.
class RelayNames : public RelayLegsDialog
{
    Q_OBJECT

public:
    explicit RelayNames(QWidget *parent = nullptr);
    void setEntries(const clsEntries &entries, RelayEventEntry &teams, const clsEvents &event);

private:
    void fillCandidates() override;
    void selectKid();
    void removeKid();

    QListWidget *m_swimmers = nullptr;
    QPushButton *m_select = nullptr;
    QPushButton *m_remove = nullptr;
};
