/*
 * Creates the roster forms' named, twip-placed controls through FormGeometry, and checks typed
 * text against the text columns the boxes are fitted to. fitToColumns tags each line edit with a
 * copy of its column's FieldDef in a dynamic property, and fittedField reads that copy back.
 * Before a save, tooLongIn walks a form's line edits and checks each tagged box for control
 * characters, then for length. storeTrimmed sets a second property so a box's length is measured
 * on its trimmed text. refusesTooLong shows the first refusal to the user.
 */
#include "roster/windows/FormControls.h"

#include "foundation/windows/FormGeometry.h"
#include "platform/TypedLine.h"
#include "platform/Ui.h"
#include "platform/WholeCharacters.h"
#include "platform/db/FieldWords.h"
#include "platform/db/TableDef.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <optional>

namespace {

// The field a box is stored in, set by fitToColumns.
constexpr const char *storedFieldProperty = "corvalinStoredField";
// Set on a box whose text is stored without the blanks around it.
constexpr const char *storedTrimmedProperty = "corvalinStoredTrimmed";

// The field a box was fitted to, read as the FieldDef it was kept as: a
// window converts no variant.
std::optional<FieldDef> fittedField(const QWidget &box)
{
    const QVariant stored = box.property(storedFieldProperty);
    // Only a variant holding exactly a FieldDef counts. An unset property is an invalid variant,
    // so an unfitted box yields no field.
    if (stored.metaType() != QMetaType::fromType<FieldDef>())
        return std::nullopt;
    return *static_cast<const FieldDef *>(stored.constData());
}

} // namespace

QLabel *FormControls::label(QWidget *parent, const QString &text, int left, int top, int width, int height)
{
    return FormGeometry::named(new QLabel(text, parent), nullptr, left, top, width, height);
}

QLabel *FormControls::blueLabel(QWidget *parent, const char *name, const QString &text, int left, int top, int width,
                                int height)
{
    QLabel *caption = FormGeometry::named(new QLabel(text, parent), name, left, top, width, height);
    caption->setStyleSheet(QStringLiteral("color: blue"));
    return caption;
}

QLineEdit *FormControls::textBox(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    return FormGeometry::named(new QLineEdit(parent), name, left, top, width, height);
}

QPushButton *FormControls::button(QWidget *parent, const char *name, const QString &caption, int left, int top,
                                  int width, int height)
{
    auto *pushButton = FormGeometry::named(new QPushButton(caption, parent), name, left, top, width, height);
    // With auto-default off, the button does not become the dialog's default button when it takes
    // the focus.
    pushButton->setAutoDefault(false);
    return pushButton;
}

QCheckBox *FormControls::checkBox(QWidget *parent, const char *name, const QString &caption, int left, int top,
                                  int width, int height)
{
    return FormGeometry::named(new QCheckBox(caption, parent), name, left, top, width, height);
}

QListWidget *FormControls::listBox(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    return FormGeometry::named(new QListWidget(parent), name, left, top, width, height);
}

QListWidgetItem *FormControls::chosenEntry(const QListWidget *list)
{
    const QList<QListWidgetItem *> chosen = list->selectedItems();
    // Several selected entries give the first one listed by selectedItems.
    return chosen.isEmpty() ? nullptr : chosen.first();
}

QComboBox *FormControls::dropDown(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *box = FormGeometry::named(new QComboBox(parent), name, left, top, width, height);
    box->setEditable(false);
    return box;
}

void FormControls::fitToColumns(const TableDef &table, std::initializer_list<std::pair<QLineEdit *, const char *>> boxes)
{
    for (const auto &[box, column] : boxes) {
        const int index = table.fieldIndex(QString::fromLatin1(column));
        // A column the table lacks (index -1), one not of text type, or one of size 0 leaves the
        // box untagged. Such a box is never checked, and columnSize reports 0 for it.
        if (index >= 0 && table.fields[index].type == FieldType::Text && table.fields[index].size > 0)
            box->setProperty(storedFieldProperty, QVariant::fromValue(table.fields[index]));
    }
}

