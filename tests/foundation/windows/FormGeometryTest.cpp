#include "foundation/windows/FormGeometry.h"
#include "support/windows/CaptionCheck.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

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
