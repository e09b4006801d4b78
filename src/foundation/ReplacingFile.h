#pragma once

#include <QString>
#include <QTemporaryFile>

#include <functional>

// A file written anew beside its old self, under the program's own temporary
// name ("Valin6.ini.corvalin-save-XXXXXX"), then put in its place in one step:
// a reader sees the old file or the new one, never part of either. A write
// that was killed half way leaves its temporary file behind; those of this
// file, untouched for a minute, are cleared when the file is next written.
class ReplacingFile
{
public:
    explicit ReplacingFile(const QString &path);

    // Makes the temporary file; false when the folder takes no new file.
    bool open();
    QIODevice &device() { return m_temporary; }
    // Puts the new file in place, with the old file's permissions; false when
    // that failed, and the old file is then as it was. While a
    // ReplacingFileSet collects, the file is kept (see keep) and handed to
    // the set, which puts it in place with the others.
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

    // How old a temporary file must be before it counts as left behind.
    static constexpr int staleSeconds = 60;
    // The marker of the program's temporary names, after the file's name.
    static QString temporaryMarker() { return QStringLiteral(".corvalin-save-"); }

    // The steps of a replacement: making the temporary file, bringing it whole
    // to the disk, renaming it over the file.
    enum class Step { Create, Sync, Rename };
    // For tests: called before each step with the file it is for; a nonzero
    // system error number fails the step with that error. A hook that throws
    // stops the program there, as a kill would.
    using StepHook = std::function<int(Step, const QString &target)>;
    static void setStepHook(StepHook hook);

private:
    void clearStale() const;

    void failed(const QString &reason);

    QString m_target; // the file itself, a symbolic link followed
    QTemporaryFile m_temporary;
    QString m_temporaryName;
    QString m_error;
};
