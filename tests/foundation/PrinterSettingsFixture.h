#pragma once

#include "foundation/Setupdata.h"
#include "platform/printer/PrintFont.h"
#include "platform/printer/RecordingPrintBackend.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"

#include <QDir>

#include <gtest/gtest.h>

inline PrintFont font(const char *name, double size, bool bold = false, bool italic = false)
{
    return {QString::fromLatin1(name), size, bold, italic};
}

// A recording printer of that name.
inline RecordingPrintBackend::Options recorder(const char *name)
{
    RecordingPrintBackend::Options options;
    options.name = QString::fromLatin1(name);
    return options;
}

// Folders of their own, Ledra6.ini naming a database in the data folder,
// and the scripted interaction service.
class PrinterSettingsFixture : public ::testing::Test
{
protected:
    PrinterSettingsFixture() : ui(ScriptedUi::install())
    {
        QDir().mkpath(dataFolder());
        writeFile(folders.program() + "/Ledra6.ini",
                  "[Directory]\r\nDatabase=" + dataFolder().toUtf8() + "Corvalin.mdb\r\n");
    }

    QString dataFolder() const { return folders.home() + "/club/"; }
    QString valin6() const { return dataFolder() + "Valin6.ini"; }
    void settings(const QByteArray &lines) { writeFile(valin6(), lines); }
    QString stored(const QString &section, const QString &key) const
    {
        return Setupdata().getProfile(section, key, "(missing)");
    }

    TestFolders folders;
    ScriptedUi &ui;
};
