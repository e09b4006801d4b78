/*
 * Checks the About dialog's captions and its OK button, then the credits window that a timer
 * drives. Each tick scrolls the credits by one line, a full pass ends with a picture, and a
 * further tick hides it before the next pass starts over.
 */
#include "shell/windows/About.h"
#include "support/windows/Controls.h"
#include "shell/windows/EasterEgg.h"
#include "support/windows/Settle.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

TEST(About, ShowsTitleAndClosesWithOk)
{
    About about;
    EXPECT_EQ(about.windowTitle(), QString("About KVR Corvalin Pro "));
    EXPECT_EQ(control<QLabel>(about, "Label1")->text(), QString("KVR Corvalin 6.7"));
    control<QWidget>(about, "Line1");
    control<QWidget>(about, "Line2");
    about.show();
    control<QPushButton>(about, "OK")->click();
    settle();
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST(EasterEgg, ScrollsOneLinePerTickAndShowsThePictureAfterAPass)
{
    EasterEgg credits;
    EXPECT_EQ(credits.windowTitle(), QString("KVR Corvalin Pro 6.0 "));
    EXPECT_EQ(control<QTimer>(credits, "Timer1")->interval(), 1300);

    credits.tick();
    // Line 5 alone, at the lowest printed position: four empty lines above it.
    const QStringList firstRows = credits.printedRows();
    ASSERT_EQ(firstRows.size(), 10);
    for (int row = 0; row < 10; ++row)
        EXPECT_EQ(firstRows[row].isEmpty(), row != 8) << row;

    for (int t = 2; t <= 20; ++t)
        credits.tick();
    EXPECT_FALSE(credits.pictureShown());
    credits.tick(); // the 21st tick: lines 21 to 25, all empty
    EXPECT_TRUE(credits.printedRows().join("").isEmpty());
    EXPECT_TRUE(credits.pictureShown());
    EXPECT_TRUE(credits.pictureVisible());
    EXPECT_EQ(credits.first(), 1);
    EXPECT_EQ(credits.last(), 5);

    credits.tick(); // hides the picture and prints nothing
    EXPECT_FALSE(credits.pictureVisible());
    EXPECT_TRUE(credits.printedRows().join("").isEmpty());
    credits.tick(); // the next pass begins again at lines 1 to 5
    EXPECT_EQ(credits.printedRows()[8], firstRows[8]);
}

TEST(EasterEgg, ReopeningStartsAFreshPass)
{
    {
        EasterEgg credits;
        for (int t = 0; t < 7; ++t)
            credits.tick();
    }
    // A fresh window is unaffected by the seven ticks of the one destroyed before it.
    EasterEgg again;
    EXPECT_EQ(again.first(), 1);
    EXPECT_EQ(again.last(), 5);
    EXPECT_FALSE(again.pictureShown());
}
