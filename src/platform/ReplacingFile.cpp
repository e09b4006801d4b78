/*
 * Writes a file whole under a temporary name beside its target and renames it over the target in
 * one step, or, in a folder that takes no new file, keeps the bytes in memory and writes them over
 * the target at commit. open() chooses between the two and clears stale temporaries; callers write
 * through device(); commit() flushes, syncs, copies permissions and renames, or hands the result
 * to a ReplacingFileSet. A test hook can fail any step with a system error number. writeFrom runs
 * the whole cycle for write() and copy().
 */
#include "platform/ReplacingFile.h"

#include "platform/ReplacingFileSet.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace {

// The letters QTemporaryFile puts in place of its pattern's X's.
constexpr int TemporaryLetters = 6;

// A symbolic link is followed, so the rename replaces the file it points to and the link itself
// stays.
QString replacedTarget(const QString &path)
{
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
}

ReplacingFile::StepHook &stepHook()
{
    // One hook for the whole process; an empty hook injects nothing.
    static ReplacingFile::StepHook hook;
    return hook;
}

// The error a test injects before the step, 0 when none.
int injectedError(ReplacingFile::Step step, const QString &target)
{
    return stepHook() ? stepHook()(step, target) : 0;
}

// The folder's entry for the file reaches the disk.
void syncFolder(const QString &path)
{
    // Syncs the folder itself, so the entry a rename made survives a power cut; a folder that will
    // not open is skipped without an error.
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The temporary files of the folder untouched for that many seconds: those
// of the file named, or of any file when no name is given.
void clearTemporaries(const QString &folder, const QString &fileName, int seconds)
{
    const QString marker = ReplacingFile::temporaryMarker();
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-seconds);
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    // A journal's files still take their places at the next finish().
    QStringList listed;
    for (const QString &temporary : ReplacingFileSet::listedTemporaries(folder))
        listed << QFileInfo(temporary).absoluteFilePath();
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        // Where the marker would start, e.g. "Valin6.ini.corvalin-save-AbC123": 31 − 15 − 6 = 10,
        // so the name before it is "Valin6.ini"; at > 0 rules out a name that is only marker and
        // letters.
        const qsizetype at = name.size() - marker.size() - TemporaryLetters;
        const bool temporary = at > 0 && QStringView(name).mid(at, marker.size()) == marker;
        // Removed only when it is for the named file (or any file), no newer than the cutoff
        // (seconds 0 takes every one), and not waiting in a journal.
        if (temporary && (fileName.isEmpty() || QStringView(name).left(at) == fileName)
            && entry.lastModified().toUTC() <= before && !listed.contains(entry.absoluteFilePath()))
            QFile::remove(entry.absoluteFilePath());
    }
}

} // namespace

bool ReplacingFile::isTemporaryOf(const QString &temporary, const QString &target)
{
    const QString prefix = QFileInfo(target).fileName() + temporaryMarker();
    const QString name = QFileInfo(temporary).fileName();
    // Exactly six letters after the prefix, matching what QTemporaryFile puts in place of the
    // pattern's X's.
    return name.size() == prefix.size() + TemporaryLetters && name.startsWith(prefix);
}

QString ReplacingFile::unusedTemporaryName(const QString &target)
{
    // Draws six of these 62 characters at a time until the name is not taken.
    static const QLatin1StringView letters("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    for (;;) {
        QString name = target + temporaryMarker();
        for (int i = 0; i < TemporaryLetters; ++i)
            name += QChar(letters[QRandomGenerator::global()->bounded(int(letters.size()))]);
        if (!QFileInfo::exists(name))
            return name;
    }
}

// m_temporary's pattern is built from m_target, which relies on m_target being declared before
// m_temporary; QTemporaryFile replaces the X's when it opens.
ReplacingFile::ReplacingFile(const QString &path, ReplacingFileSet *set)
    : m_target(replacedTarget(path)), m_set(set), m_temporary(m_target + temporaryMarker() + QString(TemporaryLetters, u'X'))
{
}

void ReplacingFile::setStepHook(StepHook hook)
{
    stepHook() = std::move(hook);
}

