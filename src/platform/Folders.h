#pragma once

#include <QString>

// The folders the program works with. Tests point each one at a temporary
// folder so that nothing touches the real home or program folder.
class Folders
{
public:
    // Where the program's shipped files are read (help, ages.dat, lsclist.dat,
    // a default Ledra6.ini): the executable's folder, or <prefix>/share/corvalin
    // when the program is installed there.
    static QString shippedFolder();
    // $XDG_DATA_HOME/corvalin, by default ~/.local/share/corvalin.
    static QString dataFolder();
    // The program-folder file to read: the user's own copy when there is one
    // (case-blind), else the shipped default, else the path in programFolder()
    // (which does not exist).
    static QString programFile(const QString &name);
    // The program-folder file to write: the path in programFolder(), made
    // first as a copy of the shipped default when only that exists, so that a
    // first write keeps every other line of it.
    static QString writableProgramFile(const QString &name);
    // Where a Windows program kept INI files named without a folder (corv4.ini):
    // $XDG_CONFIG_HOME/corvalin, by default ~/.config/corvalin.
    static QString configFolder();
    static QString homeFolder();

    // An empty text returns the folder to its natural place. The program
    // folder set here is the folder the program runs from (the shipped folder).
    static void setProgramFolder(const QString &folder);
    static void setDataFolder(const QString &folder);
    static void setConfigFolder(const QString &folder);
    static void setHomeFolder(const QString &folder);

    // Joins a folder and a name; either separator may end the folder. The
    // result uses "/" throughout.
    static QString join(const QString &folder, const QString &name);
    // Turns every "\" into "/".
    static QString normalize(const QString &path);
    // The path of the named file in the folder: the exact name when it exists,
    // else the first entry whose name differs only in letter case, else the
    // exact name (which does not exist).
    static QString findFile(const QString &folder, const QString &name);
    // The same for a whole path: a missing file is looked for case-blind in
    // its folder.
    static QString findPath(const QString &path);
    // A Windows path ("c:\corv4\bills\corvalin.mdb") with its folders kept
    // under the home folder (~/corv4/bills/corvalin.mdb). A path that is not a
    // Windows drive path comes back normalized and otherwise unchanged.
    static QString fromWindowsPath(const QString &path);
    // Where a file dialog for the club's data starts: the folder when it
    // exists, else the home folder (never the program folder).
    static QString existingOrHome(const QString &folder);

private:
    // A file of the program folder is read by programFile (the user's copy,
    // else the shipped one) and written by writableProgramFile; the folder
    // itself is named only where folders are made from it.
    friend class ProgramFiles;
    // The data folder's default and Meets/ inside it.
    friend class Setupdata;
    // The club's own ages.dat goes into the backup, never the shipped one.
    friend class ZipBackup;
    friend struct FoldersTestAccess;

    // Where the program keeps the files of its "program folder" that it
    // writes (Ledra6.ini, Meets/, time-standards databases): always the
    // user's data folder, made on first use, never the shipped folder.
    static QString programFolder();
};
