#pragma once

#include <QDialog>

#include <memory>

class Database;
class QLineEdit;
class QRadioButton;
class clsPrinters;

// "Register Swimmers for USS": the older export of the registration file,
// one file for the whole swimmer table with a printed summary. No menu
// opens it; it is kept for clubs whose association still reads this form.
class RegUssWindow : public QDialog
{
    Q_OBJECT

public:
    explicit RegUssWindow(QWidget *parent = nullptr);
    ~RegUssWindow() override;

    void setDB(Database &db);
    // Where the file is written: the database folder unless another is chosen.
    QString folder() const;
    // Writes the file into the folder under the typed name; closes when done,
    // says why when it could not be written.
    void createFile();

private:
    void chooseFolder();

    Database *m_db = nullptr;
    std::unique_ptr<clsPrinters> m_printer;
    QLineEdit *m_folder = nullptr;
    QLineEdit *m_fileName = nullptr;
    QLineEdit *m_year = nullptr;
    QRadioButton *m_all = nullptr;
    QRadioButton *m_new = nullptr;
};