bool ReplacingFile::makeFolder()
{
    if (const int error = injectedError(Step::MakeFolder, m_target)) {
        m_error = systemReason(error);
        return false;
    }
    std::error_code error;
    // Makes every missing folder above the file; failures come back through error rather than as
    // an exception.
    std::filesystem::create_directories(QFile::encodeName(QFileInfo(m_target).absolutePath()).toStdString(), error);
    if (error)
        m_error = QString::fromStdString(error.message());
    return !error;
}

// A folder the user may only write the files of: the file is written over
// where it is.
static bool writtenOverInPlace(const QString &target, bool newFile)
{
    const QFileInfo file(target);
    // Never for a new file: it needs an existing, writable regular file whose folder refuses new
    // entries.
    return !newFile && file.isFile() && file.isWritable() && !QFileInfo(file.absolutePath()).isWritable();
}

QIODevice &ReplacingFile::device()
{
    if (m_over)
        return m_overBuffer;
    return m_temporary;
}

QString ReplacingFile::deviceError() const
{
    // Memory takes every write; the temporary file may fail one.
    return m_over || m_temporary.error() == QFileDevice::NoError ? QString() : m_temporary.errorString();
}

bool ReplacingFile::open()
{
    if (m_newFile && !makeFolder())
        return false;
    if (writtenOverInPlace(m_target, m_newFile)) {
        m_over = true;
        // The bytes stay in m_overBytes until commit hands them to writeOver or the set.
        m_overBuffer.setBuffer(&m_overBytes);
        return m_overBuffer.open(QIODevice::WriteOnly);
    }
    // Stale temporaries of this file go before another one is made beside them.
    clearStale();
    if (const int error = injectedError(Step::Create, m_target)) {
        m_error = systemReason(error);
        return false;
    }
    if (!m_temporary.open()) {
        m_error = m_temporary.errorString();
        return false;
    }
    m_temporaryName = m_temporary.fileName();
    return true;
}

bool ReplacingFile::keep()
{
    if (m_over) {
        m_error = QStringLiteral("the folder %1 takes no new file").arg(QFileInfo(m_target).absolutePath());
        return false;
    }
    if (!m_temporary.isOpen()) {
        m_error = QStringLiteral("the file is not open");
        return false;
    }
    // A full disk shows at the latest here, when the data must reach it. Qt
    // names a failed write "Unknown error": the system's reason is errno's.
    errno = 0;
    if (!m_temporary.flush() || m_temporary.error() != QFileDevice::NoError) {
        const int code = errno;
        failed(code != 0 ? systemReason(code) : m_temporary.errorString());
        return false;
    }
    if (const int error = injectedError(Step::Sync, m_target)) {
        failed(systemReason(error));
        return false;
    }
    if (::fsync(m_temporary.handle()) != 0) {
        failed(systemReason(errno));
        return false;
    }
    // A new file gets owner read/write and read for group and others.
    if (QFileInfo::exists(m_target))
        m_temporary.setPermissions(QFile::permissions(m_target));
    else
        m_temporary.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    m_temporary.close();
    // Otherwise the QTemporaryFile would delete the kept file when it is destroyed.
    m_temporary.setAutoRemove(false);
    return true;
}

bool ReplacingFile::commit()
{
    if (m_over) {
        m_overBuffer.close();
        return m_set ? m_set->addOver(m_target, m_overBytes, &m_error) : writeOver(m_target, m_overBytes, &m_error);
    }
    if (!keep())
        return false;
    // With a set the rename happens later, at the set's commit; a file made new is renamed without
    // replacing, so a file that appeared meanwhile is not lost.
    const bool done = m_set ? m_set->add(m_temporaryName, m_target, &m_error)
                            : rename(m_temporaryName, m_target, !m_newFile, &m_error);
    // The temporary is dropped when the set refuses it or the rename fails, so no copy is left
    // beside the target.
    if (!done)
        QFile::remove(m_temporaryName);
    return done;
}

bool ReplacingFile::putInPlace(const QString &temporary, const QString &target, QString *error)
{
    return rename(temporary, target, true, error);
}

