#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QTemporaryFile>

#include <functional>

class ReplacingFileSet;

// The one way the program writes a file: anew beside its old self, under the
// program's own temporary name ("Valin6.ini.corvalin-save-XXXXXX"), then put
// in its place in one step, so a reader sees the old file or the new one,
// never part of either. A failed write leaves the old file as it was and
// nothing beside it, and errorString() gives the system's reason. A write
// that was killed half way leaves its temporary file behind; those of this
// file, untouched for a minute, are cleared when the file is next written.
class ReplacingFile
{
public:
    // With a set, commit() hands the file made whole to the set, which puts
    // it in place with the set's other files (all or none).
    explicit ReplacingFile(const QString &path, ReplacingFileSet *set = nullptr);

    // For a file under a new name (a printout): the folder is made when
    // missing, and a file of that name that appeared meanwhile is never
    // written over (the rename then fails with "File exists").
    void setNewFile() { m_newFile = true; }

    // Makes the temporary file. In a folder that takes no new file (the user
    // may only write the files there), an existing file is written over where
    // it is instead: what is written is kept in memory and written over the
    // file at commit, the one write that is not whole across a kill (a set
    // takes such a file only as its one file). False when neither can be done.
    bool open();
    QIODevice &device();
    // Why a write into device() failed; empty when none did.
    QString deviceError() const;
    // Puts the new file in place, with the old file's permissions; false when
    // that failed, and the old file is then as it was. With a set, the file
    // is kept (see keep) and handed to the set instead (a file written over
    // is handed over too, and written when the set commits).
    bool commit();
    // Drops what was written; the old file stays.
    void cancel();
    // For a file that takes its place later (after a database commit): the
    // temporary file is made whole on disk, with the old file's permissions,
    // and kept under its temporary name; false, and it is dropped, when that
    // failed. putInPlace then renames it over the file.
    bool keep();
    QString temporaryName() const { return m_temporaryName; }
    QString target() const { return m_target; }
    static bool putInPlace(const QString &temporary, const QString &target, QString *error = nullptr);
    // Why the last step failed, in the system's words.
    QString errorString() const { return m_error; }

    // The whole file in one call: false, error set and the old file kept,
    // when it could not be written.
    static bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr,
                      ReplacingFileSet *set = nullptr);
    // A copy of a file (or of what is left to read of an open one), written
    // as any other file. From a path, error names the file that failed
    // ("<path>: <reason>").
    static bool copy(const QString &from, const QString &to, QString *error = nullptr);
    static bool copy(QIODevice &source, const QString &to, QString *error = nullptr);
    // The file written over where it is (see open): for a set's files
    // written over, at its commit.
    static bool writeOver(const QString &path, const QByteArray &bytes, QString *error = nullptr);

    // For a file another writer made whole (the engine's compacted copy of a
    // database): its data brought to the disk, so a rename that follows never
    // puts a file in place that a power cut would leave empty.
    static bool sync(const QString &path, QString *error = nullptr);

    // How old a temporary file must be before it counts as left behind.
    static constexpr int staleSeconds = 60;
    // The marker of the program's temporary names, after the file's name.
    static QString temporaryMarker() { return QStringLiteral(".corvalin-save-"); }
    // Whether the file at temporary bears a temporary name of target's.
    static bool isTemporaryOf(const QString &temporary, const QString &target);
    // A temporary name of target's that no file has yet, for a file another
    // writer (the database engine) makes whole under it.
    static QString unusedTemporaryName(const QString &target);
    // Clears every stale temporary file of the folder, whatever file it was
    // for: for a folder of files under new names (printouts).
    static void clearStaleIn(const QString &folder);
    // Removes every temporary file of the file, however fresh: for a file
    // only this copy of the program writes, before it writes it.
    static void removeTemporariesOf(const QString &path);

    // The steps of a replacement: making the folder (new files only), making
    // the temporary file, bringing it whole to the disk, renaming it over the
    // file.
    enum class Step { MakeFolder, Create, Sync, Rename };
    // For tests: called before each step with the file it is for; a nonzero
    // system error number fails the step with that error. A hook that ends
    // the process stops it there, as a kill would.
    using StepHook = std::function<int(Step, const QString &target)>;
    static void setStepHook(StepHook hook);

private:
    bool makeFolder();
    void clearStale() const;
    void failed(const QString &reason);
    static bool writeFrom(QIODevice &source, const QString &path, QString *error, ReplacingFileSet *set);
    static bool rename(const QString &temporary, const QString &target, bool replace, QString *error);

    QString m_target; // the file itself, a symbolic link followed
    ReplacingFileSet *m_set = nullptr;
    bool m_newFile = false;
    bool m_over = false;
    QByteArray m_overBytes;
    QBuffer m_overBuffer;
    QTemporaryFile m_temporary;
    QString m_temporaryName;
    QString m_error;
};
