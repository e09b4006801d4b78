#include "SetupformFixture.h"

namespace {

class SetupformIdNumbersTest : public SetupformFixture
{
};

} // namespace

TEST_F(SetupformIdNumbersTest, BuildThemNowMakesIdNumbersByTheMethodShown)
{
    setup.getDatabase();
    setup.setLSC("CT");
    const qint32 ann = addSwimmer("Ann", "B", "", "Smith", QDate(1990, 7, 3));
    const qint32 al = addSwimmer("Al", "", "Ray", "Li", QDate(2001, 12, 25));
    const qint32 unborn = addSwimmer("Zed", "", "", "Zulu", QDate(), "TYPED");
    // The date an import stores for a swimmer its file gave no birthday.
    const qint32 imported = addSwimmer("Eva", "", "", "Kowalska", QDate(1900, 1, 1), "KEPT");
    // Letters other programs do not read: folded, in capitals, or left out.
    const qint32 typed = addSwimmer("\u00e9va", "\"", "", "O'N\u00e9il", QDate(2005, 9, 12));
    const qint32 lower = addSwimmer("quinn", "", "", "\u0141\u00f3d\u017a", QDate(2009, 1, 2));
    open();
    control<QRadioButton>("USS1997")->click();
    click("BuildIDs");
    EXPECT_EQ(idOf(ann), "CT8SAB070390|SAB");
    EXPECT_EQ(idOf(typed), "CT8OE091205|OE");
    EXPECT_EQ(idOf(lower), "CT8LQ010209|LQ");
    EXPECT_EQ(idOf(unborn), "TYPED|");
    EXPECT_EQ(idOf(imported), "KEPT|");
    EXPECT_TRUE(ui.questions().isEmpty());
    const QString named = "No ID number was built for 2 swimmer(s) without a birthday: Zulu, Zed; Kowalska, Eva. "
                          "Type their birthdays in Kid Details, then build again.";
    EXPECT_EQ(ui.messages(), QStringList({named}));

    control<QRadioButton>("USS1998")->click();
    click("BuildIDs");
    EXPECT_EQ(idOf(al), "122501AL*RLI**|");
    EXPECT_EQ(idOf(typed), "091205EVA*ONEI|");
    EXPECT_EQ(idOf(lower), "010209QUI*LODZ|");
    EXPECT_EQ(idOf(imported), "KEPT|");

    // Manual ID: no rule, so nothing typed by hand is erased.
    control<QRadioButton>("ManualID")->click();
    click("BuildIDs");
    EXPECT_EQ(idOf(al), "122501AL*RLI**|");
    EXPECT_EQ(ui.messages().size(), 3);
    EXPECT_EQ(form->idMethod(), "Manual ID");
}

// IDs built with an LSC typed but never saved kept it after Cancel.
TEST_F(SetupformIdNumbersTest, BuildThemNowWithAnLscTypedSavesItWithTheIds)
{
    setup.getDatabase();
    setup.setLSC("CT");
    const qint32 ann = addSwimmer("Ann", "B", "", "Smith", QDate(1990, 7, 3), "OLD");
    open();
    control<QRadioButton>("USS1997")->click();
    control<QComboBox>("LSC")->setEditText("ne New England");
    ui.answerNo();
    click("BuildIDs");
    ASSERT_EQ(ui.questions(), QStringList({"The ID numbers will start with the LSC NE, which is not saved yet.\n"
                                           "Save the LSC NE now and build the ID numbers?"}));
    EXPECT_EQ(idOf(ann), "OLD|");
    EXPECT_EQ(Setupdata().LSC(), "CT");

    ui.answerYes();
    click("BuildIDs");
    EXPECT_EQ(idOf(ann), "NE8SAB070390|SAB");
    click("Cancel");
    EXPECT_EQ(Setupdata().LSC(), "NE");

    // The 1999 method has no LSC in it: nothing to ask.
    open();
    control<QComboBox>("LSC")->setEditText("XX");
    control<QRadioButton>("USS1998")->click();
    click("BuildIDs");
    EXPECT_EQ(ui.questions().size(), 2);
    EXPECT_EQ(idOf(ann), "070390ANNBSMIT|");
    click("Cancel");
    EXPECT_EQ(Setupdata().LSC(), "NE");
}
