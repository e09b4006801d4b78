#pragma once

#include <QString>
#include <QTemporaryDir>

#include <initializer_list>

// A temporary folder that the program takes for its program, user data,
// settings and home folders while a benchmark runs, with the sub-folders
// asked for. (Every benchmark program has folders of its own before main:
// support/BenchEnvironment.cpp.)
class BenchFolder
{
public:
    explicit BenchFolder(std::initializer_list<const char *> subfolders = {});

    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};
