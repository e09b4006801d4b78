#include "roster/windows/printLabels.h"

#include "foundation/windows/FormGeometry.h"
#include "foundation/windows/FormGrowth.h"
#include "foundation/FormatMask.h"
#include "foundation/PlaceLine.h"
#include "foundation/Required.h"
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/WaitCursor.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "roster/FamilyBalances.h"
#include "roster/Labels.h"
#include "roster/Squads.h"
#include "platform/windows/KeptNumber.h"
#include "platform/windows/WindowAction.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

namespace {

// One row per swimmer of an active family, by the family's last name; a
// family's rows together.
const QString BySquadQuery = QStringLiteral(
    "SELECT Parents.Parentkey, Parents.Lname1, Parents.Frname1, Parents.Lname2, Parents.Frname2, Parents.Address, "
    "Parents.Town, Parents.State, Parents.Zip, Kids.SquadKey "
    "FROM Parents INNER JOIN Kids ON Parents.Parentkey = Kids.ParentKey "
    "WHERE Parents.Active <> 0 ORDER BY Parents.Lname1, Parents.Parentkey, Kids.KidKey");

// One row per active family, by last name.
const QString ByCategoryQuery = QStringLiteral(
    "SELECT Parentkey, Lname1, Frname1, Lname2, Frname2, Address, Town, State, Zip, Memberkey "
    "FROM Parents WHERE Active <> 0 ORDER BY Lname1, Parentkey");

QSet<qint32> selectedKeys(const QListWidget &list)
{
    QSet<qint32> keys;
    for (const QListWidgetItem *item : list.selectedItems())
        keys.insert(KeptNumber::of(item));
    return keys;
}

} // namespace

printLabels::printLabels(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("printLabels"));
    setWindowTitle(QStringLiteral("Print labels"));
    buildForm();
}

printLabels::~printLabels() = default;

void printLabels::buildForm()
{
    // The right-hand column is wide enough for "Include balance" in the
    // form's own font, with a margin before the edge.
    FormGeometry::setUpForm(this, 6720, 4440);
    m_squadList = FormGeometry::named(new QListWidget(this), "squadlist", 120, 120, 2175, 3255);
    m_categoryList = FormGeometry::named(new QListWidget(this), "catlist", 2400, 120, 2175, 3255);
    for (QListWidget *list : {m_squadList, m_categoryList}) {
        list->setSelectionMode(QAbstractItemView::MultiSelection);
        list->setEnabled(false);
    }
    m_bySquad = FormGeometry::named(new QRadioButton(QStringLiteral("by Squad"), this), "bySquad", 4800, 120, 1800, 255);
    m_byCategory = FormGeometry::named(new QRadioButton(QStringLiteral("by Category"), this), "byCateory", 4800, 480, 1800, 255);
    auto *all = FormGeometry::named(new QCheckBox(QStringLiteral("Select all"), this), "selectAll", 4800, 960, 1800, 255);
    m_includeBalance = FormGeometry::named(new QCheckBox(QStringLiteral("Include balance"), this), "includeBalance", 4800, 1320, 1800, 255);
    m_includeBalance->setChecked(true);
    auto *printit = FormGeometry::named(new QPushButton(QStringLiteral("Print"), this), "Printit", 1200, 3720, 1215, 375);
    printit->setDefault(true);
    auto *cancel = FormGeometry::named(new QPushButton(QStringLiteral("Cancel"), this), "Cancel", 3360, 3720, 1215, 375);

    WindowAction::on(m_bySquad, this, GuardedSlot(QStringLiteral("label by squad"), [this] {
                m_squadList->setEnabled(true);
                m_categoryList->setEnabled(false);
            }));
    WindowAction::on(m_byCategory, this, GuardedSlot(QStringLiteral("label by category"), [this] {
                m_categoryList->setEnabled(true);
                m_squadList->setEnabled(false);
            }));
    WindowAction::on(all, this, GuardedSlot(QStringLiteral("select all"), [this](bool selected) { selectAll(selected); }));
    WindowAction::on(printit, this, GuardedSlot(QStringLiteral("print the labels"), [this] { print(); }));
    // Escape closes a QDialog as Cancel does.
    WindowAction::on(cancel, this, &QDialog::reject);

    // The squad and category lists share the room of a larger window.
    using Share = FormGrowth::Share;
    constexpr int Far = 100000;
    auto *growth = new FormGrowth(this);
    growth->followArea(this, QRect(4700, 0, Far, Far), Share{.moveX = 1});
    growth->follow(m_squadList, Share{.growX = 0.5, .growY = 1});
    growth->follow(m_categoryList, Share{.moveX = 0.5, .growX = 0.5, .growY = 1});
    growth->follow(printit, Share{.moveX = 0.25, .moveY = 1});
    growth->follow(cancel, Share{.moveX = 0.75, .moveY = 1});
}

void printLabels::setDB(Database &db)
{
    m_db = &db;
    const std::unique_ptr<Recordset> types = db.openRecordset(QStringLiteral("MemberTypes"), RecordsetType::Table);
    for (; !types->eof(); types->moveNext()) {
        auto *item = new QListWidgetItem(fieldText(*types, "MemberType"), m_categoryList);
        item->setData(Qt::UserRole, types->value(QStringLiteral("MemberKey")));
    }
}

