#pragma once

#include "shell/windows/Ledra6.h"
#include "shell/windows/Ledra6Menus.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"

#include <QString>

#include <gtest/gtest.h>

#include <QMetaEnum>

#include <memory>
#include <ostream>

// A command's id by its name in a test's message.
inline std::ostream &operator<<(std::ostream &out, Ledra6Menus::Command id)
{
    return out << QMetaEnum::fromType<Ledra6Menus::Command>().valueToKey(int(id));
}

// Program, configuration and home folders of their own, a scripted user,
// and a main window that a test starts when it has set the scene.
class Ledra6Test : public ::testing::Test
{
protected:
    Ledra6Test();

    QString dataFolder() const { return folders.path("club"); }
    QString dbPath() const { return dataFolder() + "/Corvalin.mdb"; }
    // Records the database path as the start-up database.
    void recordDatabase(const QString &path) const;
    // A new club database at dbPath() with these families (last name, first
    // names, active) and relay results of these age pairs.
    void makeClub(const QList<std::tuple<QString, QString, QString, bool>> &families,
                  const QList<std::pair<int, int>> &relayAges = {}) const;
    // The same club database at another path.
    void makeClubAt(const QString &path, const QList<std::tuple<QString, QString, QString, bool>> &families,
                    const QList<std::pair<int, int>> &relayAges = {}) const;
    // A meet file of n events, recorded as the current meet.
    QString recordMeet(int events, const QString &name) const;
    Ledra6 &start();

    TestFolders folders;
    ScriptedUi &ui;
    std::unique_ptr<Ledra6> window;
};
