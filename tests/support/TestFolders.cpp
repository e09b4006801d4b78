/*
 * Points the program's folders into a QTemporaryDir for a test's lifetime and puts the earlier
 * ones back on destruction; the free functions write, read and reset test files there.
 */
#include "support/TestFolders.h"

#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString templateUnder(const QString &folder)
{
    // The parent must exist before QTemporaryDir can create its folder, whose XXXXXX becomes
    // random characters.
    QDir().mkpath(folder);
    return folder + QStringLiteral("/XXXXXX");
}

} // namespace

TestFolders::TestFolders()
    : m_previous{Folders::shippedFolder(), Folders::configFolder(), Folders::homeFolder(), Folders::dataFolder()}
{
    pointFolders();
}

// m_previous is declared before m_root, so the old folders are read before anything changes.
TestFolders::TestFolders(const QString &under)
    : m_previous{Folders::shippedFolder(), Folders::configFolder(), Folders::homeFolder(), Folders::dataFolder()},
      m_root(templateUnder(under))
{
    pointFolders();
}

void TestFolders::pointFolders()
{
    for (const char *sub : {"program", "config", "home", "scratch"})
        QDir(m_root.path()).mkpath(sub);
    Folders::setProgramFolder(program());
    Folders::setConfigFolder(config());
    Folders::setHomeFolder(home());
    Folders::setDataFolder(data());
}

TestFolders::~TestFolders()
{
    // Indexes 0 to 3 follow the constructor's order; m_root is destroyed after this body, so its
    // folders go away only once nothing points at them.
    Folders::setProgramFolder(m_previous[0]);
    Folders::setConfigFolder(m_previous[1]);
    Folders::setHomeFolder(m_previous[2]);
    Folders::setDataFolder(m_previous[3]);
}

QString TestFolders::program() const { return m_root.path() + "/program"; }
QString TestFolders::config() const { return m_root.path() + "/config"; }
QString TestFolders::home() const { return m_root.path() + "/home"; }
QString TestFolders::data() const { return m_root.path() + "/data"; }
QString TestFolders::scratch() const { return m_root.path() + "/scratch"; }
QString TestFolders::path(const QString &name) const { return scratch() + "/" + name; }

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // If the file cannot be opened, nothing is written and nothing is reported.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(content);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // A missing or unreadable file reads as empty, like an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void restoreFolder(const QString &folder, const std::map<QString, QByteArray> &files)
{
    const QDir dir(folder);
    // Only files are removed; subfolders stay.
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        QFile::remove(dir.filePath(name));
    for (const auto &[name, bytes] : files)
        writeFile(dir.filePath(name), bytes);
}
