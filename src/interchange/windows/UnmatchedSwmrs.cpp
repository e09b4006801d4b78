/*
 * A dialog for entries of an import file that match no swimmer in the database. setCollection
 * fills the left list with the entry texts. Clicking an entry parses it and lists swimmers with
 * that last name, and the partial match box lists last names starting with the typed text. Assign
 * ties the entry to the chosen swimmer. For an SDIF import the pairing is collected and handed to
 * the importer in leave; for a Vessa5 import it is stored at once through that importer. setVessa5
 * and setsdi choose the importer, one at a time, and setDB must come first for any search. Leaving
 * with entries still listed asks first.
 */
#include "interchange/windows/UnmatchedSwmrs.h"

#include "foundation/DateText.h"
#include "foundation/Numbers.h"
#include "foundation/windows/FormGeometry.h"
#include "foundation/windows/FormGrowth.h"
#include "foundation/clsPrinters.h"
#include "interchange/SDIFile.h"
#include "interchange/Vessa5Data.h"
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/db/Recordset.h"
#include "platform/windows/ListChoice.h"
#include "roster/windows/FormControls.h"
#include "platform/windows/KeptNumber.h"
#include "platform/windows/WindowAction.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <limits>

UnmatchedSwmrs::UnmatchedSwmrs(QWidget *parent)
    : UnsavedWork(parent)
{
    buildForm();
}

UnmatchedSwmrs::~UnmatchedSwmrs() = default;

void UnmatchedSwmrs::buildForm()
{
    setObjectName(QStringLiteral("UnmatchedSwmrs"));
    setWindowTitle(QStringLiteral("Unmatched Swimmers"));
    // A little taller than designed: the bottom buttons end at 4455 twips.
    FormGeometry::setUpForm(this, 9210, 4560);
    // Places and sizes are in twips, like the form size above.
    m_unmatched = FormControls::listBox(this, "unmatchedlist", 480, 480, 2775, 3375);
    m_fuzzName = FormControls::textBox(this, "fuzzName", 4320, 240, 1815, 285);
    // Wide enough for its caption.
    QPushButton *part = FormControls::button(this, "part", QStringLiteral("&Partial last name match"), 6240, 240, 2850, 375);
    part->setToolTip(QStringLiteral("Search for last names starting with..."));
    m_swimmers = FormControls::listBox(this, "swmrlist", 4320, 720, 3615, 2400);
    m_assign = FormControls::button(this, "Assign", QStringLiteral("&Assign"), 4920, 3480, 1335, 495);
    m_assign->setToolTip(QStringLiteral("Assign swimmer to correctly spelled name"));
    QPushButton *close = FormControls::button(this, "Closit", QStringLiteral("Close"), 6960, 3480, 975, 495);
    close->setToolTip(QStringLiteral("Quit working with unmatched"));
    QPushButton *print = FormControls::button(this, "Printnames", QStringLiteral("P&rint"), 480, 4080, 1095, 375);
    print->setToolTip(QStringLiteral("Print list of swimmers and events"));
    m_delete = FormControls::button(this, "delete", QStringLiteral("&Delete"), 2040, 4080, 975, 375);
    m_delete->setToolTip(QStringLiteral("Delete selected  swimmer"));
    m_delete->setEnabled(false);

    // Both lists take the room of a larger window; the buttons move along.
    using Share = FormGrowth::Share;
    auto *growth = new FormGrowth(this);
    // The fractions split added width between the lists: 0.4 to the left list, 0.6 to the right
    // one, which also moves by the left list's 0.4.
    growth->follow(m_unmatched, Share{.growX = 0.4, .growY = 1});
    growth->follow(m_fuzzName, Share{.moveX = 0.4, .growX = 0.6});
    growth->follow(part, Share{.moveX = 1});
    growth->follow(m_swimmers, Share{.moveX = 0.4, .growX = 0.6, .growY = 1});
    growth->follow(m_assign, Share{.moveX = 0.7, .moveY = 1});
    growth->follow(close, Share{.moveX = 1, .moveY = 1});
    growth->follow(print, Share{.moveY = 1});
    growth->follow(m_delete, Share{.moveY = 1});

    ListChoice::connect(m_unmatched, this, GuardedSlot(QStringLiteral("find the swimmers"), [this] { entryClicked(); }));
    WindowAction::on(part, this, GuardedSlot(QStringLiteral("find the swimmers"), [this] { partialMatch(); }));
    WindowAction::on(m_assign, this, GuardedSlot(QStringLiteral("assign the swimmer"), [this] { assign(); }));
    closesAsking(close);
    WindowAction::on(print, this, GuardedSlot(QStringLiteral("print the list"), [this] { printNames(); }));
    WindowAction::on(m_delete, this, GuardedSlot(QStringLiteral("delete the swimmer"), [this] { deleteEntry(); }));
}

