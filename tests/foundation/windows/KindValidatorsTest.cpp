#include "foundation/windows/AgeRangeValidator.h"
#include "foundation/windows/AgeValidator.h"
#include "foundation/windows/AmountValidator.h"
#include "foundation/windows/DistanceValidator.h"
#include "foundation/windows/TimeValidator.h"
#include "support/windows/Settle.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using State = QValidator::State;

State stateOf(const QValidator &validator, const char *text)
{
    QString input = QString::fromUtf8(text);
    int position = int(input.size());
    return validator.validate(input, position);
}

} // namespace

// Each kind's box: what its reader takes is acceptable, a text on the way to
// one may stand while typed, and anything else is no key the box takes.
TEST(KindValidators, EachBoxTakesWhatItsReaderTakesAndTheWayThere)
{
    QObject owner;
    const TimeValidator time(&owner);
    const DistanceValidator distance(&owner);
    const AgeValidator age(&owner);
    const AgeRangeValidator ageRange(&owner);
    const AmountValidator amount(&owner, Numbers::AmountSign::Either);
    const AmountValidator price(&owner, Numbers::AmountSign::NotBelowZero);
    struct Case { const QValidator *validator; const char *kind; const char *text; State state; };
    const Case cases[] = {
        {&time, "time", "1:05.32", State::Acceptable},   {&time, "time", " 32.10 ", State::Acceptable},
        {&time, "time", "NT", State::Acceptable},        {&time, "time", "SCR", State::Acceptable},
        {&time, "time", "1:", State::Intermediate},      {&time, "time", "1:05.", State::Acceptable},
        {&time, "time", "", State::Acceptable},          {&time, "time", "Scra", State::Intermediate},
        {&time, "time", "59,99", State::Invalid},        {&time, "time", "1e3", State::Invalid},
        {&time, "time", "-1", State::Invalid},           {&time, "time", "1:00:00", State::Invalid},
        {&time, "time", "30.5x", State::Invalid},        {&time, "time", "abc", State::Invalid},
        {&time, "time", "105.32", State::Acceptable},    {&time, "time", "5999", State::Intermediate},

        {&distance, "distance", "100", State::Acceptable}, {&distance, "distance", " 32767 ", State::Acceptable},
        {&distance, "distance", "", State::Intermediate},  {&distance, "distance", "0", State::Intermediate},
        {&distance, "distance", "32768", State::Intermediate}, // one more key is no fix: refused on use
        {&distance, "distance", "70000", State::Invalid},  {&distance, "distance", "-5", State::Invalid},
        {&distance, "distance", "12abc", State::Invalid},  {&distance, "distance", "35.555", State::Invalid},
        {&distance, "distance", "1e3", State::Invalid},    {&distance, "distance", "100 m", State::Invalid},

        {&age, "age", "0", State::Acceptable},     {&age, "age", " 120 ", State::Acceptable},
        {&age, "age", "", State::Intermediate},    {&age, "age", "121", State::Invalid},
        {&age, "age", "-5", State::Invalid},       {&age, "age", "12abc", State::Invalid},
        {&age, "age", "16.5", State::Invalid},     {&age, "age", "70000", State::Invalid},

        {&ageRange, "age range", "11-12", State::Acceptable},    {&ageRange, "age range", "15/O", State::Acceptable},
        {&ageRange, "age range", "10&U", State::Acceptable},     {&ageRange, "age range", "senior", State::Acceptable},
        {&ageRange, "age range", " Junior Varsity ", State::Acceptable},
        {&ageRange, "age range", "12 & Under", State::Acceptable},
        {&ageRange, "age range", "11-", State::Intermediate},    {&ageRange, "age range", "15 & ov", State::Intermediate},
        {&ageRange, "age range", "Sen", State::Intermediate},    {&ageRange, "age range", "-5-10", State::Invalid},
        {&ageRange, "age range", "12abc-14", State::Invalid},    {&ageRange, "age range", "9-70000", State::Invalid},
        {&ageRange, "age range", "70000&U", State::Invalid},     {&ageRange, "age range", "abc-14", State::Invalid},
        {&ageRange, "age range", "abc", State::Invalid},

        {&amount, "amount", "1,250.00", State::Acceptable},  {&amount, "amount", "-12.50", State::Acceptable},
        {&amount, "amount", "-", State::Intermediate},       {&amount, "amount", "12,50", State::Intermediate},
        {&amount, "amount", "12.5x", State::Invalid},        {&amount, "amount", "1e3", State::Invalid},
        {&amount, "amount", "$5", State::Invalid},           {&amount, "amount", "9999999", State::Intermediate},
        {&price, "price", "12.50", State::Acceptable},       {&price, "price", "-1", State::Invalid},
    };
    for (const Case &c : cases)
        EXPECT_EQ(stateOf(*c.validator, c.text), c.state) << c.kind << " \"" << c.text << "\"";
}

// Typed key by key, a box keeps what leads to a value of its kind.
TEST(KindValidators, KeysThatLeadToNoValueAreNotTaken)
{
    QLineEdit box;
    struct Case { std::function<QValidator *(QObject *)> make; const char *typed; const char *held; };
    const Case cases[] = {
        {[](QObject *o) { return new TimeValidator(o); }, "1:05.32x", "1:05.32"},
        {[](QObject *o) { return new TimeValidator(o); }, "59,99", "5999"},
        {[](QObject *o) { return new DistanceValidator(o); }, "1e3", "13"},
        {[](QObject *o) { return new AgeValidator(o); }, "-5 years", "5 "},
        {[](QObject *o) { return new AgeRangeValidator(o); }, "9-70000", "9-70"},
        {[](QObject *o) { return new AmountValidator(o, Numbers::AmountSign::NotBelowZero); }, "-$12.50", "12.50"},
    };
    for (const Case &c : cases) {
        box.clear();
        box.setValidator(c.make(&box));
        QTest::keyClicks(&box, c.typed);
        settle();
        EXPECT_EQ(box.text(), c.held) << c.typed;
    }
}
