#pragma once

#include <QString>

#include <optional>

// One swim time in the packed form the database stores: whole minutes x 100
// plus the seconds with their hundredths (1:05.32 is 105.32). 10000 is NT
// (no time), 20000 DQ, 30000 SCR; 0 also counts as no time. Seconds are for
// arithmetic only: sum leg times with getSeconds, then turn the sum back with
// setSeconds or getMinutes.
class times
{
public:
    // Reads the divide limit from [Team] Min100 (default 4000).
    times();
    // With a given divide limit, for callers that make many objects.
    explicit times(float divideLimit);

    float NT() const { return 10000; }
    float SCRATCH() const { return 30000; }
    float DQ() const { return 20000; }

    // Takes a stored or carried value. A value above the divide limit that is
    // no code lacks its decimal point and is divided by 100. A value above NT
    // sets the caller's variable to NT (the stored time keeps the value).
    void setSingle(float &value);
    // Sets the time from seconds; above NT gives NT.
    void setSeconds(float seconds);
    float getSingle() const;
    // "1:05.32" from 1:00 to below 30:00, else the packed number ("32.10",
    // ".50", "3000.00"); "NT", "DQ", "SCR" for the codes and 0.
    QString getFormatted() const;
    // A packed time in whole hundredths, as every grid and file shows it:
    // 1:39.45498 is 1:39.45, 1:59.996 is 2:00.00. Every time read, typed or
    // stored goes through it. Codes, 0, and seconds of 60 or more stay as
    // given.
    static float inHundredths(float packed);
    // A swim's packed time: above 0, below NT, and the part below 100 (the
    // seconds) below 60; 99.5 and 75 are none.
    static bool isPackedTime(float packed);
    // isPackedTime as an SQL condition on a column: every query that reads
    // stored swims as times takes its rows through it, so a stored 99.8 is
    // no time there either, and never the lowest time of a day.
    static QString packedTimeSql(const QString &column);
    // The same, or NT and up (NT, DQ, SCR): a swim listed with its code.
    static QString swimOrCodeSql(const QString &column);
    // Anything stored below NT, 0 and a damaged time included: the swims as
    // stored, to be seen, edited or removed.
    static QString belowCodesSql(const QString &column);
    // What an entry time field can hold: 0, NT, DQ, SCR or a swim's packed
    // time.
    static bool isEntryTime(float packed);
    // The one reader of a swim time text, typed or read from a file; every
    // box and file reader takes its times through it. Blanks around the text
    // are ignored. It takes minutes and seconds ("1:05.32", "1:5"), or the
    // packed number ("105.32", "32.10", ".5"), whose seconds are below 60,
    // and gives it in hundredths rounded from the digits typed, half away
    // from zero ("1:05.325" is 1:05.33, "59.996" 1:00.00), which stay below
    // NT; "NT" and blank give 0 (no time), "DQ" DQ, "S" "SCR" and "Scratch" scratch. Nothing for any other text: a
    // sign, more than one colon or point, anything after the number ("59,99",
    // "1e3"), not a number, above 0 but under half a hundredth, or at or
    // beyond NT in hundredths ("100:00.00", "99:59.996"); textRefusal then
    // says why for the user.
    static std::optional<float> textValue(const QString &text);
    // The message for a text textValue refuses, naming it; empty when it
    // does not refuse it.
    static QString textRefusal(const QString &text);
    // Takes a typed time through textValue; true when it is a time. A
    // refused text stores NT.
    bool setText(const QString &text);
    // Seconds of a packed time; 0 for NT, DQ and SCR.
    float getSeconds(float time) const;
    // The packed time of a number of seconds; 0 from NT up.
    float getMinutes(float seconds) const;
    // The stored time scaled, as a packed time; the stored time is unchanged.
    // NT stays NT; DQ, SCR and 0 give 0.
    float multiply(float factor) const;
    // The stored time divided, as a packed time; NT or a divisor of 0 give
    // the stored time.
    float divide(float divisor) const;

private:
    float m_time = 0;
    qint16 m_error = 0;
    float m_divideLimit;
};
