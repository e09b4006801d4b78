#pragma once

#include "interchange/SdifRecord.h"

#include <QString>

// Test records written column by column, as a file's maker lays them out:
// the program itself writes fixed columns through FixedText::fit alone.
class SdifTestColumns
{
public:
    // The text left-justified into the columns, cut to their width.
    static void text(SdifRecord &record, int first, int last, const QString &text)
    {
        const int width = last - first + 1;
        put(record, first, width, text.left(width).leftJustified(width, u' '));
    }
    // A number right-justified into the columns.
    static void number(SdifRecord &record, int first, int last, qint64 value)
    {
        const int width = last - first + 1;
        put(record, first, width, QString::number(value).right(width).rightJustified(width, u' '));
    }

private:
    static void put(SdifRecord &record, int first, int width, const QString &columns)
    {
        QString line = record.text();
        record = SdifRecord(line.replace(first - 1, width, columns));
    }
};
