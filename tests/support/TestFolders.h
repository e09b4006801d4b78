#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <map>

// Points the program, configuration, home and user data folders at fresh
// temporary folders for as long as it lives.
class TestFolders
{
public:
    TestFolders();
    // The folders made in a folder of the test's choosing (made if need be),
    // not the system's temporary one.
    explicit TestFolders(const QString &under);
    ~TestFolders();

    QString program() const;
    QString config() const;
    QString home() const;
    // The user's data folder, where a read-only program folder's files go.
    QString data() const;
    // A scratch folder for the test's own files.
    QString scratch() const;
    // A path in the scratch folder.
    QString path(const QString &name) const;

private:
    void pointFolders();

    QString m_previous[4];
    QTemporaryDir m_root;
};

// Writes a text file (creating its folder), bytes as given.
void writeFile(const QString &path, const QByteArray &content);
QByteArray readFile(const QString &path);
// Empties the folder of every file, hidden ones too, and writes the files
// (by name) into it: the folder as a test left it before a step it repeats.
void restoreFolder(const QString &folder, const std::map<QString, QByteArray> &files);
