#pragma once

#include "platform/windows/UnsavedWork.h"
#include "roster/Squads.h"

#include <memory>

class Database;
class QCheckBox;
class QDate;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class Recordset;
class RegistrationForm;

// "Enter USS Registration data": each swimmer's registration data, squad by
// squad and sex by sex; writes a squad's registration file, copies such
// files to a folder and prints registration applications.
class UssRegister : public UnsavedWork
{
    Q_OBJECT

public:
    explicit UssRegister(QWidget *parent = nullptr);
    ~UssRegister() override;

    void setDB(Database &db);
    // The window of the main window (one for the program's run, so that it
    // shows again as it was left), given the database and shown modal.
    static void showFor(QWidget &mainWindow, Database &db);
    // Rebuilds the swimmer list for the chosen squad and sex.
    void listSwimmers();
    // Writes the boxes back into the current swimmer's row.
    void saveSwimmer();
    // What was changed for the swimmer shown and not written yet (it is
    // written on moving to another swimmer).
    QString ownWork() const override;
    // Writes the registration file of the current selection, then hides.
    void writeRegFile(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    // The swimmer's text boxes and sex button, each under its caption.
    void buildBoxes(QGridLayout &grid);
    void labelled(QGridLayout &grid, const QString &caption, QWidget *control, int row, int column, int span = 1);
    // The check boxes, the disability and ethnicity lists and the status line.
    void buildChecks(QGridLayout &grid);
    // The squad, sex and swimmer lists with the step and Close buttons.
    QVBoxLayout *buildChooser(QPushButton *&ok);
    void connectControls();
    QMenuBar *buildMenus();
    void load();
    void squadChosen();
    void sexChosen();
    void swimmerChosen();
    // Saves the swimmer shown before another is shown; false, with the user
    // told why and the swimmer kept shown, when that fails.
    bool leaveSwimmer();
    void loadSwimmer();
    // The columns of the swimmer shown whose boxes differ from the row, and
    // their new values; none when no swimmer is shown.
    QList<std::pair<const char *, QVariant>> swimmerChanges() const;
    // Tells the user when the birthday box holds a text that is no date, and
    // so the stored birthday stays (the row must be the swimmer's).
    void sayBirthdayKept() const;
    // Empties the swimmer's boxes and closes them to typing: no swimmer is
    // chosen, so nothing typed there could be saved.
    void clearSwimmer();
    // Opens or closes the swimmer's boxes, checks and lists to the user.
    void setSwimmerShown(bool shown);
    void step(int by);
    void ethnicityChanged();
    void saveRegistrationFile();
    void copyFiles();
    void printSquadSheets();
    void printThisSwimmer();
    void showLastRegistered(const QDate &registered);
    void readLastRegistered();
    void printBlank(bool anonymous);
    // Close, Esc and the close box: the window forgets its list and hides.
    void leave() override;
    qint32 chosenSquad() const;
    RegistrationForm &form();

    Database *m_db = nullptr;
    Squads m_squads;
    std::unique_ptr<Recordset> m_rows;
    std::unique_ptr<RegistrationForm> m_form;
    // The squad whose swimmers are listed, as a row of the squad list.
    int m_listedSquadRow = -1;
    qint32 m_kidKey = 0;
    bool m_loaded = false;

    QLineEdit *m_lname, *m_frname, *m_middle, *m_bday, *m_nick, *m_idNum, *m_address, *m_phone, *m_city, *m_state,
        *m_zip, *m_dateLastReg;
    QPushButton *m_sex;
    QCheckBox *m_active, *m_usCitizen, *m_dualCitizen, *m_anotherFina;
    QListWidget *m_disability, *m_ethnicity, *m_squadList, *m_lsKids;
    QRadioButton *m_fsex, *m_msex;
    QLabel *m_status;
};
