#pragma once

#include <QDialog>

class QCheckBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class Swimmer;
class clsEntries;

// "Choose Relay Only Swimmers": marks swimmers of the entry list as
// relay-only (their entries all scratched) or takes the mark away. Acts at
// once on the entry list; there is no cancel. setEntries, then exec.
class chooseRelayOnly : public QDialog
{
    Q_OBJECT

public:
    explicit chooseRelayOnly(QWidget *parent = nullptr);
    ~chooseRelayOnly() override;

    void setEntries(clsEntries &entries);

private:
    // Left: swimmers not relay-only and without entries (every one not
    // relay-only when "Show all swimmers" is ticked).
    void fillLeft();
    void fillRight();
    QListWidgetItem *addSwimmer(QListWidget *list, int position) const;
    Swimmer *swimmerOf(const QListWidgetItem *item) const;
    void moveRight();
    void moveLeft();

    clsEntries *m_entries = nullptr;
    QListWidget *m_left = nullptr;
    QListWidget *m_right = nullptr;
    QPushButton *m_toRight = nullptr;
    QPushButton *m_toLeft = nullptr;
    QCheckBox *m_showAll = nullptr;
};
