#pragma once

#include <QString>
#include <QList>
#include <QStringList>

#include <memory>

class Database;
class Recordset;

// The club's squads (training groups), table Squads: creating the table for
// a new database from teamlist.dat, walking the squads for lists, squad name
// from key and key from name, a list of loaded names for position look-ups,
// and a list of chosen squad names that becomes a condition on
// Kids.squadkey.
//
// The object stands on one current recordset at a time: none, the squad list
// (buildTable) or table Squads (openFile, getSquadKey); the walk and the
// look-ups work on it. The loaded-name list holds every squad, however many.
class Squads
{
public:
    Squads();
    ~Squads();
    Squads(const Squads &) = delete;
    Squads &operator=(const Squads &) = delete;

    QString getTableName() const;

    // The chosen-squads list.
    // Empties the list, then adds the comma-separated pieces of the text (not
    // trimmed) in order, up to the first empty piece.
    void setSquadList(const QString &names);
    void addToSquadList(const QString &name);
    // "((Kids.squadkey= 3) or (Kids.squadkey= 5))" for the chosen squads,
    // each key from getSquadKey (0 for a name that is no squad); "" when
    // none is chosen. The keys are numbers found here, never typed text.
    QString getQueryString();
    // The keys of the chosen squads, in order (0 for a name that is no squad).
    QList<qint32> getSquadKeys();
    void clearSquadList();
    // The chosen names joined with ", ".
    QString getSquadList() const;
    void clearSquads();

    // The loaded-name list.
    // Loads the names of a teamlist.dat file; a missing file loads none.
    void setFile(const QString &path);
    // Loads every SquadName of table Squads (the squad list instead, when
    // buildTable came after the table was opened) and leaves the first row
    // current.
    void openFile();
    // Position (from 1) of the first loaded name equal to the name without
    // its surrounding blanks, letter case aside; 1 when none is.
    int find(const QString &name) const;
    // The number of names the last setFile or openFile loaded.
    int count() const;

    // Creates table Squads in the database of setDB and adds one row per
    // loaded name, in order (as addSquadList); afterwards the object has no current recordset.
    void ImportSquads();
    // Gives the squads' table the index that holds their names different
    // in any letter case, unless it holds names that differ in letter case
    // alone: those are kept as they are and named (each group a sentence),
    // and the index waits for the next open after they are renamed.
    static QStringList holdNamesUnique(Database &db);
    // Gives an older file's table the captions its fields are declared with.
    static void giveCaptions(Database &db);
    // Adds one row per loaded name to the existing table; an empty name, a
    // name already taken (letter case aside) or one too long for the column
    // makes none, and is named in loadNotes.
    void addSquadList();
    // What the last ImportSquads or addSquadList did not take, one line each.
    const QStringList &loadNotes() const { return m_loadNotes; }
    // The notes as a message naming the file read; empty without notes.
    QString loadNotesText(const QString &path) const;

    // The squad name of a key, "" when no squad has it. Reloads the loaded
    // names first, as every look-up does.
    QString sqname(qint32 key);
    // The key of the first squad whose name equals the name exactly (letter
    // case counts, no trimming), that row then current; 0 when none does.
    qint32 getSquadKey(const QString &name);
    bool isSquad(const QString &name);

    // Walking the current recordset.
    // Makes the squad list, in table order, the current recordset.
    void buildTable(Database &db);
    void setDB(Database &db);
    // Closes the table when this object opened it.
    void closeTable();
    // Safe without a current recordset (nothing happens, "" and true).
    void MoveFirst();
    void moveNext();
    QString SquadName() const;
    bool endFile() const;
    // Needs a current row.
    qint32 squadkey() const;

private:
    Database &database() const;
    void openSquadsTable();
    void readSquadsAgain();
    void appendLoadedNames(Recordset &table);

    Database *m_db = nullptr;
    std::unique_ptr<Recordset> m_rows;
    bool m_tableOpen = false;
    QStringList m_names;
    QStringList m_chosen;
    QStringList m_loadNotes;
};
