#pragma once

#include "roster/PrintoutFixture.h"

#include "foundation/DateText.h"
#include "roster/Parents.h"

// A small club with a known ledger on the recording printer: the Smiths owe
// 25.50 on their account (two swimmers, a deposit, a team fee), the Jones
// family has nothing, the Browns are inactive and owe 8.
class StatementFixture : public PrintoutFixture
{
protected:
    StatementFixture();

    void bill(qint32 kidKey, int billType, const char *amount, const QDate &date, const QString &desc);
    // The families, standing on the one of that key.
    Parents &family(qint32 key);
    // Fee types 5 to 7 beside the four of a new database, each with a bill of
    // Anna's.
    void billSevenFeeTypes();
    // Texts of one printed line that run into each other (less than half an
    // "n" apart) or past the right margin, as "text: why".
    QStringList crowded() const;
    static QString shortDate(int month, int day) { return DateText::shortDate(QDate(2026, month, day)); }
    static QString today() { return DateText::format(QDate::currentDate(), "mm-dd-yyyy"); }

    qint32 smith = 0, anna = 0, bob = 0, jones = 0, brown = 0;
    Parents families;
};
