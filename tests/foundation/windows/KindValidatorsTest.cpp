/*
 * For each input kind (time, distance, age, age range, amount and price), a QLineEdit gets that
 * kind's validator. Each text in the kind's table is typed into it key by key. The box must hold
 * every character typed, and report acceptable input exactly when the kind's static reader returns
 * a value. After each text, Return is pressed, and returnPressed and editingFinished must each
 * fire once. Acceptance is therefore decided by the same reader the rest of the program uses,
 * while the validator keeps every keystroke.
 */
#include "foundation/AgeRangeText.h"
#include "foundation/AgeText.h"
#include "foundation/Numbers.h"
#include "foundation/stroke.h"
#include "foundation/times.h"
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

// Every text of the tryouts' values table, typed key by key into a box of its
// kind: the box shows every keystroke as typed, and its text is acceptable
// exactly when the kind's reader takes it (the command refuses the rest in
// words). A validator that dropped keys showed "1:053" for "1:05:32".
TEST(KindValidators, EveryKeystrokeStandsAndOnlyWhatTheReaderTakesIsAcceptable)
{
    // make builds the validator with the given parent. takes is the reader whose answer the box
    // must agree with. texts mixes values the reader takes with values it refuses.
    struct Kind {
        const char *name;
        std::function<QValidator *(QObject *)> make;
        std::function<bool(const QString &)> takes;
        QStringList texts;
    };
    // The amount and price kinds share AmountValidator and differ only in the AmountSign passed to
    // both the validator and the reader.
    const Kind kinds[] = {
        {"time", [](QObject *o) { return new TimeValidator(o); },
         [](const QString &t) { return times::textValue(t).has_value(); },
         {"59.99", "1:05.32", "1:60", "0:59.999", "35.555", "1:05.325", "100:00.00", "1:00:00", "1:05:32", "59,99",
          "abc", "-5", ".5", "NaN", "NT", "Scratch"}},
        {"distance", [](QObject *o) { return new DistanceValidator(o); },
         [](const QString &t) { return stroke::distanceValue(t).has_value(); },
         {"50", "75", "100 m", "-5", "0", "7", "70000", "12abc", "1e3", " 35.555 "}},
        {"age", [](QObject *o) { return new AgeValidator(o); },
         [](const QString &t) { return AgeText::value(t).has_value(); },
         {"12", "-5", "130", "12abc", "70000", " 120 "}},
        {"age range", [](QObject *o) { return new AgeRangeValidator(o); },
         [](const QString &t) { return AgeRangeText::value(t).has_value(); },
         {"11-12", "12", "-5", "130", "12abc-14x", "9-70000", "-5-10", "abc-14", "70000&U", "Senior", "15/O"}},
        {"amount", [](QObject *o) { return new AmountValidator(o, Numbers::AmountSign::Either); },
         [](const QString &t) { return Numbers::amountValue(t, Numbers::AmountSign::Either).has_value(); },
         {"1,250.00", "1,25", "12,50", "1e3", "$5", " 35.555 ", "0.005", "-0", "-0.01", "999999.99", "1000000", "abc"}},
        {"price", [](QObject *o) { return new AmountValidator(o, Numbers::AmountSign::NotBelowZero); },
         [](const QString &t) { return Numbers::amountValue(t, Numbers::AmountSign::NotBelowZero).has_value(); },
         {"12.50", "-1", "-$12.50"}},
    };
    for (const Kind &kind : kinds) {
        QLineEdit box;
        // The validator is parented to the box, so it is deleted along with the box.
        box.setValidator(kind.make(&box));
        int returns = 0, finished = 0;
        QObject::connect(&box, &QLineEdit::returnPressed, [&returns] { ++returns; });
        QObject::connect(&box, &QLineEdit::editingFinished, [&finished] { ++finished; });
        for (const QString &text : kind.texts) {
            // Clearing the box lets each text be typed from empty, not appended to the one before.
            box.clear();
            QTest::keyClicks(&box, text);
            settle();
            EXPECT_EQ(box.text(), text) << kind.name;
            EXPECT_EQ(box.hasAcceptableInput(), kind.takes(text)) << kind.name << " \"" << text.toStdString() << "\"";
            // Return answers on every text, so its hook can refuse one in words.
            returns = finished = 0;
            // Both counters were reset just above, so each must read exactly 1 for this text,
            // whether the reader takes it or not.
            QTest::keyClick(&box, Qt::Key_Return);
            settle();
            EXPECT_EQ(returns, 1) << kind.name << " \"" << text.toStdString() << "\"";
            EXPECT_EQ(finished, 1) << kind.name << " \"" << text.toStdString() << "\"";
        }
        // Each table must start with a value the reader takes, so the acceptable case is exercised
        // for every kind.
        EXPECT_TRUE(kind.takes(kind.texts.front())) << kind.name << ": the table starts with a value";
    }
}
