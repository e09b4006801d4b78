/*
 * Stands in for the user of the program's dialogs. Each dialog call records what it shows in
 * m_shown and draws its answer from m_random. startStep reseeds the generator and clears the
 * record, so a step must call it before its dialogs for its answers to repeat on every run.
 * install hands the user to Ui::install and returns a reference to it.
 */
#include "WalkerUi.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <memory>

WalkerUi::WalkerUi(const QString &offeredFolder, const QString &scratchFolder)
    : m_offered(offeredFolder), m_scratch(scratchFolder)
{
}

WalkerUi &WalkerUi::install(const QString &offeredFolder, const QString &scratchFolder)
{
    // The constructor is private, so std::make_unique cannot reach it; the object is built here
    // and owned by Ui from the third line on.
    auto ui = std::unique_ptr<WalkerUi>(new WalkerUi(offeredFolder, scratchFolder));
    // The reference is taken before the move, as ui holds nothing after it.
    WalkerUi &installed = *ui;
    Ui::install(std::move(ui));
    return installed;
}

void WalkerUi::startStep(quint32 seed)
{
    m_random.seed(seed);
    m_shown.clear();
}

QStringList WalkerUi::texts() const
{
    QStringList all;
    for (const Shown &s : m_shown)
        all << s.text;
    return all;
}

bool WalkerUi::answeredYes() const
{
    return std::any_of(m_shown.begin(), m_shown.end(), [](const Shown &s) { return s.answeredYes; });
}

bool WalkerUi::chance(int percent)
{
    // Draws 0 to 99, so chance(70) is true for 70 of the 100 values; 0 is never true and 100
    // always.
    return std::uniform_int_distribution<int>(0, 99)(m_random) < percent;
}

void WalkerUi::message(const QString &text, const QString &)
{
    m_shown.append({QStringLiteral("message"), text});
}

bool WalkerUi::question(const QString &text, const QString &, QuestionDefault byDefault)
{
    // Mostly the button Return gives; now and then the other.
    const bool yes = chance(70) ? byDefault == DefaultYes : byDefault != DefaultYes;
    // A DefaultNo question is answered Yes on the 30 draws of 100 that fail chance(70), and
    // answeredYes then reports the step.
    m_shown.append({QStringLiteral("question"), text, yes});
    return yes;
}

QString WalkerUi::openFile(const FileDialogRequest &request)
{
    m_shown.append({QStringLiteral("file"), request.title});
    // One open dialog in five is cancelled; its title is recorded either way.
    if (chance(20))
        return {};
    // The patterns of the filter: "Meet files|*.vs6|All files|*.*".
    const QStringList parts = request.filter.split(u'|');
    QStringList patterns;
    // The filter alternates caption and patterns, so the odd places hold patterns: "Meet
    // files|*.vs6|All files|*.*" gives "*.vs6" and "*.*", and "*.a;*.b" gives two.
    for (qsizetype i = 1; i < parts.size(); i += 2)
        patterns << parts.at(i).split(u';', Qt::SkipEmptyParts);
    // A filter with no patterns offers every file.
    if (patterns.isEmpty())
        patterns << QStringLiteral("*");
    // Sorted by name, so the same draw picks the same file on every run.
    const QStringList files = QDir(m_offered).entryList(patterns, QDir::Files, QDir::Name);
    // No file of the filter acts as a cancel.
    if (files.isEmpty())
        return {};
    return QDir(m_offered).filePath(files.at(std::uniform_int_distribution<qsizetype>(0, files.size() - 1)(m_random)));
}

QString WalkerUi::saveFile(const FileDialogRequest &request)
{
    m_shown.append({QStringLiteral("file"), request.title});
    if (chance(30))
        return {};
    // Only the proposed file's name is kept, without its folder, so a save lands in the scratch
    // folder; with no name it is walked.txt.
    const QString name = QFileInfo(request.proposedName).fileName();
    return QDir(m_scratch).filePath(name.isEmpty() ? QStringLiteral("walked.txt") : name);
}

QString WalkerUi::chooseFolder(const QString &title, const QString &)
{
    m_shown.append({QStringLiteral("folder"), title});
    return chance(30) ? QString() : m_scratch;
}

QString WalkerUi::choosePrinter(const QStringList &, const QString &)
{
    // The printer choice is recorded and always answered empty.
    m_shown.append({QStringLiteral("printer"), QString()});
    return {};
}
