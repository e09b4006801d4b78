#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

// Files of one folder replaced together, all or none, even across a kill.
// Each ReplacingFile made with the set is, at its commit, only made whole
// under its temporary name and noted here. commit() then writes the list of
// renames (the journal) under a temporary name and renames it into place,
// and only then renames each file over the old one, removing the journal
// last. Whoever next reads the folder calls
// finish(): a journal found there is carried out to the end; without one
// every old file stands, and the temporary files left are cleared later as
// any left-behind temporary file is (never one a journal lists).
// A folder that takes no new file holds no journal: there a set of one file
// writes it over where it stands at commit, and a set of more is refused
// at commit, before any of them is written.
class ReplacingFileSet
{
public:
    explicit ReplacingFileSet(const QString &folder);
    // A set not committed drops what it collected: the old files stay.
    ~ReplacingFileSet();
    ReplacingFileSet(const ReplacingFileSet &) = delete;
    ReplacingFileSet &operator=(const ReplacingFileSet &) = delete;

    // Puts every collected file in place and stops collecting. A journal
    // another save left in the folder is never written over: the set is then
    // refused, nothing of it written (finish that one first). False when
    // that failed (errorString says why): before the journal was in place
    // every old file is as it was; after it (pending()), the files not yet
    // renamed are put in place by the next finish().
    bool commit();
    bool pending() const { return m_listed && !m_done; }
    QString errorString() const { return m_error; }
    QString folder() const { return m_folder; }

    // Whether the journal may put the file landing (a temporary, or for a
    // file set aside the file itself) in the place of target: the reader of
    // the folder says which files are its own.
    using Owns = std::function<bool(const QString &landing, const QString &target)>;
    // Carries out a journal a set left in the folder. True when there was
    // none, or every rename of it was made; false, the journal kept, when
    // one failed (error says why). A journal holds only the renames a set
    // writes (a file's own temporary onto it, a file onto its aside name)
    // of files owns takes: one that holds anything else is refused, named,
    // and nothing of it is done.
    static bool finish(const QString &folder, const Owns &owns, QString *error = nullptr);
    // The journal's file name in the folder.
    static QString journalName() { return QStringLiteral(".corvalin-save.journal"); }

    // Takes a temporary file made whole for target; false (error says why)
    // when the set has one for that file already, when target is not in the
    // set's folder, or when the set was committed already.
    bool add(const QString &temporary, const QString &target, QString *error);
    // Takes a file of the folder to be set aside under asideName(path) at
    // commit, with the set's other files (a rename in the journal); false
    // (error says why) as add refuses. A set not committed leaves it as it is.
    bool setAside(const QString &path, QString *error);
    // "Gold.ini.replaced", or "Gold.ini.replaced2" ... when that is taken.
    static QString asideName(const QString &path);
    // Takes a file to be written over where it stands at commit (its folder
    // takes no new file). No journal can hold it, so commit() refuses it
    // beside any other file of the set.
    bool addOver(const QString &target, const QByteArray &bytes, QString *error);

    // The temporary files the folder's journal lists: never cleared as
    // left behind, since finish() still puts them in place.
    static QStringList listedTemporaries(const QString &folder);
    // The renames the folder's journal lists: (file landing, target), paths.
    static std::vector<std::pair<QString, QString>> listedRenames(const QString &folder);

private:
    bool writeJournal();
    bool fail(const QString &reason);
    bool refused(const QString &target, QString *error) const;

    QString m_folder;
    struct Listed
    {
        QString temporary;
        QString target;
        quint64 inode = 0; // the target's after the rename: "renamed already"
        bool kept = false;  // a file of the folder set aside, never removed
    };
    std::vector<Listed> m_files;
    std::vector<std::pair<QString, QByteArray>> m_over; // target, bytes
    bool m_collecting = true;
    bool m_listed = false;
    bool m_done = false;
    QString m_error;
};
