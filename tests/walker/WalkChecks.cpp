#include "WalkChecks.h"

#include "MoveRunner.h"
#include "WalkClub.h"
#include "WalkStep.h"
#include "WalkerUi.h"
#include "support/windows/CaptionCheck.h"
#include "support/windows/OpenCell.h"

#include "meets/Meet.h"
#include "platform/db/Database.h"
#include "platform/db/KindScan.h"
#include "shell/windows/Ledra6.h"

#include <QAbstractItemView>
#include <QCryptographicHash>
#include <QFile>
#include <QDirIterator>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>

namespace {

// A refusal names the text it refuses: the text itself, a tab in it named
// in the caret form the layer uses or in words.
bool namesTheText(const QString &said, const QString &typed)
{
    if (typed.trimmed().isEmpty())
        return false;
    // Quoted, as every refusal quotes the text it names.
    const auto quoted = [&said](const QString &text) { return said.contains(u'"' + text + u'"'); };
    QString caret = typed;
    caret.replace(u'\t', QStringLiteral("^I")).replace(u'\n', QStringLiteral("^J")).replace(u'\r', QStringLiteral("^M"));
    QString words = typed;
    words.replace(u'\t', QStringLiteral("[tab]"));
    return quoted(typed) || quoted(caret) || quoted(words) || quoted(typed.trimmed());
}

QByteArray digestOf(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // One it cannot read is read once by its reader, which says why.
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return QByteArrayLiteral("unreadable");
    return hash.result();
}

} // namespace

WalkChecks::WalkChecks(WalkClub &club) : m_club(club), m_plain(club.dbPath())
{
}

bool WalkChecks::isLayerRefusal(const QString &text)
{
    // The layer's words for a value outside its field's kind name the table
    // first ("Kids: the first name cannot be ..."); a box's own refusal
    // names the text typed and no table.
    static const QRegularExpression layer(QStringLiteral(
        "(^|\\s|: )[A-Z][A-Za-z0-9_]*: the [^;]+ cannot be [^;]+; it takes |"
        "cannot be added, changed or deleted: a related record is required|"
        "A value typed is not one its field takes\\.|There is already one like it: each must be different\\.|"
        "constraint failed|SQL logic error|no such (table|column)|datatype mismatch|Could not finish what was asked"));
    return layer.match(text).hasMatch();
}

void WalkChecks::beforeAction()
{
    m_versionBefore = dataVersion();
}

qint64 WalkChecks::dataVersion()
{
    return m_plain.run(QStringLiteral("PRAGMA data_version")).toLongLong();
}

QStringList WalkChecks::after(const QPointer<QWidget> &window, const Move &move, const MoveSeen &seen)
{
    QStringList faults = shownFaults();
    faults << refusedCellFaults(window, seen);
    faults << goodValueFaults(window, move, seen);
    faults << databaseFaults();
    faults << meetFileFaults();
    faults << captionFaults(window);
    return faults;
}

QStringList WalkChecks::captionFaults(const QPointer<QWidget> &window)
{
    QStringList faults;
    if (!window || !window->isVisible())
        return faults;
    for (const QString &cut : cutCaptions(*window))
        faults << QStringLiteral("caption: %1: %2").arg(window->objectName(), cut);
    return faults;
}

QStringList WalkChecks::shownFaults() const
{
    QStringList faults;
    for (const QString &text : m_club.ui().texts()) {
        if (isLayerRefusal(text))
            faults << QStringLiteral("layer refusal: the user was shown \"%1\"").arg(text);
    }
    return faults;
}

QStringList WalkChecks::databaseFaults()
{
    QStringList faults;
    const QString integrity = m_plain.run(QStringLiteral("PRAGMA quick_check"));
    if (integrity != QLatin1String("ok"))
        faults << QStringLiteral("database: the engine's check says %1").arg(integrity);
    const QString keys = m_plain.run(QStringLiteral("PRAGMA foreign_key_check"));
    if (keys != QLatin1String("done"))
        faults << QStringLiteral("database: a row of %1 has no row it refers to").arg(keys);
    Database *db = m_club.main().database();
    if (db && db->isOpen()) {
        for (const QString &notice : KindScan(*db).notices())
            faults << QStringLiteral("database: ") + notice;
    }
    return faults;
}

QStringList WalkChecks::meetFileFaults()
{
    QStringList faults;
    QDirIterator files(m_club.meetsFolder(), {QStringLiteral("*.vs6")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file(files.next());
        // By what it holds: a file written twice within the clock's tick
        // keeps its time, and would be read or not by the machine's speed.
        const QByteArray digest = digestOf(file.filePath());
        if (m_readFiles.value(file.filePath()) == digest)
            continue;
        m_readFiles.insert(file.filePath(), digest);
        const qsizetype shownBefore = m_club.ui().shown().size();
        Meet meet;
        const bool read = meet.readMeet(file.filePath());
        const QStringList said = m_club.ui().texts().mid(shownBefore);
        if (!read || !said.isEmpty())
            faults << QStringLiteral("meet file: %1 is not read back: %2").arg(file.fileName(), said.join(QStringLiteral(" / ")));
    }
    return faults;
}

QStringList WalkChecks::refusedCellFaults(const QPointer<QWidget> &window, const MoveSeen &seen) const
{
    if (!seen.typed || !seen.grid || !window || !window->isVisible() || m_club.ui().answeredYes())
        return {};
    const QStringList said = m_club.ui().texts();
    const bool refused = std::any_of(said.begin(), said.end(), [&](const QString &words) { return namesTheText(words, seen.shows); });
    if (!refused)
        return {};
    const QLineEdit *open = openCellBox(*seen.grid);
    if (open && open->isVisible() && seen.grid->isVisible() && seen.grid->currentIndex() == seen.cell && open->text() == seen.shows)
        return {};
    return {QStringLiteral("refused cell: \"%1\" was refused in words (%2), and the cell %3,%4 of %5 no longer holds it open")
                .arg(seen.shows, said.join(QStringLiteral(" / ")))
                .arg(seen.cell.row())
                .arg(seen.cell.column())
                .arg(seen.grid->objectName())};
}

QStringList WalkChecks::goodValueFaults(const QPointer<QWidget> &window, const Move &move, const MoveSeen &seen)
{
    // A text typed into a box that has stored before (so the window has
    // what a store needs), good for its kind and not the value it last
    // stored: a digit corrected is a new value.
    if (!seen.typed || !seen.storeBox || seen.storedBefore.isEmpty() || !seen.good || move.way != Way::Return || seen.grid)
        return {};
    if (move.input == Input::Correct && (seen.shows == seen.before || seen.shows == seen.storedBefore))
        return {};
    if (!window || !window->isVisible() || !seen.box || !m_club.ui().shown().isEmpty())
        return {};
    if (dataVersion() != m_versionBefore || seen.box->text() != seen.shows)
        return {};
    return {QStringLiteral("good value: \"%1\" typed into %2 and taken with Return was not stored, and nothing was asked or said")
                .arg(seen.shows, seen.box->objectName())};
}
