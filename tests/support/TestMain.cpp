/*
 * Builds one sandbox for the whole run before Google Test starts: the XDG variables, home and
 * program folders all point into a temporary folder that is removed when runAllTests returns.
 */
#include "support/TestMain.h"

#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Tests that need folders of their own set them with TestFolders.
int runAllTests(int argc, char **argv)
{
    QCoreApplication::setApplicationName("Corvalin Pro");
    QTemporaryDir sandbox;
    qputenv("XDG_CONFIG_HOME", (sandbox.path() + "/xdg-config").toUtf8());
    qputenv("XDG_RUNTIME_DIR", (sandbox.path() + "/xdg-runtime").toUtf8());
    qputenv("XDG_DATA_HOME", (sandbox.path() + "/xdg-data").toUtf8());
    QDir(sandbox.path()).mkpath("xdg-runtime");
    // Qt expects the runtime folder to be owner-only.
    QFile::setPermissions(sandbox.path() + "/xdg-runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    Folders::setHomeFolder(sandbox.path() + "/home");
    QDir(sandbox.path()).mkpath("program");
    Folders::setProgramFolder(sandbox.path() + "/program");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
