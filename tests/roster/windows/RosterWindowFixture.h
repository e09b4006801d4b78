#pragma once

#include "roster/RosterTables.h"
#include "support/windows/Controls.h"
#include "support/windows/Settle.h"
#include "support/windows/Typing.h"

#include "billing/Bills.h"
#include "platform/db/Database.h"
#include "roster/Squads.h"
#include "support/windows/ListClicks.h"
#include "support/windows/NextModal.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <QListWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// What the swimmer editor says when the club has no squad.
inline const QString NoSquadsMessage = QStringLiteral(
    "You must define at least one squad before adding kids\r"
    "Squads are added under Setup > Program parameters, on the tab \"Squad names\".");

// A club database with families, swimmers, squads and bills, Ledra6.ini
// naming it (so Valin6.ini is in its folder), and the scripted interaction
// service; helpers drive a window's controls by object name.
class RosterWindowFixture : public ::testing::Test
{
protected:
    RosterWindowFixture() : ui(ScriptedUi::install())
    {
        QDir().mkpath(dataFolder());
        writeFile(folders.program() + "/Ledra6.ini",
                  "[Directory]\r\nDatabase=" + dataFolder().toUtf8() + "Corvalin.mdb\r\n");
        db.create(dataFolder() + "Corvalin.mdb");
        RosterTables::create(db);
        Bills().createTable(db);
        RosterTables::relateBills(db);
    }

    QString dataFolder() const { return folders.home() + "/club/"; }
    void settings(const QByteArray &lines) { writeFile(dataFolder() + "Valin6.ini", lines); }

    // Table Squads with these names, keys 1, 2 ... in order; an empty name
    // makes a squad without a name.
    void makeSquads(const QStringList &names)
    {
        Squads maker;
        maker.setDB(db);
        maker.ImportSquads();
        for (const QString &name : names)
            db.execute("INSERT INTO Squads (SquadName) VALUES (?)", {name.isEmpty() ? QVariant() : QVariant(name)});
    }

    QVariant value(const QString &sql, const QVariantList &params = {}) { return db.scalar(sql, params); }
    QString text(const QString &sql, const QVariantList &params = {}) { return value(sql, params).toString(); }

    template <typename Widget>
    static Widget *child(QWidget &window, const char *name)
    {
        return control<Widget>(window, name);
    }
    // Types over what the box holds, as a user does.
    static void type(QWidget &window, const char *box, const QString &typed)
    {
        auto *line = child<QLineEdit>(window, box);
        line->selectAll();
        if (typed.isEmpty())
            QTest::keyClick(line, Qt::Key_Backspace);
        else
            QTest::keyClicks(line, typed);
    }
    static QString boxText(QWidget &window, const char *box) { return child<QLineEdit>(window, box)->text(); }
    // An editor holding what was typed in box: Esc and the close box each ask
    // the question, default No, and No keeps it open with what was typed;
    // then Cancel drops it without a question.
    void expectEscAndCloseBoxAskThenCancelDrops(QDialog &editor, const char *box, const QString &question)
    {
        const QString typed = boxText(editor, box);
        for (const bool closeBox : {false, true}) {
            SCOPED_TRACE(closeBox);
            ui.clear();
            ui.answerNo();
            if (closeBox)
                editor.close();
            else
                editor.reject();
            EXPECT_EQ(ui.questions(), QStringList{question});
            EXPECT_EQ(ui.shown().back().byDefault, Ui::DefaultNo);
            EXPECT_TRUE(editor.isVisible());
            EXPECT_EQ(boxText(editor, box), typed);
        }
        ui.clear();
        click(editor, "Cancel");
        EXPECT_TRUE(ui.questions().isEmpty());
        EXPECT_FALSE(editor.isVisible());
    }
    static void click(QWidget &window, const char *button) { child<QAbstractButton>(window, button)->click(); }
    static bool enabled(QWidget &window, const char *name) { return child<QWidget>(window, name)->isEnabled(); }
    static void choose(QWidget &window, const char *combo, const QString &entry)
    {
        auto *box = child<QComboBox>(window, combo);
        const int index = box->findText(entry);
        ASSERT_GE(index, 0) << entry.toStdString();
        box->setCurrentIndex(index);
    }
    static QStringList entries(QWidget &window, const char *list)
    {
        QStringList texts;
        if (auto *box = window.findChild<QListWidget *>(QLatin1String(list))) {
            for (int i = 0; i < box->count(); ++i)
                texts << box->item(i)->text();
        } else if (auto *combo = window.findChild<QComboBox *>(QLatin1String(list))) {
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        }
        return texts;
    }
    // Chooses a list entry as a click would.
    static void pick(QWidget &window, const char *list, int row)
    {
        auto *box = child<QListWidget>(window, list);
        clickLine(box, row);
    }

    // A list that takes the focus (by Tab) shows a current entry without
    // anyone choosing it.
    static void takeFocus(QWidget &window, const char *name)
    {
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(child<QWidget>(window, name), &focusIn);
    }

    // Runs the steps on the next modal dialog once it is open (closing it
    // afterwards when the steps did not), and records its title in
    // modalTitles.
    void whenModalOpens(const std::function<void(QWidget &)> &steps) { ::whenModalOpens(steps, &modalTitles); }

    QStringList modalTitles;
    TestFolders folders;
    ScriptedUi &ui;
    Database db;

    // A box of an editor and the text column it is stored in.
    struct BoxOfColumn
    {
        const char *box;
        const char *column;
        int size;
        const char *words; // the field as the refusal names it
    };
    // One character past the column, typed key by key and saved with OK:
    // refused in words naming the text and the field, the box keeps every
    // keystroke, nothing is stored; the column's size itself is stored
    // whole. stored reads the column back.
    void expectOneCharacterPastTheColumnRefused(QWidget &editor, const BoxOfColumn &c,
                                                const std::function<QVariant()> &stored)
    {
        SCOPED_TRACE(c.box);
        const QVariant before = stored();
        const QString past(c.size + 1, u'W'); // capitals: some boxes store capitals
        ui.clear();
        typeInto(*child<QLineEdit>(editor, c.box), past);
        click(editor, "OK");
        settle();
        EXPECT_EQ(boxText(editor, c.box), past);
        EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("\"%1\" is too long. The %2 takes at most %3 characters.")
                                                 .arg(past, QLatin1String(c.words))
                                                 .arg(c.size)});
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(stored(), before);
        typeInto(*child<QLineEdit>(editor, c.box), past.left(c.size));
        click(editor, "OK");
        settle();
        EXPECT_EQ(stored(), past.left(c.size));
    }
    // A name pasted with a line break and a tab in it (from a spreadsheet or
    // a mail), saved with OK: refused in words showing what was pasted, the
    // box keeps it, nothing is stored.
    void expectPastedControlsRefused(QWidget &editor, const BoxOfColumn &c, const std::function<QVariant()> &stored)
    {
        SCOPED_TRACE(c.box);
        const QVariant before = stored();
        pasteInto(*child<QLineEdit>(editor, c.box), QStringLiteral("A\tB\n"));
        ui.clear();
        click(editor, "OK");
        settle();
        EXPECT_EQ(boxText(editor, c.box), QStringLiteral("A\tB\n"));
        EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("The %1 \"A[tab]B[line break]\" holds a tab and a line "
                                                            "break: it is written on one line of the club's files. "
                                                            "Remove them and save again.")
                                                 .arg(QLatin1String(c.words))});
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(stored(), before);
    }
};