void printLabels::setSquads(Squads &squads)
{
    for (squads.MoveFirst(); !squads.endFile(); squads.moveNext()) {
        auto *item = new QListWidgetItem(squads.SquadName(), m_squadList);
        item->setData(Qt::UserRole, squads.squadkey());
    }
}

void printLabels::selectAll(bool selected)
{
    QListWidget *list = m_bySquad->isChecked() ? m_squadList : m_categoryList;
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setSelected(selected);
}

QString printLabels::nameLine(const QString &frname1, const QString &lname1, const QString &frname2, const QString &lname2)
{
    if (!lname2.trimmed().isEmpty())
        return frname1 + u' ' + lname1 + QStringLiteral(" & ") + frname2 + u' ' + lname2;
    if (!frname2.isEmpty())
        return frname1 + QStringLiteral(" & ") + frname2 + u' ' + lname1;
    return frname1 + u' ' + lname1;
}

QStringList printLabels::shorterNameLines(const QString &frname1, const QString &lname1, const QString &frname2,
                                          const QString &lname2)
{
    const auto initial = [](const QString &first) {
        const QString trimmed = first.trimmed();
        return trimmed.isEmpty() ? trimmed : trimmed.left(1) + u'.';
    };
    QStringList forms{nameLine(initial(frname1), lname1, initial(frname2), lname2)};
    // Both surnames stay as long as they fit at some size; the family name
    // alone comes last, whole where nothing longer fits.
    if (!lname2.trimmed().isEmpty())
        forms << lname1.trimmed() + QStringLiteral(" & ") + lname2.trimmed();
    forms << lname1.trimmed();
    return forms;
}

QString printLabels::balanceText(const Currency &balance)
{
    if (balance < Currency())
        return FormatMask::format(-balance, QStringLiteral("($####.00)"));
    return FormatMask::format(balance, QStringLiteral("$####.00"));
}

void printLabels::print()
{
    // Nothing chosen prints nothing: the dialog stays and says what to choose.
    if (!m_bySquad->isChecked() && !m_byCategory->isChecked()) {
        Ui::instance().message(QStringLiteral("Choose by Squad or by Category, then the squads or categories to label."));
        return;
    }
    const QSet<qint32> keys = selectedKeys(m_bySquad->isChecked() ? *m_squadList : *m_categoryList);
    if (keys.isEmpty()) {
        Ui::instance().message(m_bySquad->isChecked() ? QStringLiteral("Choose the squads to label.")
                                                      : QStringLiteral("Choose the categories to label."));
        return;
    }
    const WaitCursor wait;
    const int printed = m_bySquad->isChecked() ? labelFamilies(BySquadQuery, "SquadKey", keys)
                                               : labelFamilies(ByCategoryQuery, "Memberkey", keys);
    // The dialog stays, so other squads or categories can be chosen.
    if (printed == 0) {
        Ui::instance().message(m_bySquad->isChecked()
                                   ? QStringLiteral("No active family has a swimmer in the chosen squads: there are no labels to print.")
                                   : QStringLiteral("No active family is in the chosen categories: there are no labels to print."));
        return;
    }
    accept();
}

int printLabels::labelFamilies(const QString &query, const char *keyColumn, const QSet<qint32> &keys)
{
    Database &db = required(m_db, "the labels have no database");
    const std::unique_ptr<Recordset> rows = db.openRecordset(query, RecordsetType::Snapshot);
    // Every family's balance at once, not one ledger query per label.
    std::optional<QHash<qint32, Currency>> balances;
    if (m_includeBalance->isChecked())
        balances = required(m_balances, "the labels have no balances").allBalances();
    labels().setDocumentTitle(QStringLiteral("Address labels"));
    qint32 lastFamily = 0;
    int printed = 0;
    for (; !rows->eof(); rows->moveNext()) {
        const qint32 family = rows->wholeValue(QStringLiteral("Parentkey"));
        if (!keys.contains(rows->wholeValue(QLatin1String(keyColumn))) || family == lastFamily)
            continue;
        const QString name = nameLine(fieldText(*rows, "Frname1"), fieldText(*rows, "Lname1"), fieldText(*rows, "Frname2"), fieldText(*rows, "Lname2"));
        // The balance stays whole on the first line; a long name gives way
        // to a shorter form that keeps the family names.
        const QString balance = balances ? QStringLiteral("   ") + balanceText(balances->value(family)) : QString();
        labels().printLabel({name, fieldText(*rows, "Address"),
                             PlaceLine::of(fieldText(*rows, "Town"), fieldText(*rows, "State"), fieldText(*rows, "Zip"))},
                            balance,
                            shorterNameLines(fieldText(*rows, "Frname1"), fieldText(*rows, "Lname1"),
                                             fieldText(*rows, "Frname2"), fieldText(*rows, "Lname2")));
        lastFamily = family;
        ++printed;
    }
    labels().endDoc();
    return printed;
}

Labels &printLabels::labels()
{
    if (!m_labels)
        m_labels = std::make_unique<Labels>();
    return *m_labels;
}

#include "moc_printLabels.cpp"
