#include "platform/windows/QtUi.h"

#include "platform/Folders.h"
#include "platform/windows/FileNameIconProvider.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QTreeView>

namespace {

QString captionOr(const QString &title)
{
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

// Texts break their lines with a carriage return alone, as the club's
// messages always have; the message box breaks at line feeds.
QString displayText(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

// The text with a zero-width space after every 30 characters of a run
// without a blank: a box wraps a long word (a name typed without blanks, a
// path) there instead of growing past the screen.
QString breakableText(const QString &text)
{
    constexpr qsizetype longestRun = 30;
    QString out;
    out.reserve(text.size() + text.size() / longestRun);
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > longestRun && !c.isLowSurrogate()) {
            out += QChar(0x200B);
            run = 1;
        }
        out += c;
    }
    return out;
}

QWidget *parentWindow()
{
    return QApplication::activeWindow();
}

// A box or dialog shown while the hourglass is up (a question in the middle
// of long work, a failure told) shows the arrow until it is answered.
class ArrowWhileAsking
{
public:
    ArrowWhileAsking() : m_busy(QApplication::overrideCursor() != nullptr)
    {
        if (m_busy)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~ArrowWhileAsking()
    {
        if (m_busy)
            QApplication::restoreOverrideCursor();
    }
    ArrowWhileAsking(const ArrowWhileAsking &) = delete;
    ArrowWhileAsking &operator=(const ArrowWhileAsking &) = delete;

private:
    bool m_busy;
};

QString startPath(const FileDialogRequest &request)
{
    if (request.proposedName.isEmpty())
        return Folders::normalize(request.initialFolder);
    return Folders::join(request.initialFolder, request.proposedName);
}

// The details view shows the size, type and date whole; the name takes the
// width that is left.
void showWholeColumns(QFileDialog &dialog)
{
    dialog.resize(dialog.sizeHint().expandedTo(QSize(760, 460)));
    auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (view == nullptr)
        return;
    QHeaderView *header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
}

// Every file dialog of the program is made here: Qt's own dialog (a desktop's
// native one reads files to choose their icons), with icons and types taken
// from the names, so a dialog shown in the data folder never opens the
// database's files.
QStringList runFileDialog(const QString &title, const QString &start, const QString &filter,
                          QFileDialog::FileMode mode, QFileDialog::AcceptMode accept,
                          QFileDialog::Options options = {})
{
    QFileDialog dialog(parentWindow(), title, start, filter);
    dialog.setOptions(options | QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&FileNameIconProvider::shared());
    dialog.setFileMode(mode);
    dialog.setAcceptMode(accept);
    showWholeColumns(dialog);
    const ArrowWhileAsking arrow;
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

} // namespace

// A long text (a list of entries, swimmers or times) would make a box taller
// than the screen: its first lines and its last `ending` lines (a question's
// question) are shown, and the whole text scrolls under Show Details. Lines
// are counted as the box wraps them: one long line is many.
QtUi::BoxText QtUi::boxText(const QString &text, qsizetype ending)
{
    constexpr qsizetype linesShown = 20;
    // The characters a box's line holds before it wraps, near enough.
    constexpr qsizetype wrapAt = 90;
    const auto rows = [](const QString &line) { return std::max<qsizetype>(1, (line.size() + wrapAt - 1) / wrapAt); };
    const QStringList lines = displayText(text).split(u'\n');
    const QStringList last = lines.mid(std::max<qsizetype>(0, lines.size() - ending));
    const QStringList first = lines.mid(0, lines.size() - last.size());
    qsizetype total = 0;
    for (const QString &line : lines)
        total += rows(line);
    if (total <= linesShown + ending + 5)
        return {lines.join(u'\n'), QString()};
    QStringList shown;
    qsizetype used = 0;
    for (const QString &line : first) {
        if (used + rows(line) > linesShown) {
            // A line longer than the room left shows its start.
            if (used < linesShown)
                shown << line.left((linesShown - used) * wrapAt) + QStringLiteral("...");
            break;
        }
        shown << line;
        used += rows(line);
    }
    const qsizetype whole = shown.size() - (shown.isEmpty() || !shown.last().endsWith(QStringLiteral("...")) ? 0 : 1);
    const qsizetype rest = first.size() - whole;
    shown << (rest > 0 ? QStringLiteral("... and %1 more lines (Show Details...)").arg(rest)
                       : QStringLiteral("... (Show Details...)"));
    shown << last;
    return {shown.join(u'\n'), lines.join(u'\n')};
}

namespace {

int showBox(QMessageBox::Icon icon, const QString &title, const QtUi::BoxText &text, QMessageBox::StandardButtons buttons,
            QMessageBox::StandardButton byDefault)
{
    QMessageBox box(icon, captionOr(title), breakableText(text.shown), buttons, parentWindow());
    if (byDefault != QMessageBox::NoButton)
        box.setDefaultButton(byDefault);
    if (!text.details.isEmpty())
        box.setDetailedText(text.details);
    const ArrowWhileAsking arrow;
    return box.exec();
}

} // namespace

void QtUi::message(const QString &text, const QString &title)
{
    showBox(QMessageBox::Information, title, boxText(text, 0), QMessageBox::Ok, QMessageBox::NoButton);
}

bool QtUi::question(const QString &text, const QString &title, QuestionDefault byDefault)
{
    return showBox(QMessageBox::Question, title, boxText(text, 1), QMessageBox::Yes | QMessageBox::No,
                   byDefault == DefaultNo ? QMessageBox::No : QMessageBox::Yes)
           == QMessageBox::Yes;
}

bool QtUi::warningQuestion(const QString &text, const QString &title, QuestionDefault byDefault)
{
    return showBox(QMessageBox::Warning, title, boxText(text, 1), QMessageBox::Yes | QMessageBox::No,
                   byDefault == DefaultNo ? QMessageBox::No : QMessageBox::Yes)
           == QMessageBox::Yes;
}

void QtUi::beep()
{
    QApplication::beep();
}

QString QtUi::openFile(const FileDialogRequest &request)
{
    return runFileDialog(request.title, startPath(request), qtFilter(request.filter), QFileDialog::ExistingFile,
                         QFileDialog::AcceptOpen)
        .value(0);
}

QStringList QtUi::openFiles(const FileDialogRequest &request)
{
    return runFileDialog(request.title, startPath(request), qtFilter(request.filter), QFileDialog::ExistingFiles,
                         QFileDialog::AcceptOpen);
}

QString QtUi::saveFile(const FileDialogRequest &request)
{
    // Callers check the file chosen with SaveTarget, which asks before
    // replacing one.
    return runFileDialog(request.title, startPath(request), qtFilter(request.filter), QFileDialog::AnyFile,
                         QFileDialog::AcceptSave, QFileDialog::DontConfirmOverwrite)
        .value(0);
}

QString QtUi::chooseFolder(const QString &title, const QString &initialFolder)
{
    return runFileDialog(title, Folders::normalize(initialFolder), QString(), QFileDialog::Directory,
                         QFileDialog::AcceptOpen, QFileDialog::ShowDirsOnly)
        .value(0);
}

QString QtUi::choosePrinter(const QStringList &printers, const QString &current)
{
    bool ok = false;
    const ArrowWhileAsking arrow;
    const int index = std::max(0, static_cast<int>(printers.indexOf(current)));
    const QString chosen = QInputDialog::getItem(parentWindow(), QObject::tr("Printer"),
                                                 QObject::tr("Printer:"), printers, index,
                                                 false, &ok);
    return ok ? chosen : QString();
}

void QtUi::setBusy(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

QString QtUi::qtFilter(const QString &windowsFilter)
{
    const QStringList parts = windowsFilter.split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        filters << parts[i] + " (" + patterns + ")";
    }
    return filters.join(";;");
}
