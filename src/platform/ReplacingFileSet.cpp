#include "platform/ReplacingFileSet.h"

#include "platform/ReplacingFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <optional>
#include <tuple>

#include <sys/stat.h>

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

// A file directly in the folder: the one place a save of the folder may
// write, rename or set aside, whoever wrote the name.
bool standsIn(const QString &folder, const QString &path)
{
    const QFileInfo file(QDir::cleanPath(QDir(folder).absoluteFilePath(path)));
    return !file.fileName().isEmpty() && resolvedFolder(file.absolutePath()) == resolvedFolder(folder);
}

constexpr QLatin1StringView AsideMarker(".replaced");

// The rename of a file set aside onto its aside name (asideName).
bool asideOf(const QString &file, const QString &aside)
{
    const QString prefix = QFileInfo(file).fileName() + AsideMarker;
    const QString name = QFileInfo(aside).fileName();
    if (!name.startsWith(prefix))
        return false;
    const QStringView number = QStringView(name).mid(prefix.size());
    return std::all_of(number.begin(), number.end(), [](QChar c) { return c.isDigit(); });
}

quint64 inodeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? quint64(info.st_ino) : 0;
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
    for (const Listed &file : m_files)
        if (!file.kept)
            QFile::remove(file.temporary);
}

bool ReplacingFileSet::refused(const QString &target, QString *error) const
{
    const auto refuse = [error](const QString &reason) {
        if (error)
            *error = reason;
        return true;
    };
    if (!m_collecting)
        return refuse(QStringLiteral("the save of %1 was ended already").arg(target));
    // The journal names files of its own folder only.
    if (!standsIn(m_folder, target))
        return refuse(QStringLiteral("%1 is not in the folder %2 saved together").arg(target, m_folder));
    const bool twice = std::any_of(m_files.begin(), m_files.end(), [&](const Listed &file) { return file.target == target; })
                       || std::any_of(m_over.begin(), m_over.end(), [&](const auto &file) { return file.first == target; });
    // Its second writing would not have read the first.
    if (twice)
        return refuse(QStringLiteral("the file is written twice in one save (%1)").arg(target));
    return false;
}

bool ReplacingFileSet::add(const QString &temporary, const QString &target, QString *error)
{
    if (refused(target, error))
        return false;
    if (!ReplacingFile::isTemporaryOf(temporary, target)) {
        if (error)
            *error = QStringLiteral("%1 is no temporary file of %2").arg(temporary, target);
        return false;
    }
    m_files.push_back(Listed{temporary, target, inodeOf(temporary)});
    return true;
}

QString ReplacingFileSet::asideName(const QString &path)
{
    QString aside = path + AsideMarker;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + AsideMarker + QString::number(n);
    return aside;
}

bool ReplacingFileSet::setAside(const QString &path, QString *error)
{
    const QString aside = asideName(path);
    if (refused(path, error) || refused(aside, error))
        return false;
    m_files.push_back(Listed{path, aside, inodeOf(path), true});
    return true;
}

bool ReplacingFileSet::addOver(const QString &target, const QByteArray &bytes, QString *error)
{
    if (refused(target, error))
        return false;
    m_over.emplace_back(target, bytes);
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
    // Files written over where they stand cannot be put in place together:
    // a kill between two of them would leave them disagreeing.
    const size_t count = m_files.size() + m_over.size();
    if (!m_over.empty() && count > 1)
        return fail(QStringLiteral("the folder %1 takes no new file (its files may be written, but no file may be added "
                                   "there), so the %2 files of this save cannot be replaced together")
                        .arg(QDir::toNativeSeparators(m_folder))
                        .arg(count));
    if (!m_files.empty()) {
        // Another save's renames still to be made: written over, they would
        // be lost, and its files left half old, half new.
        if (QFileInfo::exists(journalOf(m_folder)))
            return fail(QStringLiteral("an earlier save of files in %1 is not finished yet (%2), so this one was not "
                                       "made")
                            .arg(QDir::toNativeSeparators(m_folder), journalName()));
        if (!writeJournal())
            return false;
        m_listed = true;
        // The set's own journal: every line one it listed.
        const auto listed = [this](const QString &landing, const QString &) {
            return std::any_of(m_files.begin(), m_files.end(), [&](const Listed &file) { return file.temporary == landing; });
        };
        QString error;
        if (!finish(m_folder, listed, &error))
            return fail(error);
        m_done = true;
    }
    // The one file of a folder that takes no new file.
    for (const auto &[target, bytes] : m_over) {
        QString error;
        if (!ReplacingFile::writeOver(target, bytes, &error))
            return fail(QStringLiteral("%1 (%2)").arg(error, target));
    }
    return true;
}

