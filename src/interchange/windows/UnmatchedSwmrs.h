#pragma once

#include "roster/kids.h"

#include <QDialog>
#include <QStringList>

class Database;
class QLineEdit;
class QListWidget;
class QPushButton;
class SDIFile;
class Vessa5Data;

// "Unmatched Swimmers": the swimmers of a results import that matched no
// stored swimmer. Each may be assigned to a stored swimmer found by last
// name, deleted from the list, or skipped when the dialog closes. The SDIF
// import gets its assignments when the dialog closes, the sibling import at
// once.
class UnmatchedSwmrs : public QDialog
{
    Q_OBJECT

public:
    explicit UnmatchedSwmrs(QWidget *parent = nullptr);
    ~UnmatchedSwmrs() override;

    void setVessa5(Vessa5Data &importer);
    void setsdi(SDIFile &importer);
    void setDB(Database &db);
    // The entries to offer, listed at once.
    void setCollection(const QStringList &entries);

    // The Close steps; also run by the close box and the Esc key.
    void reject() override;

private:
    struct EntryParts
    {
        qint32 record = 0;
        QString firstName;
        QString lastName;
    };

    void buildForm();
    EntryParts parseEntry(const QString &entry) const;
    void entryClicked();
    void partialMatch();
    void listFoundSwimmers(Recordset &found);
    void assign();
    bool storeAssignment(qint32 kidKey, const QString &entry, const EntryParts &parts);
    void deleteEntry();
    void printNames();
    void closeSteps();

    Database *m_db = nullptr;
    SDIFile *m_sdif = nullptr;
    Vessa5Data *m_sibling = nullptr;
    kids m_kids;
    QStringList m_assignments;
    EntryParts m_clicked;

    QListWidget *m_unmatched = nullptr;
    QLineEdit *m_fuzzName = nullptr;
    QListWidget *m_swimmers = nullptr;
    QPushButton *m_assign = nullptr;
    QPushButton *m_delete = nullptr;
};
