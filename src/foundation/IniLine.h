#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

// One line of an INI file, without its line end, as every reader and writer
// of IniFile sees it. Only the first headSize bytes are looked at: a
// "[section]" line, a "key=value" line, a blank line or any other line
// (which never matches). A line that starts with "[" is a section line even
// when it holds "=".
class IniLine
{
public:
    enum class Kind { Other, Blank, Section, Key };

    // How much of a line is looked at for names and values.
    static constexpr int headSize = 8192;

    // A section or key name as the file stores it: Windows-1252 ("?" for a
    // character the code page lacks), cut at a NUL, line breaks turned into
    // blanks, the blanks around it passed over. Names are written and looked
    // up in this one form, so that a read finds whatever a write stored.
    static QByteArray storedName(const QString &name);
    // A stored name as names are compared: folded character by character the
    // way QString::compare without regard to case folds them, so that two
    // names are equal exactly when that comparison calls them equal.
    using Name = std::u32string;
    static Name nameOf(const QString &name) { return nameOfStored(storedName(name)); }
    static Name nameOfStored(const QByteArray &stored);
    // Whether a stored name can stand in a "[section]" or a "key=" line and
    // be read back as itself: a section name holds no "]"; a key name holds
    // no "=" and does not start with "[" (the line would be a section line);
    // either leaves room in the head of its line for a value.
    static bool storableSection(const QByteArray &stored);
    static bool storableKey(const QByteArray &stored);
    // Text as one line of the file: cut at a NUL, as the Windows calls did,
    // and with line breaks turned into blanks so that no text can add lines
    // (keys or sections) of its own.
    static QByteArray oneLine(QByteArray text);

    // The whole line, or only its head when the rest of a longer line is
    // still in the reader (restPending).
    explicit IniLine(QByteArray text, bool restPending = false);

    Kind kind() const { return m_kind; }
    bool isSection() const { return m_kind == Kind::Section; }
    bool isKey() const { return m_kind == Kind::Key; }
    // False when the line goes on beyond its head.
    bool complete() const { return m_complete; }
    bool restPending() const { return m_restPending; }
    const QByteArray &text() const { return m_text; }

    // Section and key lines: the stored name (Windows-1252), as compared.
    const Name &name() const;
    // Key lines: the name as stored, before the "=", and the value bytes
    // after it up to the end of the head.
    QByteArray storedKey() const { return m_text.left(m_equals); }
    QByteArray value() const;

private:
    QByteArray m_text;
    bool m_restPending;
    bool m_complete;
    Kind m_kind = Kind::Other;
    int m_equals = -1;         // key lines: where the "=" stands
    QByteArray m_sectionName;  // section lines: the text between the brackets
    mutable std::optional<Name> m_name;
};
