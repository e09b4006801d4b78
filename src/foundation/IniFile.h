#pragma once

#include "foundation/IniLine.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

class QIODevice;
class ReplacingFileSet;

// One INI file on disk, read and written line by line so that a damaged or
// huge file costs no more memory than one line: "[section]" lines, then
// "key=value" lines. Section and key names match without regard to case;
// blanks around a name are passed over, the value is kept as stored. Lines
// before the first section, lines without "=" and comment lines are kept
// but never match. Where a name stands twice, the first one counts.
class IniFile
{
public:
    // One write: key=value in the section, or no value to remove the key.
    struct Write
    {
        QString section;
        QString key;
        std::optional<QByteArray> value;
    };

    // With a set, a replacement of the file is the set's (all or none).
    explicit IniFile(const QString &path, ReplacingFileSet *set = nullptr);

    // The stored value bytes of [section] key (after "=", without the line
    // end); nothing when the file, the section or the key is missing. Reads
    // the file each time; IniSnapshot answers many questions from one reading.
    std::optional<QByteArray> value(const QString &section, const QString &key) const;

    // Sets key=value in the section, replacing the key's line or adding it
    // after the section's last line; makes the section, and the file, when
    // missing. With no value the key's lines are removed (a missing file is
    // not made). A value is cut at a NUL and its line breaks become blanks.
    // Every other line stays as it was; lines end in CR LF. The
    // file is replaced in one step, so a failed write leaves it whole.
    // False when the file could not be written, or a name cannot stand in it;
    // a file the user made read-only is never changed.
    bool write(const QString &section, const QString &key, const std::optional<QByteArray> &value) const;
    // Makes the writes in their order in one pass and one replacement of the
    // file, which ends up byte for byte as the same writes one after another
    // would leave it. False when the file could not be written, or a name
    // cannot stand in it (IniLine::storableSection, storableKey); it is then
    // as it was.
    bool write(const std::vector<Write> &writes) const;
    // Writes the file afresh from the writes alone (nothing of the old file
    // stays), replacing it in one step. False when it could not be written,
    // or a name cannot stand in it; it is then as it was.
    bool writeAfresh(const std::vector<Write> &writes) const;
    // Why the last write returned false, in the system's words.
    QString errorString() const { return m_error; }
    // The same reason without the path added, for a message that names the
    // file itself.
    QString reason() const { return m_reason; }

    // How much of a line is looked at for names and values.
    static constexpr int lineHead = IniLine::headSize;

private:
    // False (the reason set) for a file without a name or a name that cannot stand in it.
    bool writable(const std::vector<Write> &writes) const;
    bool replace(const std::vector<Write> &writes, QIODevice *in) const;

    struct WholeRewrite
    {
        QByteArray before, after;
        bool changed = false;
    };
    std::optional<WholeRewrite> rewriteWhole(const std::vector<Write> &writes, QIODevice *in) const;
    bool leaveReadOnly(const std::vector<Write> &writes, QIODevice &in) const;

    bool fail(const QString &reason) const;

    QString m_path;
    ReplacingFileSet *m_set = nullptr;
    mutable QString m_error;
    mutable QString m_reason;
};
