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
    // Each text box takes no more characters than the text column it is
    // stored in holds, so nothing is cut silently when it is stored.
    static void fitToColumns(const TableDef &table, std::initializer_list<std::pair<QLineEdit *, const char *>> boxes);
    // A button that opens one of billing's windows: disabled, and saying
    // why, until those windows are part of the program.
    static void waitForBilling(QPushButton *button);
};
