#pragma once

#include "foundation/IniFile.h"
#include "foundation/IniSnapshot.h"

#include <QString>

#include <optional>
#include <vector>

// Reads and writes one named INI file the way the Windows profile calls did:
// section and key names without regard to case, the default for anything
// missing, empty text for a key that is present but empty, values of at most
// 79 characters. The settings store, the meet files, the squad entry files,
// relays.ini and the course-conversion files all go through it.
class Profile
{
public:
    // Values come back cut to this many characters.
    static constexpr int valueLength = 79;

    // A bare name (no folder) names a file in the Windows folder (the user's
    // configuration folder); a Windows drive path ("c:\corv4\x.ini") lives
    // under the home folder. A file whose name differs only in letter case is
    // used when the exact name is missing.
    void setFilename(const QString &name);
    QString filename() const { return m_filename; }

    // The value of key in section, or the default when the file, the section
    // or the key is missing; at most 79 characters, cut at the first NUL,
    // blanks kept.
    QString getProfile(const QString &section, const QString &key, const QString &defaultValue) const;
    // The same, but the whole value: a path cut to 79 characters would name
    // another file or folder.
    QString getWholeProfile(const QString &section, const QString &key, const QString &defaultValue) const;

    // Writes key=value into section, making the file and the section when
    // missing, replacing the key's value and keeping every other line. Empty
    // text writes the key with an empty value; no value (std::nullopt)
    // removes the key, and an empty key with no value the whole section. False when the write could not be made (errorString
    // says why); the file is then as it was.
    bool putProfile(const QString &section, const QString &key, const std::optional<QString> &value) const;

    // For files of many keys (meet files): the writes of the same putProfile
    // calls, in their order, made in one pass and one replacement of the
    // file, which ends up byte for byte as those calls one by one would leave
    // it. False when the file could not be written; it is then as it was.
    struct Write
    {
        QString section;
        QString key;
        std::optional<QString> value;
    };
    // With a set, the file is replaced with the set's others (all or none).
    bool putProfiles(const std::vector<Write> &writes, ReplacingFileSet *set = nullptr) const;
    // Why the last write through this object failed, in the system's words,
    // with the file's path.
    QString errorString() const { return m_error; }
    // Writes a whole file afresh from the writes (nothing of an earlier file
    // stays): into a new file beside it, which then replaces it in one step.
    // False, the old file untouched, when that could not be done (error,
    // when given, says why in the system's words; the caller names the file).
    static bool replaceFile(const QString &name, const std::vector<Write> &writes, QString *error = nullptr,
                            ReplacingFileSet *set = nullptr);

    // For files of many keys: the file read once, answering getProfile
    // exactly as getProfile would have when it was read.
    class Snapshot
    {
    public:
        QString getProfile(const QString &section, const QString &key, const QString &defaultValue) const;
        // The whole value, whatever its length: the program's own records
        // (whose an entry file is, the events it was made for) read back
        // as they were written.
        QString getWholeProfile(const QString &section, const QString &key, const QString &defaultValue) const;
        // The value as getProfile gives it; nothing when the key is missing.
        std::optional<QString> findProfile(const QString &section, const QString &key) const;
        // The section's keys and whole values in file order, to write back
        // as they stood.
        std::vector<std::pair<QString, QString>> sectionKeys(const QString &section) const;

    private:
        friend class Profile;
        explicit Snapshot(const QString &path) : m_ini(path) {}
        IniSnapshot m_ini;
    };
    Snapshot snapshot() const;

    // The text up to, not including, its first NUL character.
    static QString stripend(const QString &text);

    // The file on disk that a name given to setFilename stands for.
    static QString pathOf(const QString &name);

private:
    static std::vector<IniFile::Write> bytesOf(const std::vector<Write> &writes);
    // A stored value as getProfile gives it.
    static QString valueText(const std::optional<QByteArray> &stored, const QString &defaultValue,
                             int length = valueLength);

    QString m_filename;
    mutable QString m_error;
};
