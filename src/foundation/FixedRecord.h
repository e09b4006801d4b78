#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// One record of a fixed-column exchange file (SDIF, registration files):
// a line of blanks into which fields are placed at 1-based columns, written
// as Windows-1252 bytes followed by CR LF.
class FixedRecord
{
public:
    enum class Align { Left, Right };
    // Who names a text the field changed: the record (changes()), or its
    // caller, which names the letters without a plain form in words of its
    // own (a swimmer's name). A text cut to the width the record names
    // either way: no caller sees the column.
    enum class Said { ByRecord, ByCaller };

    explicit FixedRecord(int length = 160);
    // A record of the standard length that starts with its two-character code.
    explicit FixedRecord(const char *code);

    int length() const { return int(m_text.size()); }
    // Blanks the whole record again.
    void clear();
    // The text as FixedText fits it (plain letters: "Łódź" is "Lodz", no
    // control character), as the programs that read these files take it, cut to the width and placed at the column, left-justified
    // (or right-justified, blanks in front); the rest of the field is
    // blanked. Parts beyond the record's end are dropped. A text the field
    // changes (characters without a plain form left out, cut to the width)
    // is named in changes().
    void put(int column, int width, const QString &text, Align align = Align::Left, Said said = Said::ByRecord);
    // What the fields put changed: "\"Winter © Cup\" goes to columns 12-41
    // of the B1 record as \"Winter  Cup\": no plain-letter form for ©".
    QStringList changes() const { return m_changes; }
    // The field's characters as they stand.
    QString field(int column, int width) const;
    QString text() const { return m_text; }
    // The record's bytes with CR LF.
    QByteArray bytes() const;

    // Counts the writers compute: " 5" (a blank in front when not negative)
    // and "5" (0 gives "").
    static QString leadingBlank(int count);
    static QString shortForm(int count);

private:
    QString m_text;
    QStringList m_changes;
};
