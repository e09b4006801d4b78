#include "shell/DatabaseRefusal.h"

#include "platform/db/DatabaseFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace {

const QString OpenCommand = QStringLiteral("File > Database... > Open database");

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

QString DatabaseRefusal::title()
{
    return QStringLiteral("Database not opened");
}

QString DatabaseRefusal::text(const QString &path, const dbUpdate::Refusal &refusal)
{
    return reason(path, refusal) + u'\r' + advice(path, refusal);
}

QString DatabaseRefusal::missing(const QString &path)
{
    return noDatabaseHint(QStringLiteral("none at ") + shown(path));
}

QString DatabaseRefusal::notOpened(const QString &path, const dbUpdate::Refusal &refusal)
{
    QString why = reason(path, refusal);
    why.chop(1); // its full stop: the hint closes with the bracket
    return noDatabaseHint(why);
}

QString DatabaseRefusal::notOpenYet(const QString &path)
{
    return noDatabaseHint(shown(path) + QStringLiteral(" was created and is not open yet"));
}

QString DatabaseRefusal::noDatabaseHint(const QString &why)
{
    // What to do first, then why: the panel wraps a long path after its folders.
    return QStringLiteral("No database: create or open one with File > Database... (") + why + u')';
}

QString DatabaseRefusal::reason(const QString &path, const dbUpdate::Refusal &refusal)
{
    const QString file = shown(path);
    switch (refusal.reason) {
    case dbUpdate::Refusal::Missing:
        return file + QStringLiteral(" was not found.");
    case dbUpdate::Refusal::NotADatabase:
        return file + QStringLiteral(" is not a Corvalin Pro database.");
    case dbUpdate::Refusal::Damaged:
        return file + QStringLiteral(" is damaged: ") + refusal.detail + u'.';
    case dbUpdate::Refusal::Locked:
        return file + QStringLiteral(" is locked by another program.");
    case dbUpdate::Refusal::NotWritable:
        return file + QStringLiteral(" cannot be opened: ") + refusal.detail + u'.';
    case dbUpdate::Refusal::DiskFull:
        return file + QStringLiteral(" cannot be opened: the disk is full (") + refusal.detail + QStringLiteral(").");
    case dbUpdate::Refusal::Unreadable:
        return file + QStringLiteral(" could not be read: ") + refusal.detail + u'.';
    case dbUpdate::Refusal::NotUpToDate:
        break;
    }
    return file + QStringLiteral(" could not be brought up to date: ") + refusal.detail + u'.';
}

QString DatabaseRefusal::advice(const QString &path, const dbUpdate::Refusal &refusal)
{
    switch (refusal.reason) {
    case dbUpdate::Refusal::Missing:
        return QStringLiteral("Choose the club's database with ") + OpenCommand + u'.';
    case dbUpdate::Refusal::Locked:
        return QStringLiteral("Close the program that holds it, then open it again with ") + OpenCommand + u'.';
    case dbUpdate::Refusal::NotWritable:
        return QStringLiteral("Ask for the right to change the file and its folder, then open it again with ") + OpenCommand + u'.';
    // The file itself may be whole: nothing is to be put over it.
    case dbUpdate::Refusal::DiskFull:
        return QStringLiteral("Free some room on the disk, then open it again with ") + OpenCommand + u'.';
    case dbUpdate::Refusal::Unreadable:
        return QStringLiteral("Check that the disk or network folder that holds it is there and working, then open it again with ") +
            OpenCommand + u'.';
    case dbUpdate::Refusal::NotADatabase:
    case dbUpdate::Refusal::Damaged:
    case dbUpdate::Refusal::NotUpToDate:
        break;
    }
    return restoreAdvice(path);
}

QString DatabaseRefusal::restoreAdvice(const QString &path)
{
    QString advice = QStringLiteral("If it is the club's database, unzip your last zip backup");
    const QFileInfo kept(DatabaseFile::compactionCopy(path));
    if (kept.isFile())
        advice += QStringLiteral(", or copy ") + shown(kept.filePath()) + QStringLiteral(" (kept by the last compaction, as it was on ") +
            QLocale::system().toString(kept.lastModified(), QLocale::ShortFormat) + QStringLiteral(") into a folder of its own as ") +
            QFileInfo(path).fileName() + u',';
    return advice + QStringLiteral(" and open that with ") + OpenCommand + u'.';
}