bool ReplacingFileSet::writeJournal()
{
    const QDir folder(m_folder);
    QByteArray text;
    for (const Listed &file : m_files)
        text += listedName(folder, file.temporary) + ' ' + listedName(folder, file.target) + ' ' + QByteArray::number(file.inode) + '\n';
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

// The journal's lines: temporary, target and the temporary's inode (a
// journal of an older writer has no inode). Nothing when a line is damaged
// or names a file outside the folder (outside gets that name): a journal
// comes with a folder sent from anywhere, and finishing it may touch the
// folder's own files only, as writing it may.
static std::optional<std::vector<std::tuple<QString, QString, quint64>>> journalLines(const QString &folder, const QByteArray &text,
                                                                                      QString *outside = nullptr)
{
    std::vector<std::tuple<QString, QString, quint64>> lines;
    const QDir dir(folder);
    for (const QByteArray &line : text.split('\n')) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> names = line.split(' ');
        if (names.size() != 2 && names.size() != 3)
            return std::nullopt;
        for (const QByteArray &name : names.first(2)) {
            if (!standsIn(folder, QUrl::fromPercentEncoding(name))) {
                if (outside)
                    *outside = QUrl::fromPercentEncoding(name);
                return std::nullopt;
            }
        }
        lines.emplace_back(pathOf(dir, names[0]), pathOf(dir, names[1]), names.size() == 3 ? names[2].toULongLong() : 0);
    }
    return lines;
}

// The first line that is no rename a set writes (a file's own temporary
// onto it, a file onto its aside name) of files owns takes, in the user's
// words; empty when there is none.
static QString foreignLine(const std::vector<std::tuple<QString, QString, quint64>> &lines, const ReplacingFileSet::Owns &owns)
{
    for (const auto &[landing, target, inode] : lines) {
        // A file renamed already, before the save was stopped, is no more
        // to be read.
        const bool left = QFileInfo::exists(landing);
        const bool written = ReplacingFile::isTemporaryOf(landing, target) && (!left || owns(landing, target));
        const bool setAside = asideOf(landing, target) && (!left || owns(landing, landing));
        if (!written && !setAside)
            return QStringLiteral("%1 onto %2").arg(QFileInfo(landing).fileName(), QFileInfo(target).fileName());
    }
    return {};
}

std::vector<std::pair<QString, QString>> ReplacingFileSet::listedRenames(const QString &folder)
{
    QFile journal(journalOf(folder));
    if (journal.size() > LargestJournal || !journal.open(QIODevice::ReadOnly))
        return {};
    std::vector<std::pair<QString, QString>> renames;
    if (const auto lines = journalLines(folder, journal.readAll())) {
        for (const auto &[temporary, target, inode] : *lines)
            renames.emplace_back(temporary, target);
    }
    return renames;
}

QStringList ReplacingFileSet::listedTemporaries(const QString &folder)
{
    QStringList temporaries;
    for (const auto &[temporary, target] : listedRenames(folder))
        temporaries << temporary;
    return temporaries;
}

bool ReplacingFileSet::finish(const QString &folder, const Owns &owns, QString *error)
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
    QString outside;
    const auto lines = journalLines(folder, journal.readAll(), &outside);
    journal.close();
    if (!outside.isEmpty())
        return failed(QStringLiteral("the list of files to put in place names %1, a file outside its folder, so nothing "
                                     "of it was done")
                          .arg(outside));
    if (!lines)
        return failed(QStringLiteral("the list of files to put in place is damaged"));
    if (const QString foreign = foreignLine(*lines, owns); !foreign.isEmpty())
        return failed(QStringLiteral("the list of files to put in place puts %1, which is no rename a save of the "
                                     "folder writes, so nothing of it was done")
                          .arg(foreign));
    QStringList lost;
    for (const auto &[temporary, target, inode] : *lines) {
        if (!QFileInfo::exists(temporary)) {
            // Renamed already, before the save was stopped, when the file
            // is the one written; else the new file was lost and the old
            // one stands, which is said.
            if (inode != 0 && inodeOf(target) != inode)
                lost << target;
            continue;
        }
        QString why;
        if (!ReplacingFile::putInPlace(temporary, target, &why))
            return failed(why);
    }
    if (!QFile::remove(path))
        return failed(QStringLiteral("the list of files put in place could not be removed"));
    if (!lost.isEmpty())
        return failed(QStringLiteral("the new %1 was lost before it took its place; the file as it was stands").arg(lost.join(QStringLiteral(", "))));
    return true;
}
