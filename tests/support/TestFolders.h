#pragma once

#include <QString>
#include <QTemporaryDir>

// Points the program, configuration and home folders at fresh temporary
// folders for as long as it lives.
class TestFolders
{
public:
    TestFolders();
    ~TestFolders();

    QString program() const;
    QString config() const;
    QString home() const;
    // A scratch folder for the test's own files.
    QString scratch() const;
    // A path in the scratch folder.
    QString path(const QString &name) const;

private:
    QString m_previous[3];
    QTemporaryDir m_root;
};

// Writes a text file (creating its folder), bytes as given.
void writeFile(const QString &path, const QByteArray &content);
QByteArray readFile(const QString &path);
