#pragma once

#include <QString>

#include <optional>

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

    // Writes key=value into section, making the file and the section when
    // missing, replacing the key's value and keeping every other line. Empty
    // text writes the key with an empty value; no value (std::nullopt)
    // removes the key. A write that cannot be made is lost without a word,
    // as it always was; the result only tells a caller that wants to know.
    bool putProfile(const QString &section, const QString &key, const std::optional<QString> &value) const;

    // The text up to, not including, its first NUL character.
    static QString stripend(const QString &text);

    // The file on disk that a name given to setFilename stands for.
    static QString pathOf(const QString &name);

private:
    QString m_filename;
};
