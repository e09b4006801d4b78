#include "foundation/FixedRecord.h"

#include "foundation/FixedText.h"
#include "foundation/Windows1252.h"

#include <algorithm>

FixedRecord::FixedRecord(int length) : m_text(std::max(length, 0), u' ') {}

void FixedRecord::clear() { m_text.fill(u' '); }

void FixedRecord::put(int column, int width, const QString &text, Align align, Said said)
{
    if (column < 1 || width <= 0)
        return;
    const FixedText::Fitted fitted = FixedText::fit(text, width);
    const QString &cut = fitted.text;
    const QString &why = said == Said::ByRecord ? fitted.why : fitted.cut;
    if (!why.isEmpty())
        m_changes << QStringLiteral("\"%1\" goes to columns %2-%3 of the %4 record as \"%5\": %6")
                         .arg(text, QString::number(column), QString::number(column + width - 1), field(1, 2), cut, why);
    const QString placed = align == Align::Left ? cut.leftJustified(width, u' ') : cut.rightJustified(width, u' ');
    const int start = column - 1;
    const int room = std::min(width, length() - start);
    if (room > 0)
        m_text.replace(start, room, placed.left(room));
}

QString FixedRecord::field(int column, int width) const { return m_text.mid(column - 1, width); }

QByteArray FixedRecord::bytes() const { return Windows1252::encode(m_text) + "\r\n"; }

QString FixedRecord::leadingBlank(int count)
{
    return (count >= 0 ? QStringLiteral(" ") : QString()) + QString::number(count);
}

QString FixedRecord::shortForm(int count) { return count == 0 ? QString() : QString::number(count); }

FixedRecord::FixedRecord(const char *code) : FixedRecord()
{
    put(1, 2, QString::fromLatin1(code));
}