void UnmatchedSwmrs::setVessa5(Vessa5Data &importer)
{
    // Setting one importer clears the other, so parseEntry and storeAssignment always see a single
    // entry format.
    m_sibling = &importer;
    m_sdif = nullptr;
}

void UnmatchedSwmrs::setsdi(SDIFile &importer)
{
    m_sdif = &importer;
    m_sibling = nullptr;
}

void UnmatchedSwmrs::setDB(Database &db)
{
    m_db = &db;
    // m_kids runs the name searches and the nickname edit on this database.
    m_kids.setDB(db);
}

void UnmatchedSwmrs::setCollection(const QStringList &entries)
{
    m_unmatched->clear();
    m_unmatched->addItems(entries);
    // Pairings from an earlier collection are dropped, so they are never handed to the importer
    // again.
    m_assignments.clear();
}

UnmatchedSwmrs::EntryParts UnmatchedSwmrs::parseEntry(const QString &entry) const
{
    EntryParts parts;
    const QString text = entry.trimmed();
    if (m_sibling) {
        // " 12 John Smith": record number, first name, the rest.
        const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
        // " 12 John Smith" gives record 12, first name John and last name Smith; "12 Mary Ann Lee"
        // gives last name "Ann Lee". A first word that is not a number in range gives record 0.
        parts.record = Numbers::storedWhole(words.value(0), 0, std::numeric_limits<qint32>::max()).value_or(0);
        parts.firstName = words.value(1);
        parts.lastName = words.mid(2).join(u' ').trimmed();
        return parts;
    }
    // "Smith, John A - ABC"
    const qsizetype comma = text.indexOf(u',');
    // With no comma both names stay empty, so the last name search gets an empty name.
    if (comma < 0)
        return parts;
    parts.lastName = text.left(comma);
    const QString rest = text.mid(comma + 1);
    // For "Smith, John A - ABC" the rest is " John A - ABC", which gives "John A". Without " - ",
    // indexOf returns -1 and left(-1) keeps the whole rest.
    parts.firstName = rest.left(rest.indexOf(QStringLiteral(" - "))).trimmed();
    return parts;
}

void UnmatchedSwmrs::entryClicked()
{
    m_delete->setEnabled(true);
    m_assign->setEnabled(true);
    if (!m_unmatched->currentItem() || !m_db)
        return;
    m_clicked = parseEntry(m_unmatched->currentItem()->text());
    // m_clicked keeps the parsed entry, and the search uses its last name.
    const std::unique_ptr<Recordset> found = m_kids.findLastNames(m_clicked.lastName);
    listFoundSwimmers(*found);
}

void UnmatchedSwmrs::partialMatch()
{
    if (!m_db)
        return;
    // Uses only the typed text and ignores which entry is clicked.
    const std::unique_ptr<Recordset> found = m_kids.fuzzyLastNames(m_fuzzName->text());
    listFoundSwimmers(*found);
}

void UnmatchedSwmrs::listFoundSwimmers(Recordset &found)
{
    m_swimmers->clear();
    // A recordset that is both at BOF and at EOF is empty, so the swimmer list stays cleared.
    if (found.bof() && found.eof())
        return;
    // moveFirst reads from the start even if the recordset has already been moved.
    for (found.moveFirst(); !found.eof(); found.moveNext()) {
        auto *row = new QListWidgetItem(found.value("frname").toString() + u' ' + found.value("lname").toString());
        // Each row keeps its KidKey, which assign reads back through KeptNumber.
        row->setData(Qt::UserRole, found.value("KidKey"));
        m_swimmers->addItem(row);
    }
}

