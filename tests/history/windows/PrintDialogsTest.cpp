#include "history/HistoryDb.h"

#include "history/windows/Improved.h"
#include "history/windows/PrintTimes.h"
#include "history/windows/fastSwims.h"
#include "platform/printer/RecordingPrinter.h"
#include "support/ScriptedUi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

class PrintDialogsTest : public HistoryDb
{
protected:
    QStringList printed()
    {
        QStringList out;
        for (const PrintPrimitive &p : rec->primitives(PrintPrimitive::Text))
            if (!p.text.trimmed().isEmpty())
                out << p.text.trimmed();
        return out;
    }
    ScriptedUi &ui = ScriptedUi::install();
    RecordingPrinter rec;
};

TEST_F(PrintDialogsTest, SwimmerTimesPrintTheChosenSquadByItsKey)
{
    db.execute("CREATE TABLE Squads (SquadKey INTEGER PRIMARY KEY, SquadName TEXT)");
    db.execute("INSERT INTO Squads VALUES (4, 'Seniors'), (9, 'Juniors')");
    const qint32 ann = addKid("Ann", "Lee");
    db.execute("UPDATE Kids SET SquadKey = 9");
    addSwim(ann, addMeet("Open", QDate(2024, 3, 9)), 1, 50, 31.5f);

    PrintTimes dialog;
    dialog.setDB(db);
    auto *squads = dialog.findChild<QListWidget *>("squadlist");
    ASSERT_EQ(squads->count(), 2);
    squads->item(1)->setSelected(true);
    emit squads->itemClicked(squads->item(1));
    dialog.findChild<QPushButton *>("Printit")->click();
    EXPECT_EQ(ui.messages(), QStringList({"Choose at least one squad and one course."}));
    dialog.findChild<QCheckBox *>("opYDS")->setChecked(true);
    dialog.findChild<QPushButton *>("Printit")->click();
    const QStringList texts = printed();
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_TRUE(texts[0].startsWith("Best times -Juniors "));
    EXPECT_TRUE(texts.contains("31.50"));
}

TEST_F(PrintDialogsTest, FastestSwimsRefuseABadCountAndABadAgeDate)
{
    fastSwims dialog;
    dialog.setDB(db);
    auto *top = dialog.findChild<QComboBox *>("topCount");
    top->setEditText("ten");
    dialog.findChild<QPushButton *>("Printit")->click();
    top->setEditText("5");
    dialog.findChild<QCheckBox *>("byAge")->click();
    dialog.findChild<QLineEdit *>("ageDate")->setText("13-45-2003");
    dialog.findChild<QPushButton *>("Printit")->click();
    ASSERT_EQ(ui.messages().size(), 2);
    EXPECT_TRUE(ui.messages()[0].startsWith("Type how many swimmers"));
    EXPECT_EQ(ui.messages()[1], "Illegal date");
    EXPECT_TRUE(printed().isEmpty());

    dialog.findChild<QLineEdit *>("ageDate")->setText("06-01-2024");
    dialog.findChild<QPushButton *>("Printit")->click();
    EXPECT_EQ(printed().first(), "Top 5 Times");
    EXPECT_TRUE(printed().contains("Girls  10&U 50 Yd Free"));
}

TEST_F(PrintDialogsTest, TimesAtOneMeetPrintsTheChosenMeetForTheChosenSquads)
{
    db.execute("CREATE TABLE Squads (SquadKey INTEGER PRIMARY KEY, SquadName TEXT)");
    db.execute("INSERT INTO Squads VALUES (4, 'Seniors')");
    const qint32 ann = addKid("Ann", "Lee");
    db.execute("UPDATE Kids SET SquadKey = 4");
    addMeet("Older", QDate(2023, 1, 1));
    addSwim(ann, addMeet("Open", QDate(2024, 3, 9)), 1, 50, 31.5f);

    Improved dialog;
    dialog.setDB(db);
    auto *meets = dialog.findChild<QListWidget *>("lsMeets");
    ASSERT_EQ(meets->count(), 2);
    EXPECT_TRUE(meets->item(0)->text().endsWith(" Open"));
    meets->setCurrentRow(0);
    emit meets->itemClicked(meets->item(0));
    dialog.findChild<QListWidget *>("lsSquads")->item(0)->setSelected(true);
    dialog.findChild<QPushButton *>("Printit")->click();
    const QStringList texts = printed();
    ASSERT_GE(texts.size(), 3);
    EXPECT_EQ(texts[0], "Swimmers achieving best times");
    EXPECT_TRUE(texts.contains("Ann Lee"));
    EXPECT_TRUE(texts.contains("31.50"));
}