int FormControls::columnSize(const QLineEdit &box)
{
    const std::optional<FieldDef> field = fittedField(box);
    return field ? field->size : 0;
}

QString FormControls::tooLongWords(const FieldDef &field, const QString &typed)
{
    // A size of 0 or less sets no limit. The length is counted by WholeCharacters::count, so with
    // a size of 16 a text of 17 characters is refused and one of 16 passes.
    if (field.size <= 0 || WholeCharacters::count(typed) <= field.size)
        return {};
    return QStringLiteral("\"%1\" is too long. ").arg(typed) + FieldWords::tooLong(field);
}

QString FormControls::boxCaption(const QWidget &form, const QWidget &box)
{
    // The first label whose buddy is the box gives the caption; the others are not looked at.
    for (const QLabel *label : form.findChildren<QLabel *>()) {
        if (label->buddy() != &box)
            continue;
        QString caption = label->text();
        // Drops access-key marks, so "&Last:" becomes "Last:".
        caption.remove(u'&');
        // "ID Number:", "Date last registered-": the caption without its lead-in.
        while (caption.endsWith(u':') || caption.endsWith(u'-'))
            caption.chop(1);
        // Trimming after the chop also clears a blank before the colon: "ID Number :" loses its
        // colon, stops at the blank, and trims to "ID Number".
        return caption.trimmed();
    }
    return {};
}

QString FormControls::typedWords(const FieldDef &field, const QString &typed, const QString &kept)
{
    // The control-character check runs on the text as typed; only when it passes is the length
    // measured, on kept.
    const QString notOneLine = TypedLine::refusal(QStringLiteral("The ") + FieldWords::name(field), typed);
    return notOneLine.isEmpty() ? tooLongWords(field, kept) : notOneLine;
}

QString FormControls::typedWords(const FieldDef &field, const QString &typed)
{
    // With nothing trimmed, the typed text is also the stored text.
    return typedWords(field, typed, typed);
}

void FormControls::storeTrimmed(QLineEdit *box)
{
    box->setProperty(storedTrimmedProperty, true);
}

QString FormControls::stored(const QLineEdit &box)
{
    // A box never given storeTrimmed has no property, which reads as false, so its text is kept
    // exactly as typed.
    return box.property(storedTrimmedProperty).toBool() ? box.text().trimmed() : box.text();
}

QString FormControls::tooLongIn(const QWidget &form)
{
    const QList<QLineEdit *> boxes = form.findChildren<QLineEdit *>();
    for (QLineEdit *box : boxes) {
        // fitted is a copy, so renaming its caption below changes only this refusal's words, not
        // the FieldDef kept on the box.
        std::optional<FieldDef> fitted = fittedField(*box);
        if (!fitted)
            continue;
        FieldDef &field = *fitted;
        // A box with a caption is named as the user sees it, not by its column.
        if (const QString caption = boxCaption(form, *box); !caption.isEmpty())
            field.caption = QStringLiteral("box \"%1\"").arg(caption);
        // A pasted line break is refused though the store would trim it.
        const QString refusal = typedWords(field, box->text(), stored(*box));
        if (!refusal.isEmpty()) {
            // Boxes are checked in findChildren order, and the first refused one takes the focus,
            // so the user lands on the text to change.
            box->setFocus();
            return refusal;
        }
    }
    return {};
}

bool FormControls::refusesTooLong(const QWidget &form)
{
    const QString refusal = tooLongIn(form);
    if (!refusal.isEmpty())
        Ui::instance().message(refusal);
    // True means the message was already shown and the caller must store nothing.
    return !refusal.isEmpty();
}

void FormControls::waitForBilling(QPushButton *button)
{
    button->setEnabled(false);
    // Kiddata::setBilling clears this tooltip once billing is handed in.
    button->setToolTip(QStringLiteral("Comes with the billing windows"));
}
