#pragma once

#include "platform/windows/ShownValues.h"
#include "platform/windows/UnsavedWork.h"

#include <functional>
#include <memory>

class Categories;
class Database;
class FamilyBilling;
class Parents;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class Setupdata;
class Squads;
class kDetails;
class kids;

// "Parent details": the family editor. It creates a family (setAdd, with a
// new row the caller started by Parents::addNew) or changes the family the
// family object stands on, lists the family's swimmers and opens the swimmer
// editor to add or change them. OK stores the family, Cancel stores nothing
// (what "Add kid" stored stays); Esc and the close box ask first about what
// was typed.
//
// Add family: setAdd, setKids, setDB, setParents, setSquads, setCategories,
// setSetupdata, exec. Parent detail: the same without setAdd and setKids.
class pDetails : public UnsavedWork
{
    Q_OBJECT

public:
    explicit pDetails(QWidget *parent = nullptr);
    ~pDetails() override;

    void setDB(Database &db) { m_db = &db; }
    void setParents(Parents &parents) { m_parents = &parents; }
    void setSetupdata(Setupdata &setup) { m_setup = &setup; }
    void setCategories(Categories &categories) { m_categories = &categories; }
    void setSquads(Squads &squads) { m_squads = &squads; }
    void setAdd() { m_adding = true; }
    // The swimmer object on which a new family's first swimmer is added.
    void setKids(kids &swimmers) { m_kids = &swimmers; }
    // "Print statement" and "Show billing" wait for it, disabled.
    void setBilling(FamilyBilling &billing);

    // What was typed since the family was shown or stored.
    QString ownWork() const override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    void openBilling(const std::function<void(QWidget *, Database &, const Parents &)> &open);
    void load();
    void fillCategories();
    void showFamily();
    // The swimmer object becomes the family's swimmers, listed by nickname.
    void refreshSwimmers();
    void storeFamily();
    void addKid();
    void kidDetails();
    void okClicked();
    // Whether the family shown is in the database now.
    bool familyStillStored() const;
    // Before the family is stored: a name box refusing its text says so.
    bool refusesTyped();
    // Gives the swimmer editor the family, its swimmers and the names typed.
    void handOver(kDetails &editor);

    Database *m_db = nullptr;
    Parents *m_parents = nullptr;
    Setupdata *m_setup = nullptr;
    Categories *m_categories = nullptr;
    Squads *m_squads = nullptr;
    kids *m_kids = nullptr;
    FamilyBilling *m_billing = nullptr;
    std::unique_ptr<kids> m_familySwimmers;
    bool m_adding = false;
    bool m_storedByAddKid = false;
    bool m_loaded = false;

    QLineEdit *m_frname1 = nullptr;
    QLineEdit *m_lname1 = nullptr;
    QLineEdit *m_frname2 = nullptr;
    QLineEdit *m_lname2 = nullptr;
    QLineEdit *m_address = nullptr;
    QLineEdit *m_town = nullptr;
    QLineEdit *m_state = nullptr;
    QLineEdit *m_zip = nullptr;
    QLineEdit *m_phone = nullptr;
    QLineEdit *m_altphone = nullptr;
    QLineEdit *m_email = nullptr;
    QCheckBox *m_active = nullptr;
    QComboBox *m_category = nullptr;
    QListWidget *m_kidlist = nullptr;
    QPushButton *m_kidDetails = nullptr;
    QCheckBox *m_kidParent = nullptr;
    QPushButton *m_statement = nullptr;
    QPushButton *m_billingButton = nullptr;
    // What the form showed of the family stored: OK writes what differs.
    ShownValues m_shown;
};
