#include "platform/ReplacingFileSet.h"

#include "platform/ReplacingFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

// A journal lists a few file names: anything larger is not one.
constexpr qint64 LargestJournal = 1024 * 1024;

QString journalOf(const QString &folder)
{
    return QDir(folder).absoluteFilePath(ReplacingFileSet::journalName());
}

// Names relative to the folder, so a folder moved or copied whole keeps its
// journal's meaning; percent-encoded, so any name fits on its line.
QByteArray listedName(const QDir &folder, const QString &path)
{
    return QUrl::toPercentEncoding(folder.relativeFilePath(path));
}

QString pathOf(const QDir &folder, const QByteArray &name)
{
    return folder.absoluteFilePath(QUrl::fromPercentEncoding(name));
}

// The folder as the file system names it, links resolved.
QString resolvedFolder(const QString &folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir(folder).absolutePath() : canonical;
}

} // namespace

ReplacingFileSet::ReplacingFileSet(const QString &folder)
    : m_folder(QDir(folder).absolutePath())
{
}

ReplacingFileSet::~ReplacingFileSet()
{
    if (m_listed)
        return; // the journal stands: finish() puts the files in place
    for (const auto &file : m_files)
        QFile::remove(file.first);
}

bool ReplacingFileSet::add(const QString &temporary, const QString &target, QString *error)
{
    const auto refuse = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (!m_collecting)
        return refuse(QStringLiteral("the save of %1 was ended already").arg(target));
    // The journal names files of its own folder only.
    if (resolvedFolder(QFileInfo(target).absolutePath()) != resolvedFolder(m_folder))
        return refuse(QStringLiteral("%1 is not in the folder %2 saved together").arg(target, m_folder));
    for (const auto &file : m_files) {
        if (file.second == target) {
            // Its second writing would not have read the first.
            return refuse(QStringLiteral("the file is written twice in one save (%1)").arg(target));
        }
    }
    m_files.emplace_back(temporary, target);
    return true;
}

bool ReplacingFileSet::fail(const QString &reason)
{
    m_error = reason;
    return false;
}

bool ReplacingFileSet::commit()
{
    m_collecting = false;
    if (m_files.empty())
        return true;
    if (!writeJournal())
        return false;
    m_listed = true;
    QString error;
    if (!finish(m_folder, &error))
        return fail(error);
    m_done = true;
    return true;
}

bool ReplacingFileSet::writeJournal()
{
    const QDir folder(m_folder);
    QByteArray text;
    for (const auto &[temporary, target] : m_files)
        text += listedName(folder, temporary) + ' ' + listedName(folder, target) + '\n';
    ReplacingFile journal(journalOf(m_folder));
    if (!journal.open())
        return fail(journal.errorString());
    if (journal.device().write(text) != text.size()) {
        journal.cancel();
        return fail(journal.device().errorString());
    }
    if (!journal.keep())
        return fail(journal.errorString());
    if (!ReplacingFile::putInPlace(journal.temporaryName(), journal.target(), &m_error)) {
        QFile::remove(journal.temporaryName());
        return false;
    }
    return true;
}

bool ReplacingFileSet::finish(const QString &folder, QString *error)
{
    const QString path = journalOf(folder);
    if (!QFileInfo::exists(path))
        return true;
    const auto failed = [&](const QString &reason) {
        if (error)
            *error = QStringLiteral("%1 (%2)").arg(reason, path);
        return false;
    };
    QFile journal(path);
    if (!journal.open(QIODevice::ReadOnly))
        return failed(journal.errorString());
    if (journal.size() > LargestJournal)
        return failed(QStringLiteral("the list of files to put in place is damaged"));
    const QByteArray text = journal.readAll();
    journal.close();
    const QDir dir(folder);
    for (const QByteArray &line : text.split('\n')) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> names = line.split(' ');
        if (names.size() != 2)
            return failed(QStringLiteral("the list of files to put in place is damaged"));
        const QString temporary = pathOf(dir, names[0]);
        // Renamed already, before the save was stopped.
        if (!QFileInfo::exists(temporary))
            continue;
        QString why;
        if (!ReplacingFile::putInPlace(temporary, pathOf(dir, names[1]), &why))
            return failed(why);
    }
    if (!QFile::remove(path))
        return failed(QStringLiteral("the list of files put in place could not be removed"));
    return true;
}
