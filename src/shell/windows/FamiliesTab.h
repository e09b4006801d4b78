#pragma once

#include <QStringList>
#include <QWidget>

class ColumnList;
class Parents;
class QListWidget;
class QPushButton;

// The Families tab: the families shown (active ones or all), and the
// swimmers of the family chosen. Choosing a family positions the given
// Parents object on it.
class FamiliesTab : public QWidget
{
    Q_OBJECT

public:
    explicit FamiliesTab(QWidget *parent = nullptr);

    // Empties both lists; no family is chosen afterwards. View and Bill stay
    // as they are: once a family was clicked they stay enabled.
    void clear();
    // Adds every family of the open family rows that is active, or every one
    // when showAll; the entry's data is the family key. Leaves parents past
    // its last row.
    void fill(Parents &parents, bool showAll);
    // Lists the families of the open family rows again, the family chosen
    // staying chosen while it is listed (its swimmers are then read again
    // through parents); nothing is chosen, and no swimmer listed, when it is
    // gone. Choosing it again does not count as a click.
    void refill(Parents &parents, bool showAll);
    // Lists the swimmers of the family parents stands on.
    void showSwimmersOf(const Parents &family);

    // The family key of the chosen entry, -1 when none is chosen.
    qint32 chosenFamily() const;
    void showSwimmers(const QStringList &nicknames);

    QListWidget *parentList() const;
    QListWidget *kidlist() const { return m_kids; }

signals:
    // A click on the family list: the chosen family's key, or -1.
    void familyClicked(qint32 parentKey);
    void viewClicked();
    void billClicked();

private:
    void listClicked();

    ColumnList *m_families = nullptr;
    QListWidget *m_kids = nullptr;
    QPushButton *m_view = nullptr;
    QPushButton *m_bill = nullptr;
};
