#pragma once

#include "interchange/windows/RosterImports.h"

#include <QDialog>
#include <QString>

class Database;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

// "Import Swimmer Times": choose a team file and a squad, then import; the
// dialog stays open for further imports until Close.
class ImportTimes : public QDialog
{
    Q_OBJECT

public:
    explicit ImportTimes(QWidget *owner = nullptr);

    void setDB(Database &db);
    // The menu command: the squad check, then the dialog, modal. False when
    // no squad is declared (nothing shown but the message). Each import's
    // outcome is also told to the main window's status panel.
    static bool showFor(QWidget *owner, Database &db, const RosterImports::Status &status = {});

private:
    void buildForm();
    void selectFile();
    void importSquad();

    Database *m_db = nullptr;
    RosterImports::Status m_mainStatus;
    QString m_path;
    QLabel *m_file = nullptr;
    QLabel *m_status = nullptr;
    QCheckBox *m_inactive = nullptr;
    QListWidget *m_teams = nullptr;
    QPushButton *m_import = nullptr;
};
