/*
 * Checks how a swimmer's ID number is built: first SwimmerIdNumber::build directly, over a table
 * of methods, regions and names for one birthday, then through the swimmer editor. The editor
 * stores a built ID only when the ID box was empty and left untouched. The editor tests set the
 * region in Valin6.ini and read the stored IDNumber column back.
 */
#include "kDetailsFixture.h"

namespace {

class kDetailsIdNumberTest : public kDetailsFixture
{
};

} // namespace

TEST(SwimmerIdNumberTest, BuildsByTheMethod)
{
    // Every built ID below holds this day as 031405 (month, day, two-digit year), at the end under
    // USS 1997 and at the start under USS 1998.
    const QDate born(2005, 3, 14);
    struct Case { const char *method, *lsc, *first, *initial, *last, *id; };
    // Under USS 1998, traced on Annabel M Smithers: 031405, then ANN from the first name, the
    // initial M, then SMIT from the last name; short names are padded with * (Al gives AL*, Li
    // gives LI**), and an empty initial adds nothing.
    const Case cases[] = {
        {"USS 1998", "NE", "Al", "m", "Li", "031405AL*MLI**"},
        {"USS 1998", "NE", "Al", "", "Li", "031405AL*LI**"},
        {"USS 1998", "NE", "Annabel", "M", "Smithers", "031405ANNMSMIT"},
        {"USS 1997", "NE", "Anna", "M", "Smith", "NE8SAM031405"},
        // Other meet programs read the ID: capitals A-Z, digits and "*" only.
        {"USS 1997", "CT", "anna", "", "smith", "CT8SA031405"},
        {"USS 1997", "PC", "bo", "Q", "mills", "PC8MBQ031405"},
        {"USS 1997", "PC", "\u00e9va", "", "o'hara", "PC8OE031405"},
        {"USS 1997", "CT", "Zo\u00eb", "\"", "\u0141\u00f3d\u017a", "CT8LZ031405"},
        {"USS 1998", "CT", "\u00c9va", "*", "O'Neil", "031405EVA*ONEI"},
        {"USS 1998", "CT", "\u5c71\u7530", "", "D\u00fcrr \U0001F600", "031405***DURR"},
        {"Manual ID", "NE", "Anna", "M", "Smith", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(SwimmerIdNumber::build(c.method, c.lsc, born, QString::fromUtf8(c.first), QString::fromUtf8(c.initial),
                                         QString::fromUtf8(c.last)),
                  c.id);
    }
    // The date an import stores for no birthday makes no ID; nor does none.
    for (const QDate &none : {QDate(1900, 1, 1), QDate()})
        EXPECT_EQ(SwimmerIdNumber::build("USS 1997", "CT", none, "Anna", "M", "Smith"), "");
}

TEST_F(kDetailsIdNumberTest, AnIdNumberIsBuiltOnlyForAnUntouchedEmptyBox)
{
    // The region is written in lower case here and comes out as NE in the ID.
    settings("[Team]\r\nLSC=ne\r\n");
    const QVariantList born = {"Birthday", QDate(2005, 3, 14), "Initial", "M"};
    struct Case { const char *name; const char *storedId; const char *typed; const char *expected; };
    // The last case stores S-1 and types nothing over it (one Backspace over the selection), so
    // the emptied box must stay empty rather than be built again.
    const Case cases[] = {
        {"empty, built", nullptr, nullptr, "NE8SAM031405"},
        {"stored, kept", "S-1", nullptr, "S-1"},
        {"typed, kept", nullptr, "T-1", "T-1"},
        {"cleared, not rebuilt", "S-1", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db.execute("DELETE FROM Kids");
        QVariantList columns = born;
        if (c.storedId)
            columns << "IDNumber" << c.storedId;
        const qint32 key = addKid("Anna", "Ann", columns);
        auto editor = editing();
        if (c.typed)
            type(*editor, "IDNum", c.typed);
        click(*editor, "OK");
        EXPECT_EQ(kid("IDNumber", key).toString(), c.expected);
    }
}

TEST_F(kDetailsIdNumberTest, AnIdNumberIsBuiltFromTheSwimmerAsStored)
{
    settings("[Team]\r\nLSC=ne\r\n");
    auto editor = adding();
    type(*editor, "Initial", "M");
    type(*editor, "bday", "03-14-2005");
    click(*editor, "OK"); // no first name: refused
    EXPECT_EQ(ui.messages(), QStringList{"No first name"});
    EXPECT_EQ(boxText(*editor, "IDNum"), "");
    type(*editor, "frname", "Anna");
    click(*editor, "OK");
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(kid("IDNumber", lastKid()).toString(), "NE8SAM031405");
}
