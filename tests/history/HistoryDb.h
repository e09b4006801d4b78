#pragma once
#include "support/ClubLayouts.h"
#include "support/PlainConnection.h"

#include <QDate>

#include <memory>

// A club database with swimmers, meets, strokes and swims, related as a new
// database relates them, and small helpers to fill it.
class HistoryDb : public ClubDbTest
{
protected:
    void SetUp() override;

    qint32 addKid(const QString &first, const QString &last, const QString &sex = "F",
                  const QDate &birthday = QDate(2000, 6, 15), bool active = true);
    qint32 addMeet(const QString &name, const QDate &date, qint16 course = 1);
    qint32 addSwim(qint32 kid, qint32 meet, qint32 strokeKey, qint16 distance, float time, qint32 course = 1,
                   qint32 splitOf = 0);
    qint64 count(const QString &table);
    // From now on the helpers above write as an earlier release did, into
    // tables that held no kind: a time of 60 seconds or more, a name with
    // blanks at its ends (another program's connection, no CHECK held).
    void writeAsEarlierRelease();
    // Squads 7 "Gold" and 8 "Silver", each of swimmers Gold0, Gold1 ... born
    // 1-1-2012, every one with a 50 free in one yards meet.
    void addGoldAndSilver(int swimmersEach);

private:
    void write(const QString &sql, const QVariantList &values);

    std::unique_ptr<PlainConnection> m_earlierRelease;
};
