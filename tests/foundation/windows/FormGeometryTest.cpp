#include "foundation/windows/FormGeometry.h"
#include "support/windows/CaptionCheck.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

// Captions measured for a narrower font: one with room to grow takes it; one
// without shows whole in a smaller size rather than run under the box beside it.
TEST(FormGeometry, CaptionsShowWholeWithoutRunningUnderTheirNeighbours)
{
    QDialog form;
    FormGeometry::setUpForm(&form, 6000, 1500);
    auto *roomy = FormGeometry::named(new QLabel("Spouse last name if different", &form), "roomy", 120, 120, 600, 255);
    auto *tight = FormGeometry::named(new QLabel("Spouse last name if different", &form), "tight", 120, 600, 600, 255);
    auto *box = FormGeometry::named(new QLineEdit(&form), "box", 2070, 570, 1500, 315);
    auto *check = FormGeometry::named(new QCheckBox("Show family's balance", &form), "check", 4050, 1000, 600, 255);
    const qreal designed = tight->font().pointSizeF();
    form.show();

    EXPECT_EQ(cutCaptions(form), QStringList());
    EXPECT_EQ(roomy->font().pointSizeF(), designed);
    EXPECT_LT(tight->font().pointSizeF(), designed);
    EXPECT_LT(tight->geometry().right(), box->x());
    EXPECT_LE(check->geometry().right(), form.width());
}

// A frame's controls placed just below a caption drawn on its top line: here
// the caption stands above the line, so they move down below it together,
// and a frame too short for them then grows; a frame with room, or without a
// caption, keeps its controls where they were placed.
TEST(FormGeometry, ControlsOfAFrameStandBelowItsCaptionAndLine)
{
    QDialog form;
    FormGeometry::setUpForm(&form, 6000, 3000);
    auto *tight = FormGeometry::named(new QGroupBox("Page direction", &form), "tight", 120, 120, 1800, 900);
    auto *portrait = FormGeometry::named(new QRadioButton("Portrait", tight), "portrait", 120, 240, 1200, 255);
    auto *landscape = FormGeometry::named(new QRadioButton("Landscape", tight), "landscape", 120, 600, 1200, 255);
    auto *roomy = FormGeometry::named(new QGroupBox("Course", &form), "roomy", 2400, 120, 1800, 2400);
    auto *yards = FormGeometry::named(new QRadioButton("Yds", roomy), "yards", 120, 240, 1200, 255);
    auto *bare = FormGeometry::named(new QGroupBox(&form), "bare", 4500, 120, 1200, 900);
    auto *plain = FormGeometry::named(new QRadioButton("Free", bare), "plain", 120, 120, 900, 255);
    const int designedHeight = tight->height();
    const int between = landscape->y() - portrait->y();
    form.show();

    EXPECT_EQ(cutCaptions(form), QStringList());
    EXPECT_GE(portrait->y(), tight->contentsRect().top());
    EXPECT_EQ(landscape->y() - portrait->y(), between);
    EXPECT_LE(landscape->geometry().bottom(), tight->contentsRect().bottom());
    EXPECT_GT(tight->height(), designedHeight);
    EXPECT_GE(yards->y(), roomy->contentsRect().top());
    EXPECT_EQ(roomy->height(), FormGeometry::rect(0, 0, 0, 2400).height());
    EXPECT_EQ(plain->y(), FormGeometry::rect(0, 120, 0, 0).y());
}
