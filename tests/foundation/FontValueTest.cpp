/*
 * Tests how FontValue reads and writes a printer font setting of the form "name, size, bold,
 * italic". The page-printer rule (parse) and the label-printer rule (parseLabel) each take a table
 * of inputs with the PrintFont they must yield. The token splitter is shared with
 * clsPrinters::get_token. A font given to write must come back unchanged from parse. Both parsers
 * take a fallback name as their second argument, used when the name field is blank.
 */
#include "PrinterSettingsFixture.h"

#include "foundation/FontValue.h"
#include "foundation/clsPrinters.h"

#include <gtest/gtest.h>

namespace {

// One input text and the PrintFont the parser must return for it.
struct FontCase
{
    const char *value;
    PrintFont expected;
};

} // namespace

TEST(FontValue, TokensAreTakenUpToEachCommaAndTheLastOneRepeats)
{
    // get_token cuts the text after the first comma and returns what stood before it; with no
    // comma left it returns the whole remainder and leaves the text as it was, so each further
    // call yields the last field again.
    QString text = "Arial, 10";
    EXPECT_EQ(clsPrinters::get_token(text), "Arial");
    EXPECT_EQ(text, " 10");
    EXPECT_EQ(clsPrinters::get_token(text), " 10");
    EXPECT_EQ(text, " 10");
    // A leading comma gives an empty token and strips only the comma; takeToken is expected to
    // split exactly as get_token does.
    QString empty = ",x";
    EXPECT_EQ(FontValue::takeToken(empty), "");
    EXPECT_EQ(empty, "x");
}

TEST(FontValue, PagePrinterRule)
{
    // Worked traces: "Courier New,12" runs out after the size, so "12" is read again as bold and
    // as italic, and nonzero reads as true; -1 is also true and 0 false. A size that is zero,
    // negative, unreadable, has trailing letters or is out of range becomes 10, while 4 and 72
    // stand. Sizes keep four decimals (9.123456 gives 9.1235). An unreadable or empty flag resets
    // name and size to Arial 10 but keeps a flag read before it.
    const FontCase cases[] = {
        {"Times New Roman, 12,True,False", font("Times New Roman", 12, true)},
        {"Arial, 8.25,false,TRUE", font("Arial", 8.25, false, true)},
        // The defaults are written with numbers for the flags.
        {"Courier New,10,0,0", font("Courier New", 10)},
        {", 14,0,-1", font("Printer Font", 14, false, true)},
        {"   , 14,0,0", font("Printer Font", 14)},
        {"Courier New,0,0,0", font("Courier New", 10)},
        {"Courier New,-3,0,0", font("Courier New", 10)},
        {"Courier New,big,0,0", font("Courier New", 10)},
        {"Courier New,12abc,0,0", font("Courier New", 10)},
        {"Courier New,9.123456,0,0", font("Courier New", 9.1235)},
        // A value of fewer fields repeats its last one.
        {"Courier New,12", font("Courier New", 12, true, true)},
        // A flag that cannot be read gives Arial 10; a flag read before it stays.
        {"Courier, 10,maybe,False", font("Arial", 10)},
        {"Courier New, 12,True,maybe", font("Arial", 10, true)},
        {"Courier New, 12,True,", font("Arial", 10, true)},
        {"Courier New", font("Arial", 10)},
        {"", font("Arial", 10)},
        {"Courier New,1e300,True,True", font("Arial", 10)},
        // A size that leaves no room on a page is 10, as one that is none.
        {"Courier New,10000,True,False", font("Courier New", 10, true)},
        {"Courier New,0.0001,0,0", font("Courier New", 10)},
        {"Courier New,4,0,0", font("Courier New", 4)},
        {"Courier New,72,0,0", font("Courier New", 72)},
    };
    for (const FontCase &c : cases) {
        // Names the input in any failure message, since all cases share one loop.
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FontValue::parse(QString::fromLatin1(c.value), "Printer Font"), c.expected);
    }
}

TEST(FontValue, LabelPrinterRule)
{
    // Under the label rule the size is rounded to a whole number, and halves go to the even
    // neighbour: 8.5 gives 8 and 9.5 gives 10. An unreadable flag reads as false here and does not
    // reset the name or size, so "maybe,1" still gives italic, and "12abc" still falls back to
    // size 10.
    const FontCase cases[] = {
        {"Arial,0,0", font("Arial", 10)},
        {"Arial, 10,True,False", font("Arial", 10, true)},
        {", 12,0,0", font("Printer Font", 12)},
        {"Arial, 8.5,0,0", font("Arial", 8)},
        {"Arial, 9.5,0,0", font("Arial", 10)},
        {"Arial,-4,0,0", font("Arial", 10)},
        {"Arial, 10,maybe,1", font("Arial", 10, false, true)},
        {"Arial, 10,False,-1", font("Arial", 10, false, true)},
        {"Arial, 12abc,1x,-1", font("Arial", 10, false, true)},
        {"Arial", font("Arial", 10)},
        {"Arial,10000,0,0", font("Arial", 10)},
        {"Arial,72,0,0", font("Arial", 72)},
    };
    for (const FontCase &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FontValue::parseLabel(QString::fromLatin1(c.value), "Printer Font"), c.expected);
    }
}

TEST(FontValue, WrittenValuesReadBackUnchanged)
{
    // write trims blanks from the name, puts ", " before the size and spells the flags True or
    // False.
    EXPECT_EQ(FontValue::write(font("  Arial ", 10, true)), "Arial, 10,True,False");
    EXPECT_EQ(FontValue::write(font("Times New Roman", 8.25, false, true)), "Times New Roman, 8.25,False,True");
    for (const PrintFont &f : {font("Arial", 10, true), font("Times New Roman", 8.25, false, true)}) {
        EXPECT_EQ(FontValue::parse(FontValue::write(f), "x"), f);
        // Only bold is compared for parseLabel, because it rounds 8.25 to a whole size.
        EXPECT_EQ(FontValue::parseLabel(FontValue::write(f), "x").bold, f.bold);
    }
}
