#include "UnsavedWalk.h"
#include "WalkCellChecks.h"
#include "WalkColumnChecks.h"
#include "WalkKindChecks.h"
#include "WalkRefusedCellChecks.h"

#include "Ledra6Fixture.h"
#include "support/windows/CaptionCheck.h"
#include "support/windows/Typing.h"

#include "platform/windows/UnsavedWork.h"
#include "foundation/stroke.h"
#include "foundation/times.h"
#include "platform/db/Database.h"

#include <QAbstractButton>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextEdit>

namespace UnsavedWalk {

namespace {

// Dialog classes that hold nothing typed to keep, each with the reason. A
// dialog class of the program either derives from UnsavedWork or is named
// here (or in CoveredElsewhere), knowingly.
const QMap<QString, QString> HoldNoTypedWork{
    {"About", "nothing typed"},
    {"EasterEgg", "a picture"},
    {"FontPreview", "a preview"},
    {"HelpWindow", "the help page"},
    {"ImportTimes", "a file and a squad chosen for an import that stores at once"},
    {"Improved", "a printout's choices"},
    {"Kiddata", "a list: nothing typed"},
    {"MoveSqds", "each move is stored at once"},
    {"MoveSwim", "each move is stored at once"},
    {"PrintTimes", "a printout's choices; the standards file chosen is stored at once"},
    {"TimeStdsDist", "a report of a file chosen"},
    {"billdata", "it only reads"},
    {"chooseRelayOnly", "each mark acts at once on the entry"},
    {"fastSwims", "a printout's choices"},
    {"myPlot", "a chart"},
    {"prRoster", "a printout's choices"},
    {"printBalances", "a printout's choices"},
    {"printBills", "a printout's choices"},
    {"printLabels", "a printout's choices"},
    {"seedCards", "a printout's choices"},
    {"teamlist", "a printout's choices"},
    {"viewFastest", "a view's choices: nothing is stored"},
};

// Windows holding typed work that the walk cannot open, each with the test
// that tries its ways out: they open on a billing run, an import's unmatched
// swimmers, a swimmer's entries or a relay team.
const QMap<QString, QString> CoveredElsewhere{
    {"Billresults", "BillresultsTest.UndoOrClosingOtherwiseLeavesNothing"},
    {"UnmatchedSwmrs", "ImportWindows.UnmatchedSwimmersDialogDeletesAndAsksBeforeSkipping"},
    {"addEvents", "SwimmerEventsStepTest.AddNewEventAsksBeforeDroppingASeedTyped"},
    {"RelayLegsDialog", "RelayLegsWindow.EscAndTheCloseBoxAskBeforeDroppingThePicks"},
    {"RelayNames", "RelayLegsWindow.EscAndTheCloseBoxAskBeforeDroppingThePicks"},
    {"MedRelayNames", "RelayLegsWindow.EscAndTheCloseBoxAskBeforeDroppingThePicks (the ways out of RelayLegsDialog)"},
};

// Windows whose work is not typed into their boxes, each tried in its own
// suite: the entry begins at step 4, scratches are ticked in a grid, factors
// typed in a grid, a swimmer or a standards file is chosen first.
const QStringList WorkBeyondTheBoxes{"entryWizard", "viewEntries", "EditConversions", "UssRegister"};

// Windows whose grids store each cell as it is typed, also one still being
// typed when the window goes (the walk's cell check tries it): nothing is
// left to ask about.
const QMap<QString, QString> StoredAsTyped{
    {"BillFees", "an amount typed in the grid is stored for its squad; Bill acts on what is chosen"},
    {"editMeets", "each cell is stored as it is typed"},
};

// Cancel buttons that drop what was typed, as the user asks by pressing them.
const QStringList ExplicitCancel{"pDetails", "kDetails", "Setupform", "newMeet", "pageFormat", "Printerdata"};

} // namespace

QString caption(const QAbstractButton &button)
{
    return button.text().remove(u'&').trimmed();
}

// The class a window is made of, as its source names it.
QString classOf(const QWidget &window)
{
    return QString::fromLatin1(window.metaObject()->className());
}

namespace {

// The classes of the program, read from its headers: every class that
// derives from another, and the dialog classes among them (those deriving,
// directly or through another, from QDialog).
struct SourceClasses
{
    QSet<QString> all;
    QSet<QString> dialogs;
};

SourceClasses classesInSource()
{
    static const QRegularExpression declared(QStringLiteral(R"(\bclass\s+(\w+)\s*(?:final\s*)?:\s*public\s+(\w+))"));
    QMap<QString, QString> baseOf;
    QDirIterator headers(QStringLiteral(CORVALIN_SOURCE_DIR "/src"), {QStringLiteral("*.h")}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (headers.hasNext()) {
        QFile header(headers.next());
        if (!header.open(QIODevice::ReadOnly))
            continue;
        QRegularExpressionMatchIterator found = declared.globalMatch(QString::fromUtf8(header.readAll()));
        while (found.hasNext()) {
            const QRegularExpressionMatch match = found.next();
            baseOf.insert(match.captured(1), match.captured(2));
        }
    }
    QSet<QString> dialogs{QStringLiteral("QDialog")};
    for (bool grew = true; grew;) {
        grew = false;
        for (auto c = baseOf.cbegin(); c != baseOf.cend(); ++c) {
            if (dialogs.contains(c.value()) && !dialogs.contains(c.key())) {
                dialogs.insert(c.key());
                grew = true;
            }
        }
    }
    // The bases themselves are no window.
    dialogs.remove(QStringLiteral("QDialog"));
    dialogs.remove(QStringLiteral("UnsavedWork"));
    return {QSet<QString>(baseOf.keyBegin(), baseOf.keyEnd()), dialogs};
}

// Types into every box and text the window shows that takes typing.
void typeInto(QWidget &window)
{
    for (QLineEdit *box : window.findChildren<QLineEdit *>()) {
        if (box->isVisible() && box->isEnabled() && !box->isReadOnly())
            QTest::keyClicks(box, "7");
    }
    for (QPlainTextEdit *text : window.findChildren<QPlainTextEdit *>()) {
        if (text->isVisible() && text->isEnabled() && !text->isReadOnly())
            QTest::keyClicks(text, "7");
    }
    for (QTextEdit *text : window.findChildren<QTextEdit *>()) {
        if (text->isVisible() && text->isEnabled() && !text->isReadOnly())
            QTest::keyClicks(text, "7");
    }
}

} // namespace

// A file dialog was shown.
bool choseAFile(const ScriptedUi &ui)
{
    return std::any_of(ui.shown().begin(), ui.shown().end(),
                       [](const ScriptedUi::Shown &shown) { return shown.kind == "openFile" || shown.kind == "saveFile"; });
}

Walk::Walk(Ledra6 &main, ScriptedUi &ui, std::vector<WayOut> ways)
    : m_main(main), m_ui(ui), m_ways(std::move(ways)), m_columnSizes(textColumnSizes(*main.database()))
{
}

void Walk::examine(QWidget &window)
{
    const QString name = classOf(window);
    m_seen << name;
    m_faults << boxesPastTheirColumn(window, m_columnSizes);
    m_faults << gridEditorsPastTheirColumn(window, m_columnSizes);
    keepScreenshot(window);
    for (const QString &cut : cutCaptions(window))
        m_faults << name + ": " + cut;
    auto *work = qobject_cast<UnsavedWork *>(&window);
    if (!work) {
        if (!HoldNoTypedWork.contains(name))
            m_faults << name + ": holds typed work? Derive it from UnsavedWork or list it as holding none";
        return;
    }
    typeInto(window);
    const QString held = work->unsavedWork();
    if (held.isEmpty()) {
        if (!WorkBeyondTheBoxes.contains(name) && !StoredAsTyped.contains(name))
            m_faults << name + ": says it holds nothing after typing";
        return;
    }
    ++m_withWork;
    // Each way queues its own answers: No, then a file to open or create.
    const auto tryWay = [&](const QString &way, const std::function<void()> &take) {
        m_ui.clear();
        take();
        if (m_ui.questions().isEmpty())
            m_faults << name + ": " + way + " asked nothing";
        else if (m_ui.shown().back().byDefault != Ui::DefaultNo)
            m_faults << name + ": " + way + " asks with Yes as default";
        // The work is asked about before a file is chosen: after a No nothing else shows.
        if (choseAFile(m_ui))
            m_faults << name + ": " + way + " chose a file though the work was kept";
        if (!window.isVisible() || work->unsavedWork() != held)
            m_faults << name + ": " + way + " dropped the work after a No";
        if (!m_main.isVisible() || !m_main.dbOpen())
            m_faults << name + ": " + way + " went on after a No";
    };
    tryWay("Esc", [&] {
        m_ui.answerNo();
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    tryWay("the close box", [&] {
        m_ui.answerNo();
        window.close();
    });
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        const QString text = caption(*button);
        const bool closing = text == "Close" || text == "Quit" || (text == "Cancel" && !ExplicitCancel.contains(name));
        if (closing && button->isVisible() && button->isEnabled())
            tryWay(text, [&, button] {
                m_ui.answerNo();
                button->click();
            });
    }
    for (const WayOut &way : m_ways)
        tryWay(QString::fromLatin1(way.what), [&way] { way.go(false); });
}

void Walk::typeTheValues(QWidget &window)
{
    m_faults << keystrokesDropped(window);
    m_faults << valuesStoredOtherwise(window, m_ui, m_storedBoxes);
}

void Walk::pressButtonsWithACellOpen(QWidget &window)
{
    if (window.isVisible())
        m_faults << cellDroppedByAButton(window, m_ui);
}

void Walk::startEveryActionWithACellRefused(QWidget &window)
{
    if (window.isVisible())
        m_faults << actionsRunPastARefusedCell(window, m_ui, m_ways);
}

void Walk::closeWithACellOpen(QWidget &window)
{
    if (window.isVisible())
        m_faults << cellDroppedAtClose(window, m_ui);
}

void Walk::drop(QWidget &window)
{
    if (auto *work = qobject_cast<UnsavedWork *>(&window))
        work->closeDropping();
    else
        window.close();
}

QStringList Walk::unreached() const
{
    const SourceClasses classes = classesInSource();
    QStringList faults;
    for (const QString &name : classes.dialogs) {
        if (!m_seen.contains(name) && !HoldNoTypedWork.contains(name) && !CoveredElsewhere.contains(name))
            faults << name + ": a dialog class the walk did not reach; walk it, or list it with its reason or its test";
    }
    for (const QString &name : HoldNoTypedWork.keys() + CoveredElsewhere.keys()) {
        if (!classes.all.contains(name))
            faults << name + ": listed, but no such window is left";
    }
    for (const QString &name : CoveredElsewhere.keys()) {
        if (m_seen.contains(name))
            faults << name + ": walked, so no longer to be listed as covered elsewhere";
    }
    for (const QPair<QString, QString> &box : boxesListedWithTheirStore()) {
        if (!m_storedBoxes.contains(box))
            faults << box.first + ": the box " + box.second + " is listed with how it is stored, but the walk met no such box";
    }
    return faults;
}

} // namespace UnsavedWalk
