#pragma once

#include "platform/windows/ShownValues.h"
#include "platform/windows/UnsavedWork.h"

#include <memory>
#include <optional>

class Parents;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class Setupdata;
class Squads;
class kids;

// "Kid Details": the swimmer editor. The family editor opens it to add a
// swimmer to the family (setAdding(true)) or to change or delete the
// family's swimmers one at a time (setAdding(false)).
//
// Adding: setSquads, setAdding(true) (loads the squads; with none it tells
// the user and getSquadErr is true: do not show the dialog), setCopy,
// setFamilyNames, setKids, setParents, then exec. Editing: setKids,
// setSquads, setParents, setAdding(false), setCopy, setFamilyNames, exec.
class kDetails : public UnsavedWork
{
    Q_OBJECT

public:
    explicit kDetails(QWidget *parent = nullptr);
    ~kDetails() override;

    // True: add mode, which loads the squads at once and starts the dates
    // at today and the citizenship at [Team] Country. False: edit mode.
    void setAdding(bool adding);
    // True when loading found no squad.
    bool getSquadErr() const { return m_squadErr; }
    void setParents(Parents &parents) { m_parents = &parents; }
    void setKids(kids &swimmers) { m_kids = &swimmers; }
    void setSquads(Squads &squads) { m_squads = &squads; }
    // The family editor's "Kid name=family" box: 1 when checked.
    void setCopy(int value) { m_copy = value == 1; }
    // The family editor's first and last name as they stand in its boxes.
    void setFamilyNames(const QString &firstName, const QString &lastName);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

public:
    // What was typed since the swimmer was shown (or the form opened).
    QString ownWork() const override;

protected:

private:
    void buildForm();
    Setupdata &setup();
    // Loading steps: the first four (flags, swimmer list, squads) ...
    void loadSquadsAndList();
    // ... and the rest, when the dialog opens.
    void finishLoading();
    void fillKidList();
    void fillClassYears();
    // Shows the swimmer of a KidList entry; false when it is no longer there.
    bool showSwimmer(int row);
    // The list turned to row: the swimmer shown there, once what was typed
    // for the one shown before may be dropped; else the list turns back.
    void turnTo(int row);
    void selectSquadOf(qint32 squadKey);
    void okClicked();
    bool refusesCitizenship();
    // OK on a swimmer to add: validated, then added; false when refused.
    bool addClicked();
    // After an add: says so when the swimmer was stored without a birthday.
    void tellWithoutBirthday();
    // OK on the swimmer shown: only what was changed is stored; false when
    // refused.
    bool changeClicked();
    // The ID number of the swimmer shown as stored now; nothing when the
    // swimmer is no longer stored.
    std::optional<QString> storedIdOfShownSwimmer() const;
    // storedId: the ID number stored now; one is built only when it is empty.
    void buildIdNumber(const QString &storedId = QString());
    // The validation message of add mode; "" when everything is given.
    QString validationMessage();
    // Says why a date typed (and to be stored) is no date; false when each is one.
    bool refusesDates();
    // Whether OK stores the control: every one for a new swimmer, else
    // those that differ from what was shown.
    bool stores(const QWidget *control) const;
    void storeFields();
    void addSwimmer();
    void deleteClicked();

    kids *m_kids = nullptr;
    Parents *m_parents = nullptr;
    Squads *m_squads = nullptr;
    std::unique_ptr<Setupdata> m_setup;
    bool m_adding = false;
    bool m_copy = false;
    bool m_squadErr = false;
    bool m_idChanged = false;
    bool m_squadsLoaded = false;
    bool m_loaded = false;
    bool m_swimmerShown = false;
    // The KidList row whose swimmer the boxes show; -1 for none.
    int m_shownRow = -1;
    // What the boxes showed when the swimmer was shown or the form opened.
    // The sex shown when the swimmer was shown or stored.
    QString m_keptSex;
    // What the controls showed of the swimmer shown.
    ShownValues m_shown;
    // OK is storing a new swimmer: every field is stored.
    bool m_storingNew = false;
    QString m_familyFirst;
    QString m_familyLast;

    QLineEdit *m_frname = nullptr;
    QLineEdit *m_nick = nullptr;
    QLineEdit *m_initial = nullptr;
    QLineEdit *m_lname = nullptr;
    QPushButton *m_sex = nullptr;
    QLabel *m_bdayLabel = nullptr;
    QLineEdit *m_bday = nullptr;
    QLabel *m_classYearLabel = nullptr;
    QComboBox *m_classYear = nullptr;
    QCheckBox *m_attached = nullptr;
    QCheckBox *m_active = nullptr;
    QCheckBox *m_billstat = nullptr;
    QCheckBox *m_medical = nullptr;
    QCheckBox *m_seniorCode = nullptr;
    QLineEdit *m_regdate = nullptr;
    QLineEdit *m_joindate = nullptr;
    QLineEdit *m_citizen = nullptr;
    QLineEdit *m_idNum = nullptr;
    QComboBox *m_squad = nullptr;
    QListWidget *m_kidList = nullptr;
    QPushButton *m_deleteKid = nullptr;
};
