#pragma once

#include "platform/windows/UnsavedWork.h"

#include <QMap>
#include <QString>

#include <functional>
#include <vector>

class Database;
class KeyLockedTableModel;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTabWidget;
class QTableView;
class QWidget;
class Setupdata;

// Setup > Program parameters: the club's own data in Valin6.ini (team,
// billing contact, defaults, registration form, ID-number method) and the
// squad and fee names in the database. Settings are written on OK, and only
// those the user changed, so every other line of Valin6.ini stays as it was;
// the grids store their rows as they are edited.
class Setupform : public UnsavedWork
{
    Q_OBJECT

public:
    explicit Setupform(QWidget *parent = nullptr);
    ~Setupform() override;

    // The settings object and the open database; both before Load.
    void setSetup(Setupdata &setup) { m_setup = &setup; }
    void setDB(Database &db) { m_db = &db; }
    // Fills the dialog (an empty fee list gets "USS Fees").
    void Load();

    QString idMethod() const { return m_method; }

    QString ownWork() const override;

    // Setup > Program parameters: the dialog on the window's settings and
    // database, modal.
    static void run(QWidget *parent, Setupdata &setup, Database &db);

private:
    // One text box of the dialog and the setting behind it.
    struct TextSetting
    {
        QLineEdit *box;
        QString label;
        std::function<QString(const Setupdata &)> read;
        std::function<void(const Setupdata &, const QString &)> write;
        QString loaded;
        // Why a typed text cannot be stored (a number box); empty when it can.
        std::function<QString(const QString &)> refusal{};
    };
    struct CheckSetting
    {
        QCheckBox *box;
        std::function<bool(const Setupdata &)> read;
        std::function<void(const Setupdata &, bool)> write;
        bool loaded;
    };

    void buildTabs();
    QDialogButtonBox *buildButtons();
    void buildTeamTab();
    void buildContactTab();
    void buildDefaultsTab();
    void buildRegistrationTab();
    QWidget *newTab(const QString &caption, QFormLayout *&form);
    void addText(QFormLayout *form, const char *name, const QString &label, std::function<QString(const Setupdata &)> read,
                 std::function<void(const Setupdata &, const QString &)> write, bool upper = false);
    void addCheck(QFormLayout *form, const char *name, const QString &label, std::function<bool(const Setupdata &)> read,
                  std::function<void(const Setupdata &, bool)> write);
    void buildIdTab();
    // A tab of a grid and its Add button; returns the grid.
    QTableView *buildGridTab(const QString &caption, const char *gridName, const char *addName, const QString &addCaption);
    void loadFeeNames();
    void loadLscList();
    void bindGrids();
    void chooseMethod(const QString &method);
    void save();
    QString shownLsc() const;
    void buildIds();
    // Saves an LSC changed on screen before the IDs are built with it, when
    // the user agrees; false when the IDs are not to be built.
    bool saveLscForIds();
    void finish(bool keep);
    // The first changed box whose text cannot be stored, said and focused.
    bool refusedTyping() const;
    // Esc, the close box and Cancel keep nothing.
    void leave() override { finish(false); }

    Setupdata *m_setup = nullptr;
    Database *m_db = nullptr;
    QString m_method;
    QString m_loadedMethod;
    QString m_loadedLsc;
    std::vector<TextSetting> m_texts;
    std::vector<CheckSetting> m_checks;
    QTabWidget *m_tabs = nullptr;
    QComboBox *m_lsc = nullptr;
    QListWidget *m_feeTypes = nullptr;
    QMap<QString, QRadioButton *> m_methods;
    QTableView *m_squadGrid = nullptr;
    QTableView *m_feeGrid = nullptr;
    KeyLockedTableModel *m_squads = nullptr;
    KeyLockedTableModel *m_fees = nullptr;
};
