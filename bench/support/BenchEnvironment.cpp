// Linked into every benchmark program (bench/CMakeLists.txt adds it to each
// one, so no linker can leave it out): before main runs, the program gets
// folders of its own and the offscreen platform, and nothing can wait on a
// window. A benchmark then runs the same on a desktop, over SSH, in CI and
// while the program itself is open: the single-copy lock lives in a runtime
// folder of the benchmark's own, and every message or question is written to
// standard error and answered at once.

#include "platform/Folders.h"
#include "platform/Ui.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

// Tells on standard error what the program would have shown, answers No and
// chooses nothing: a benchmark that hits one of these reports it, never waits.
class BenchUi : public Ui
{
public:
    void message(const QString &text, const QString &) override { say("message", text); }
    bool question(const QString &text, const QString &, QuestionDefault) override
    {
        say("question (answered No)", text);
        return false;
    }
    void beep() override {}
    QString openFile(const FileDialogRequest &request) override { return chose(request.title); }
    QString saveFile(const FileDialogRequest &request) override { return chose(request.title); }
    QString chooseFolder(const QString &title, const QString &) override { return chose(title); }
    QString choosePrinter(const QStringList &, const QString &) override { return chose(QStringLiteral("printer")); }
    void setBusy(bool) override {}

private:
    static void say(const char *what, const QString &text)
    {
        std::fprintf(stderr, "[benchmark] %s: %s\n", what, qPrintable(text));
    }
    static QString chose(const QString &title)
    {
        say("file or folder choice (cancelled)", title);
        return {};
    }
};

class BenchEnvironment
{
public:
    BenchEnvironment()
    {
        const QString root = m_root.path();
        for (const char *folder : {"xdg-config", "xdg-data", "xdg-runtime", "xdg-cache", "home", "program"})
            QDir(root).mkpath(QString::fromLatin1(folder));
        // The runtime folder must be the user's alone, or Qt will not use it.
        QFile::setPermissions(root + "/xdg-runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_CONFIG_HOME", (root + "/xdg-config").toUtf8());
        qputenv("XDG_DATA_HOME", (root + "/xdg-data").toUtf8());
        qputenv("XDG_RUNTIME_DIR", (root + "/xdg-runtime").toUtf8());
        qputenv("XDG_CACHE_HOME", (root + "/xdg-cache").toUtf8());
        qputenv("QT_QPA_PLATFORM", "offscreen");
        Folders::setHomeFolder(root + "/home");
        Folders::setProgramFolder(root + "/program");
        Folders::setConfigFolder(root + "/xdg-config/corvalin");
        Folders::setDataFolder(root + "/xdg-data/corvalin");
        Ui::install(std::make_unique<BenchUi>());
    }

private:
    QTemporaryDir m_root;
};

const BenchEnvironment environment;

} // namespace
