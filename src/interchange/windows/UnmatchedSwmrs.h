#pragma once

#include "platform/windows/UnsavedWork.h"
#include "roster/kids.h"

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
// once. Closing with swimmers still unmatched asks first whether to skip them.
class UnmatchedSwmrs : public UnsavedWork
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

    // Swimmers still unmatched, to be skipped when the window closes.
    QString ownWork() const override;

protected:
    // Close, the close box and Esc ask with a warning whether to skip the
    // swimmers still unmatched.
    bool mayLeave() override;
    // The close steps: the SDIF import gets the assignments.
    void leave() override;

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
