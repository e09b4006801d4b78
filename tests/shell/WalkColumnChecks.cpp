#include "WalkColumnChecks.h"
#include "UnsavedWalk.h"

#include "roster/windows/FormControls.h"
#include "platform/db/Database.h"
#include "platform/db/TableDef.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <QTest>

namespace UnsavedWalk {

// The most characters each text column of the club's tables holds, by its
// name in lower case (the smallest where two tables share a name).
QMap<QString, int> textColumnSizes(Database &db)
{
    QMap<QString, int> sizes;
    for (const QString &table : db.tableNames()) {
        for (const FieldDef &field : db.tableDef(table).fields) {
            const QString name = field.name.toLower();
            if (field.type == FieldType::Text && field.size > 0)
                sizes[name] = sizes.contains(name) ? std::min(sizes[name], field.size) : field.size;
        }
    }
    return sizes;
}

namespace {

// Windows whose boxes are named like a column of the club's tables but feed
// none, each with the reason.
const QMap<QString, QString> BoxesOfNoColumn{
    {"Setupform", "the team's own address and contact, kept in the settings"},
};

// A box named after a text column ("lname", "txMeetname", "Desc") whose save
// is not held to the column: what is typed past it would be refused by the
// database in words that do not name it, or cut.
QStringList boxPastItsColumn(const QWidget &window, const QLineEdit &box, const QMap<QString, int> &sizes)
{
    static const QRegularExpression prefix(QStringLiteral("^(txt|tx)"), QRegularExpression::CaseInsensitiveOption);
    if (box.isReadOnly() || box.objectName().isEmpty() || BoxesOfNoColumn.contains(classOf(window)))
        return {};
    for (QString name : {box.objectName(), box.objectName().remove(prefix)}) {
        name = name.toLower();
        const int held = FormControls::columnSize(box);
        if (sizes.contains(name) && (held <= 0 || held > sizes[name]))
            return {QStringLiteral("%1: the box %2 is held to %3 characters, its column %4")
                        .arg(classOf(window), box.objectName())
                        .arg(held)
                        .arg(sizes[name])};
    }
    return {};
}

} // namespace

QStringList boxesPastTheirColumn(QWidget &window, const QMap<QString, int> &sizes)
{
    QStringList faults;
    for (const QLineEdit *box : window.findChildren<QLineEdit *>())
        faults << boxPastItsColumn(window, *box, sizes);
    return faults;
}

// The boxes a grid opens to edit a cell are held to their column too: an
// editor is opened in each column of the first row, checked, and closed
// with Esc, nothing stored.
QStringList gridEditorsPastTheirColumn(QWidget &window, const QMap<QString, int> &sizes)
{
    QStringList faults;
    for (QAbstractItemView *view : window.findChildren<QAbstractItemView *>()) {
        QAbstractItemModel *model = view->model();
        if (!view->isVisible() || !model || model->rowCount() == 0)
            continue;
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex cell = model->index(0, column);
            if (!(model->flags(cell) & Qt::ItemIsEditable))
                continue;
            view->edit(cell);
            QWidget *editor = view->indexWidget(cell);
            if (!editor)
                continue;
            if (auto *line = qobject_cast<QLineEdit *>(editor))
                faults << boxPastItsColumn(window, *line, sizes);
            QTest::keyClick(editor, Qt::Key_Escape);
        }
    }
    return faults;
}

} // namespace UnsavedWalk
