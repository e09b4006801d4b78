#pragma once

#include "foundation/Profile.h"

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
