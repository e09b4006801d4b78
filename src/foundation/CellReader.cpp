#include "foundation/CellReader.h"

#include "foundation/DateKind.h"
#include "foundation/FieldRange.h"
#include "foundation/Numbers.h"
#include "foundation/TypedTime.h"
#include "foundation/times.h"
#include "platform/TypedLine.h"
#include "platform/WholeCharacters.h"

#include <QStringList>

namespace {

const QStringList CellCourseTexts = {QStringLiteral("Yds"), QStringLiteral("Lcm"), QStringLiteral("Scm")};

QString quotedCell(const QString &typed) { return u'"' + typed.trimmed() + u'"'; }

QString cellWhatCapitalized(const QString &what) { return what.left(1).toUpper() + what.mid(1); }

void readTimeCell(const CellColumn &column, const QString &typed, CellReader::Read &read)
{
    const std::optional<float> time = TypedTime::value(typed);
    const bool result = column.kind == CellKind::Result;
    // Read back as lacking its point: said in its own words.
    if (!time && times::textValue(typed)) {
        read.refusal = TypedTime::refusal(typed);
        return;
    }
    // NT (and blank) is no time: a seed or cut of none, never a swim's result.
    if (time && *time < times(4000).NT() && (!result || *time > 0)) {
        read.time = *time;
        return;
    }
    read.refusal = quotedCell(typed) + QStringLiteral(" is not a %1: type a swim time as 1:05.32 or 32.10").arg(column.what)
                   + (result ? QStringLiteral(".") : QStringLiteral(", or NT for none."));
}

void readFactorCell(const CellColumn &column, const QString &typed, CellReader::Read &read)
{
    const bool reciprocal = column.kind == CellKind::Reciprocal;
    // Blank is 0, no conversion, as a factor ever was; a reciprocal has none.
    // The factor's range is the settings file's own (FieldRange), and so is its
    // reciprocal's: one over a number from 0.5 to 2 is one too.
    const FieldRange &range = FieldRange::ConversionFactor;
    const std::optional<double> none = typed.trimmed().isEmpty() ? 0.0 : Numbers::storedValue(typed);
    if (none && *none == 0 && !reciprocal) {
        read.number = 0;
        return;
    }
    if (const std::optional<double> factor = range.read(typed)) {
        read.number = *factor;
        return;
    }
    read.refusal = quotedCell(typed)
                   + QStringLiteral(" is not a %1: type a number from %2 to %3, such as %4")
                         .arg(column.what, QString::number(range.least()), QString::number(range.most()),
                              reciprocal ? QStringLiteral(".900.") : QStringLiteral("1.110, or 0 for none."));
}

} // namespace

CellReader::Read CellReader::read(const CellColumn &column, const QString &typed)
{
    Read read;
    switch (column.kind) {
    case CellKind::Time:
    case CellKind::Result:
        readTimeCell(column, typed, read);
        break;
    case CellKind::Amount:
        if (const std::optional<Currency> amount = Numbers::amountValue(typed, Numbers::AmountSign::NotBelowZero))
            read.amount = *amount;
        else
            read.refusal = Numbers::amountRefusal(typed, Numbers::AmountSign::NotBelowZero)
                           + QStringLiteral(": the amount stays as it was.");
        break;
    case CellKind::Factor:
    case CellKind::Reciprocal:
        readFactorCell(column, typed, read);
        break;
    case CellKind::Name:
    case CellKind::Text:
        read.text = typed.trimmed();
        if (read.text.isEmpty() && column.kind == CellKind::Name)
            read.refusal = QStringLiteral("Type a %1: it cannot be empty.").arg(column.what);
        else if (const QString notOneLine = TypedLine::refusal(cellWhatCapitalized(column.what), typed); !notOneLine.isEmpty())
            read.refusal = notOneLine;
        else if (column.size > 0 && WholeCharacters::count(read.text) > column.size)
            read.refusal = QStringLiteral("%1 %2 is too long: a %3 has at most %4 characters.")
                               .arg(cellWhatCapitalized(column.what), quotedCell(typed), column.what)
                               .arg(column.size);
        break;
    case CellKind::Date:
        if (const std::optional<QDate> day = DateKind::MeetDate.read(typed))
            read.date = *day;
        else
            read.refusal = DateKind::MeetDate.refusal(typed) + QStringLiteral(" Type the %1 as mm-dd-yyyy.").arg(column.what);
        break;
    case CellKind::Course:
        for (qsizetype i = 0; i < CellCourseTexts.size(); ++i) {
            if (typed.trimmed().compare(CellCourseTexts[i], Qt::CaseInsensitive) == 0)
                read.courseKey = qint16(i + 1);
        }
        if (read.courseKey == 0)
            read.refusal = quotedCell(typed) + QStringLiteral(" is not a course. The course is Yds, Lcm or Scm.");
        break;
    }
    return read;
}

QString CellReader::courseText(qint16 courseKey)
{
    return courseKey >= 1 && courseKey <= 3 ? CellCourseTexts[courseKey - 1] : QString();
}
