#include "foundation/FieldRange.h"
#include "interchange/SdifRecord.h"
#include "support/SdifTestColumns.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A number as a file writes it: whole values without a point.
QString written(double value)
{
    return value == std::floor(value) && std::abs(value) < 1e15 ? QString::number(qint64(value))
                                                                : QString::number(value, 'g', 10);
}

// The impossible values of every field, from its declared range: beside each
// end, written as no number, with letters after digits; a whole field's also
// written "1e2" and "50.0". Each is refused by the field's reader, named by its
// refusal, and (for a whole field) skipped by the SDIF column reader, which
// reads a result file's column as the imports do.
TEST(FieldRanges, EveryDeclaredFieldRefusesItsImpossibleValues)
{
    for (const FieldRange *field : FieldRange::declared()) {
        SCOPED_TRACE(field->what().toStdString());
        QStringList impossible{"12abc", "NaN", "inf", "abc", "1 2"};
        impossible << written(field->least() - (field->isWhole() ? 1 : 0.001));
        if (field->most() < 1e30)
            impossible << written(field->most() + 1);
        else
            impossible << "1e39";
        if (field->isWhole())
            impossible << "1e2" << "50.0" << "1." << "+5";
        for (const QString &text : impossible) {
            SCOPED_TRACE(text.toStdString());
            EXPECT_FALSE(field->read(text).has_value());
            EXPECT_TRUE(field->refusal(text).startsWith('"' + text.trimmed() + '"')) << field->refusal(text).toStdString();
            if (!field->isWhole() || text.size() > 4)
                continue;
            SdifRecord record;
            SdifTestColumns::text(record, 1, 4, text.rightJustified(4));
            EXPECT_FALSE(field->holds(record.whole(1, 4)));
        }
        // Both ends are the field's own, read from a file or typed alike; a
        // time's as the Single it is.
        for (double end : {field->least(), field->isTime() ? field->most() : std::min(field->most(), 9999.0)}) {
            SCOPED_TRACE(end);
            ASSERT_TRUE(field->read(written(end)).has_value());
            EXPECT_EQ(float(*field->read(written(end))), float(end));
            EXPECT_TRUE(field->refusal(written(end)).isEmpty());
            if (field->isWhole() && written(end).size() <= 4) {
                SdifRecord record;
                SdifTestColumns::text(record, 1, 4, written(end).rightJustified(4));
                EXPECT_TRUE(field->holds(record.whole(1, 4)));
            }
        }
    }
}

} // namespace
