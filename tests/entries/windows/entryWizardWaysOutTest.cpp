#include "EntryWizardFixture.h"

#include "support/windows/Settle.h"

#include <QFileInfo>

#include <functional>
#include <memory>

namespace {

class entryWizardWaysOutTest : public EntryWizardFixture
{
protected:
    // A first entry of Gold taken to step 7 with the save option given.
    std::unique_ptr<entryWizard> atStepSeven(const char *saveOption)
    {
        auto window = std::make_unique<entryWizard>();
        window->setDB(db);
        window->setMeet(meet);
        window->show();
        const auto nextStep = [&] { child<QPushButton>(*window, "btNext")->click(); };
        nextStep();
        chooseSquads(*window, {0});
        nextStep();
        nextStep();
        nextStep();
        nextStep();
        child<QRadioButton>(*window, saveOption)->click();
        nextStep();
        settle();
        EXPECT_EQ(window->currentStep(), 7) << ui.messages().join('\n').toStdString();
        return window;
    }
};

} // namespace

// What step 6 saved is the entry from then on: Cancel (Yes), Esc and the
// close box at step 7 all close the wizard and keep the squad file and
// relays.ini as saved, beside the exchange files a finalize wrote from them.
TEST_F(entryWizardWaysOutTest, EveryWayOutAfterTheSaveStepKeepsWhatWasSaved)
{
    const QString gold = SquadEntryFile::pathFor(meetFolder, "Gold");
    const QString relaysFile = meetFolder + "relays.ini";
    struct WayOut
    {
        const char *name;
        std::function<void(entryWizard &)> leave;
        QStringList asked;
    };
    const std::vector<WayOut> waysOut{
        {"Cancel, Yes",
         [this](entryWizard &window) {
             ui.answerYes();
             child<QPushButton>(window, "Cancel")->click();
         },
         {"Cancel this meet entry"}},
        {"Esc", [](entryWizard &window) { QTest::keyClick(&window, Qt::Key_Escape); }, {}},
        {"close box", [](entryWizard &window) { window.close(); }, {}},
    };
    for (const char *saveOption : {"saveentry", "finalize"}) {
        for (const WayOut &way : waysOut) {
            SCOPED_TRACE(std::string(saveOption) + ", " + way.name);
            for (const QString &name : QDir(meetFolder).entryList({"*.ini", "*.sd3", "*.cl2", "*.Ent"}, QDir::Files))
                QFile::remove(meetFolder + name);
            std::unique_ptr<entryWizard> window = atStepSeven(saveOption);
            ASSERT_TRUE(QFileInfo::exists(gold));
            const QByteArray goldSaved = readFile(gold);
            const QByteArray relaysSaved = readFile(relaysFile);
            ui.clear();
            way.leave(*window);
            settle();
            EXPECT_FALSE(window->isVisible());
            EXPECT_EQ(ui.questions(), way.asked);
            EXPECT_EQ(readFile(gold), goldSaved);
            EXPECT_EQ(readFile(relaysFile), relaysSaved);
            EXPECT_EQ(QFileInfo::exists(meetFolder + "CTABC.sd3"), std::string(saveOption) == "finalize");
        }
    }
}
