#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QWidget;
struct FieldDef;
struct TableDef;

// The controls of the roster's forms, each named as the form names it (so
// code and tests find it) and placed in twips.
class FormControls
{
public:
    static QLabel *label(QWidget *parent, const QString &text, int left, int top, int width, int height);
    // The forms' captions over lists: blue text.
    static QLabel *blueLabel(QWidget *parent, const char *name, const QString &text, int left, int top, int width,
                             int height);
    static QLineEdit *textBox(QWidget *parent, const char *name, int left, int top, int width, int height);
    static QPushButton *button(QWidget *parent, const char *name, const QString &caption, int left, int top,
                               int width, int height);
    static QCheckBox *checkBox(QWidget *parent, const char *name, const QString &caption, int left, int top,
                               int width, int height);
    static QListWidget *listBox(QWidget *parent, const char *name, int left, int top, int width, int height);
    // The entry the user chose (clicked or selected) in a list; null when
    // none. A list that only has the focus has a current entry but none
    // chosen.
    static QListWidgetItem *chosenEntry(const QListWidget *list);
    // A drop-down list that takes no typing.
    static QComboBox *dropDown(QWidget *parent, const char *name, int left, int top, int width, int height);
    // Each text box learns the text column it is stored in. It keeps every
    // keystroke; a save first asks refusesTooLong, so a text longer than the
    // column holds is refused in words, never cut.
    static void fitToColumns(const TableDef &table, std::initializer_list<std::pair<QLineEdit *, const char *>> boxes);
    // The size of the column a box is fitted to; 0 when it is fitted to none.
    static int columnSize(const QLineEdit &box);
    // The words refusing a text typed for a field that holds less ("\"...\"
    // is too long. The last name takes at most 16 characters."); empty when
    // the field takes it.
    static QString tooLongWords(const FieldDef &field, const QString &typed);
    // The words refusing a typed text: a control character (a pasted line
    // break or tab, TypedLine), then a text too long; empty when the field
    // takes it.
    static QString typedWords(const FieldDef &field, const QString &typed);
    // The same, measuring the length of kept, the text as it is stored.
    static QString typedWords(const FieldDef &field, const QString &typed, const QString &kept);
    // The box's text is stored without the blanks around it, and its
    // length counted so (a name).
    static void storeTrimmed(QLineEdit *box);
    // The box's text as it is stored.
    static QString stored(const QLineEdit &box);
    // Before a form stores: the refusal of the first of its boxes fitted to
    // a column whose text holds a control character or is longer than the
    // column holds, that box taking the focus; empty when every box fits.
    // A box whose label is its buddy is named by the label's caption
    // ("The box \"Last\" takes ...").
    static QString tooLongIn(const QWidget &form);
    // The caption of the label whose buddy the box is, without an access
    // key or a trailing colon; empty without one.
    static QString boxCaption(const QWidget &form, const QWidget &box);
    // The same refusal told to the user: true when the save must store
    // nothing.
    static bool refusesTooLong(const QWidget &form);
    // A button that opens one of billing's windows: disabled, and saying
    // why, until those windows are part of the program.
    static void waitForBilling(QPushButton *button);
};
