/*
 * Supplies the texts the walker types. kindOf tells a box's kind from the validator it was given,
 * and draw picks a text from that kind's tables of good, impossible, odd and broken values, or a
 * good value of any kind. holdsGoodValue asks the box's own KindValidator whether its current text
 * is acceptable, which the good-value check relies on.
 */
#include "WalkValues.h"

#include "foundation/DateKind.h"
#include "foundation/windows/AgeRangeValidator.h"
#include "foundation/windows/AgeValidator.h"
#include "foundation/windows/AmountValidator.h"
#include "foundation/windows/DateValidator.h"
#include "foundation/windows/DistanceValidator.h"
#include "foundation/windows/KindValidator.h"
#include "foundation/windows/NameValidator.h"
#include "foundation/windows/TimeValidator.h"

#include <QDate>
#include <QLineEdit>

namespace {

template <typename T>
const T *as(const QLineEdit &box)
{
    // Null when the box has no validator or one of another class.
    return dynamic_cast<const T *>(box.validator());
}

QString pick(const QStringList &texts, std::mt19937 &random)
{
    return texts.at(std::uniform_int_distribution<qsizetype>(0, texts.size() - 1)(random));
}

} // namespace

BoxKind WalkValues::kindOf(const QLineEdit &box)
{
    // The first match wins, in this order. Date and Name are told by their validators' own static
    // helpers rather than by a cast.
    if (as<TimeValidator>(box))
        return BoxKind::Time;
    if (as<DistanceValidator>(box))
        return BoxKind::Distance;
    if (as<AgeRangeValidator>(box))
        return BoxKind::AgeRange;
    if (as<AgeValidator>(box))
        return BoxKind::Age;
    if (as<AmountValidator>(box))
        return BoxKind::Amount;
    if (DateValidator::kindOf(box))
        return BoxKind::Date;
    if (NameValidator::of(box))
        return BoxKind::Name;
    return BoxKind::Text;
}

QStringList WalkValues::good(BoxKind kind)
{
    switch (kind) {
    case BoxKind::Time: return {"31.20", "59.99", "1:05.32", "2:10.07", "0.01"};
    case BoxKind::Distance: return {"50", "100", "200", "25", "1650"};
    case BoxKind::Age: return {"12", "8", "0", "99"};
    case BoxKind::AgeRange: return {"9-10", "13-14", "8&U", "15&O"};
    case BoxKind::Amount: return {"12.50", "1,250.00", "0.00", "999999.99", "-0.01"};
    case BoxKind::Date:
        // Today's date is added each time the table is built, in the same month-day-year form as
        // the others.
        return {"04-09-2005", "01-15-2010", "01-01-1900", QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy"))};
    case BoxKind::Name: return {"O'Neil", QStringLiteral("Łódź"), QStringLiteral("山田"), "X", "Featherstonehaugh-Cholmondeley"};
    case BoxKind::Text: return {"O'Neil", "\"", ";--", "%_\\", QStringLiteral("Łódź"), QStringLiteral("山田"), QStringLiteral("Ava 😀")};
    }
    return {};
}

QStringList WalkValues::impossible(BoxKind kind)
{
    switch (kind) {
    case BoxKind::Time:
        return {"1:60", "100:00.00", "1:00:00", "59,99", "abc", "-5", "NaN", "75.5", "0.001", "59:59.99"};
    case BoxKind::Distance: return {"100 m", "-5", "0", "70000", "12abc", "1e3", " 35.555 "};
    case BoxKind::Age: return {"-5", "130", "12abc", "Senior"};
    case BoxKind::AgeRange: return {"12abc-14x", "9-70000", "-5-10", "abc-14", "70000&U"};
    case BoxKind::Amount: return {"1,25", "12,50", "1e3", "$5", "1000000", "abc"};
    case BoxKind::Date: return {"02-30-2008", "1-1-0001", "1-1-1899", "12-31-9999", "abc"};
    case BoxKind::Name: return {"   ", ""};
    // Text boxes have no impossible values, so draw() falls through to the odd texts for them.
    case BoxKind::Text: return {};
    }
    return {};
}

QStringList WalkValues::odd(BoxKind kind)
{
    switch (kind) {
    case BoxKind::Time: return {"0:59.999", "35.555", "1:05.325", "", ".5"};
    case BoxKind::Distance: return {"7", "075"};
    case BoxKind::Age: return {"012"};
    case BoxKind::AgeRange: return {"Senior", "14-9"};
    case BoxKind::Amount: return {" 35.555 ", "0.005", "-0"};
    case BoxKind::Date: return {"4-9-2005", "04/09/2005"};
    case BoxKind::Name: return {" Blue Team ", QString(300, u'x')};
    case BoxKind::Text: return {"", QString(300, u'x'), "  padded  "};
    }
    return {};
}

const QStringList &WalkValues::brokenTexts()
{
    static const QStringList texts{"Blue\tTeam", "Blue\nTeam", "31.20\t", "12\r\n"};
    return texts;
}

QString WalkValues::draw(BoxKind kind, std::mt19937 &random)
{
    // The roll splits 0 to 99 as follows: under 45 good (45 in 100), then impossible up to 64, odd
    // up to 74, broken up to 84, and another kind from 85. For a Text box a roll of 50 finds the
    // impossible table empty and takes an odd text instead.
    const int roll = std::uniform_int_distribution<int>(0, 99)(random);
    if (roll < 45)
        return pick(good(kind), random);
    if (roll < 65 && !impossible(kind).isEmpty())
        return pick(impossible(kind), random);
    if (roll < 75)
        return pick(odd(kind), random);
    if (roll < 85)
        return pick(brokenTexts(), random);
    // A value of another kind.
    const auto other = BoxKind(std::uniform_int_distribution<int>(0, int(BoxKind::Text))(random));
    return pick(good(other), random);
}

bool WalkValues::holdsGoodValue(const QLineEdit &box)
{
    const auto *kind = as<KindValidator>(box);
    if (!kind)
        return false;
    // validate() takes its arguments by non-const reference, hence the local copies.
    QString text = box.text();
    int at = 0;
    return kind->validate(text, at) == QValidator::Acceptable;
}