bool ReplacingFile::rename(const QString &temporary, const QString &target, bool replace, QString *error)
{
    const QByteArray from = QFile::encodeName(temporary);
    const QByteArray to = QFile::encodeName(target);
    int failure = injectedError(Step::Rename, target);
    // With replace, std::rename swaps the file in one step; without it, renameat2 with
    // RENAME_NOREPLACE fails with EEXIST when the target exists.
    if (failure == 0 && replace) {
        // rename() puts the new file in place in one step, over the old one.
        if (std::rename(from.constData(), to.constData()) != 0)
            failure = errno;
    } else if (failure == 0 && ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) != 0) {
        failure = errno;
        // A file system that cannot promise that.
        if (failure == EINVAL || failure == ENOSYS)
            failure = QFileInfo::exists(target) ? EEXIST : (std::rename(from.constData(), to.constData()) == 0 ? 0 : errno);
    }
    if (failure != 0) {
        if (error)
            *error = systemReason(failure);
        return false;
    }
    // The rename itself reaches the disk with its folder.
    syncFolder(target);
    return true;
}

void ReplacingFile::cancel()
{
    m_overBuffer.close();
    m_overBytes.clear();
    m_temporary.close();
    // Closing first lets the file be removed by its name.
    m_temporary.remove();
}

void ReplacingFile::failed(const QString &reason)
{
    m_error = reason;
    cancel();
    // Also removes by the name recorded at open, covering a temporary that is no longer removed
    // automatically.
    QFile::remove(m_temporaryName);
}

void ReplacingFile::clearStale() const
{
    const QFileInfo target(m_target);
    clearTemporaries(target.absolutePath(), target.fileName(), staleSeconds);
}

void ReplacingFile::clearStaleIn(const QString &folder)
{
    clearTemporaries(folder, QString(), staleSeconds);
}

void ReplacingFile::removeTemporariesOf(const QString &path)
{
    const QFileInfo target(replacedTarget(path));
    // Zero seconds: every temporary of the file goes, however fresh, except those a journal lists.
    clearTemporaries(target.absolutePath(), target.fileName(), 0);
}

bool ReplacingFile::write(const QString &path, const QByteArray &bytes, QString *error, ReplacingFileSet *set)
{
    QBuffer source;
    source.setData(bytes);
    // The bytes are read back through a buffer so that one path, writeFrom, writes every file.
    source.open(QIODevice::ReadOnly);
    return writeFrom(source, path, error, set);
}

bool ReplacingFile::copy(const QString &from, const QString &to, QString *error)
{
    QFile source(from);
    const bool opened = source.open(QIODevice::ReadOnly);
    QString reason;
    if (opened && copy(source, to, &reason))
        return true;
    if (error)
        *error = opened ? to + QStringLiteral(": ") + reason : from + QStringLiteral(": ") + source.errorString();
    return false;
}

bool ReplacingFile::copy(QIODevice &source, const QString &to, QString *error)
{
    return writeFrom(source, to, error, nullptr);
}

bool ReplacingFile::writeFrom(QIODevice &source, const QString &path, QString *error, ReplacingFileSet *set)
{
    ReplacingFile file(path, set);
    bool written = file.open();
    while (written && !source.atEnd()) {
        // Reads 64 KiB (1 << 16) at a time; an empty chunk before atEnd means the read failed.
        const QByteArray chunk = source.read(1 << 16);
        if (chunk.isEmpty()) {
            file.failed(source.errorString());
            written = false;
        } else if (file.device().write(chunk) != chunk.size()) {
            file.failed(file.device().errorString());
            written = false;
        }
    }
    // Short-circuits, so commit never runs after a failure, whose temporary failed() has already
    // removed.
    written = written && file.commit();
    if (!written && error)
        *error = file.errorString();
    return written;
}

bool ReplacingFile::sync(const QString &path, QString *error)
{
    int failure = injectedError(Step::Sync, path);
    if (failure == 0) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        // errno belongs to whichever failed, open or fsync; the descriptor is closed either way.
        if (fd < 0 || ::fsync(fd) != 0)
            failure = errno;
        if (fd >= 0)
            ::close(fd);
    }
    if (failure != 0 && error)
        *error = systemReason(failure);
    return failure == 0;
}

bool ReplacingFile::writeOver(const QString &path, const QByteArray &bytes, QString *error)
{
    QFile file(path);
    // errno is cleared so that a system reason is preferred over Qt's words when any step fails.
    errno = 0;
    // Truncates and writes in place, then syncs; a kill part way leaves the file partly written.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush()
        && ::fsync(file.handle()) == 0)
        return true;
    if (error)
        *error = errno != 0 ? systemReason(errno) : file.errorString();
    return false;
}