void UnmatchedSwmrs::assign()
{
    QListWidgetItem *entry = m_unmatched->currentItem();
    QListWidgetItem *swimmer = m_swimmers->currentItem();
    // Both rows must be current and also selected; a current row that was deselected does not
    // count.
    if (!entry || !swimmer || !entry->isSelected() || !swimmer->isSelected())
        return;
    const qint32 kidKey = KeptNumber::of(swimmer);
    // Assign stays disabled until the next entry click enables it again.
    m_assign->setEnabled(false);
    // Loads the chosen swimmer, so the question shows the name stored in the database.
    m_kids.setKidkey(kidKey);
    const QString question = QStringLiteral("Store events for ") + entry->text() + u'\r' + QStringLiteral("as ")
                             + m_kids.frname() + u' ' + m_kids.LastName();
    if (Ui::instance().question(question, QStringLiteral("Change Name"))) {
        const EntryParts parts = parseEntry(entry->text());
        // The entry's first name, in capitals, becomes the nickname only when the swimmer has
        // none; an existing nickname is kept.
        if (m_kids.Nickname().isEmpty()) {
            m_kids.Edit();
            m_kids.setNickname(parts.firstName.toUpper());
            m_kids.updateRecord();
        }
        // The entry leaves the list only once it is stored; a refused entry stays for another try.
        if (storeAssignment(kidKey, entry->text(), parts))
            delete m_unmatched->takeItem(m_unmatched->row(entry));
    }
    // Matching the last entry closes the dialog through reject.
    if (m_unmatched->count() == 0)
        reject();
}

bool UnmatchedSwmrs::storeAssignment(qint32 kidKey, const QString &entry, const EntryParts &parts)
{
    if (m_sdif) {
        // Key 1234 gives " 1234 - Smith, John A - ABC"; a negative key such as -5 gives "-5 -
        // Smith, John A - ABC", with no leading space.
        m_assignments << QString::number(kidKey).prepend(kidKey >= 0 ? QStringLiteral(" ") : QString())
                             + QStringLiteral(" - ") + entry;
        return true;
    }
    // With no importer set, nothing is stored and the entry stays in the list.
    if (!m_sibling)
        return false;
    QString refusal;
    // Stores the events of the entry's record number under the swimmer's key. On failure a reason
    // is shown only when the importer gave one.
    if (m_sibling->add_swevents(kidKey, parts.record, &refusal))
        return true;
    if (!refusal.isEmpty())
        Ui::instance().message(refusal);
    return false;
}

void UnmatchedSwmrs::deleteEntry()
{
    QListWidgetItem *entry = m_unmatched->currentItem();
    if (!entry || !entry->isSelected())
        return;
    // Only removes the entry from the list; nothing is stored for it.
    delete m_unmatched->takeItem(m_unmatched->row(entry));
    m_delete->setEnabled(false);
}

void UnmatchedSwmrs::printNames()
{
    // Takes the meet name and date from whichever importer is set; with neither, the name is empty
    // and the date is null.
    const QString meet = m_sdif ? m_sdif->Meetname() : m_sibling ? m_sibling->getMeetName() : QString();
    const QDate date = m_sdif ? m_sdif->getDate() : m_sibling ? m_sibling->getMeetDate() : QDate();
    clsPrinters printer;
    printer.setDocumentTitle(QStringLiteral("Unmatched swimmers"));
    // A line longer than the page (a long meet name, a file's long line) is
    // cut at the margin rather than run off the paper.
    printer.lPrintcr(printer.restOfLine(QStringLiteral("Unmatched Swimmers - ") + meet + u' ' + DateText::format(date, "mm-dd-yyyy")));
    printer.newLine();
    for (int i = 0; i < m_unmatched->count(); ++i)
        printer.lPrintcr(printer.restOfLine(m_unmatched->item(i)->text()));
    printer.endDoc();
}

QString UnmatchedSwmrs::ownWork() const
{
    // Non-empty while any entry remains; mayLeave turns this text into its question.
    return m_unmatched->count() > 0 ? QStringLiteral("Some swimmers are still unmatched.\rDo you want to skip them for now?")
                                    : QString();
}

bool UnmatchedSwmrs::mayLeave()
{
    const QString question = unsavedWork();
    // No is the default answer, so the dialog stays open unless the user chooses to skip the
    // entries.
    return question.isEmpty() || Ui::instance().warningQuestion(question, QStringLiteral("Unmatched Swimmers"), Ui::DefaultNo);
}

void UnmatchedSwmrs::leave()
{
    // Only SDIF pairings are handed over here; Vessa5 pairings were stored at assign time.
    if (m_sdif)
        m_sdif->setMatched(m_assignments);
    m_assignments.clear();
    m_unmatched->clear();
    m_swimmers->clear();
    // Ends as Accepted whether or not entries are left.
    done(QDialog::Accepted);
}

#include "moc_UnmatchedSwmrs.cpp"
