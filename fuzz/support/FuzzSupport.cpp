/*
 * Sets up process-wide state lazily, on the first call to scratch() or path(): one
 * QCoreApplication and a temporary folder whose home, program and config subfolders replace the
 * program's own folders. The fourth, "files", is the scratch area. The rest are byte-exact file
 * helpers, the splitter for multi-file inputs, and fail, which aborts.
 */
#include "support/FuzzSupport.h"

#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

struct FuzzRun
{
    FuzzRun()
    {
        // Static because QCoreApplication keeps referring to argc and argv after construction.
        static int argc = 1;
        static char name[] = "fuzz";
        static char *argv[] = {name, nullptr};
        app = new QCoreApplication(argc, argv);
        QDir root(dir.path());
        for (const char *folder : {"home", "program", "config", "files"})
            root.mkpath(folder);
        Folders::setHomeFolder(root.filePath("home"));
        Folders::setProgramFolder(root.filePath("program"));
        Folders::setConfigFolder(root.filePath("config"));
    }

    QTemporaryDir dir;
    QCoreApplication *app; // lives as long as the process
};

FuzzRun &fuzzRun()
{
    // Built on first use and never rebuilt, so every input in a run shares one scratch folder.
    static FuzzRun run;
    return run;
}

} // namespace

namespace fuzzing {

QString scratch() { return fuzzRun().dir.path() + "/files"; }

QString path(const QString &name) { return scratch() + '/' + name; }

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail("could not write the scratch file", __FILE__, __LINE__);
}

QList<QByteArray> splitParts(const QByteArray &input, int count)
{
    const QByteArray separator(PartSeparator);
    QList<QByteArray> parts;
    qsizetype from = 0;
    // Stops after count-1 separators; with count 4, "a", separator, "b" gives "a", "b" and two
    // empty parts, and further separators stay inside the last part.
    while (parts.size() < count - 1) {
        const qsizetype at = input.indexOf(separator, from);
        if (at < 0)
            break;
        parts << input.mid(from, at - from);
        from = at + separator.size();
    }
    parts << input.mid(from);
    while (parts.size() < count)
        parts << QByteArray();
    return parts;
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // An unreadable file returns the same empty array as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void fail(const char *what, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, what);
    // Aborting makes libFuzzer treat a broken property as a crash and keep the input.
    std::abort();
}

} // namespace fuzzing
