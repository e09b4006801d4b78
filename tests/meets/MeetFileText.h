#pragma once

#include "foundation/Profile.h"
#include "meets/Meet.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>

// Lines as a meet file holds them: each ends in CR LF.
inline QByteArray crlfLines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

// A file kept under tests/fixtures/meets.
inline QString meetFixture(const QString &name)
{
    return qEnvironmentVariable("CORVALIN_TEST_SOURCE_DIR") + QStringLiteral("/tests/fixtures/meets/") + name;
}

// One key of an INI-form file and the value it should hold; "<absent>" for
// a key that must not be there.
struct IniKey
{
    const char *section, *key, *value;
};

inline void expectKeys(const QString &path, std::initializer_list<IniKey> keys)
{
    Profile ini;
    ini.setFilename(path);
    for (const IniKey &k : keys)
        EXPECT_EQ(ini.getProfile(k.section, k.key, "<absent>"), k.value) << "[" << k.section << "] " << k.key;
}

// A meet read back holds the events written, each with the same ages and the
// same cuts in the courses from 1 to lastCourse.
inline void expectSameAgesAndCuts(const Meet &back, const Meet &written, qint16 lastCourse)
{
    ASSERT_EQ(back.eventCount(), written.eventCount());
    for (qint16 n = 1; n <= written.eventCount(); ++n) {
        EXPECT_EQ(back.getEvent(n)->minage(), written.getEvent(n)->minage()) << n;
        EXPECT_EQ(back.getEvent(n)->maxage(), written.getEvent(n)->maxage()) << n;
        for (qint16 courseKey = 1; courseKey <= lastCourse; ++courseKey) {
            EXPECT_EQ(back.getEvent(n)->getSlowCut(courseKey), written.getEvent(n)->getSlowCut(courseKey)) << n;
            EXPECT_EQ(back.getEvent(n)->getFastCut(courseKey), written.getEvent(n)->getFastCut(courseKey)) << n;
        }
    }
}
