#include "StandardsWindowsFixture.h"

namespace {

class StandardsCreatorTest : public StandardsWindowsFixture
{
};

} // namespace

TEST_F(StandardsCreatorTest, AFileThatIsNoStandardsFileIsReported)
{
    Meet meet;
    Mtimes editor;
    editor.setMeet(meet);
    editor.show();
    writeFile(folders.path("TimesBad.mdb"), "not a database");
    ui.answerWith(folders.path("TimesBad.mdb"));
    click(editor, "getTimeStd");
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().startsWith("Could not open the time standards: ")) << ui.messages().first().toStdString();
    EXPECT_TRUE(lines(editor, "classList").isEmpty());
}

TEST_F(StandardsCreatorTest, CreatorChecksItsInputsAndBuildsTheFile)
{
    editTimeStds creator;
    click(creator, "createFile");
    EXPECT_EQ(ui.beeps(), 3);
    EXPECT_EQ(control<QLabel>(creator, "Status")->text(), "Must have at least one age group");
    type(creator, "endFileName", "  ");
    type(creator, "txTimeClass", "AA");
    click(creator, "Addit");
    type(creator, "txTimeClass", "O'Neil \"B\"");
    click(creator, "Addit");
    // A name past what the file stores keeps every keystroke and is refused.
    const QString pastItsColumn(21, u'C');
    typeInto(*control<QLineEdit>(creator, "txTimeClass"), pastItsColumn);
    click(creator, "Addit");
    settle();
    EXPECT_EQ(control<QLineEdit>(creator, "txTimeClass")->text(), pastItsColumn);
    ASSERT_FALSE(ui.messages().isEmpty());
    EXPECT_EQ(ui.messages().last(),
              "\"" + pastItsColumn + "\" is too long. The time class name takes at most 20 characters. The class was not added.");
    type(creator, "txTimeClass", "");
    EXPECT_EQ(lines(creator, "lsTimeClasses"), QStringList({"AA", "O'Neil \"B\""}));
    choose(creator, "lsAgeGroupsFile", 6); // " Senior "
    EXPECT_EQ(control<QLineEdit>(creator, "txAges")->text(), " Senior ");
    click(creator, "Copyit");
    choose(creator, "lsAgeGroupsFile", 0);
    // Typed ages that are no age group are refused, not listed as 0 to 0.
    for (const char *typed : {"-5-10", "12abc-14", "9-70000", "abc-14", "abc"}) {
        typeInto(*control<QLineEdit>(creator, "txAges"), typed);
        click(creator, "Copyit");
        settle();
        EXPECT_EQ(ui.messages().last(), AgeRangeText::refusal(typed) + " The age group was not added.") << typed;
    }
    EXPECT_EQ(lines(creator, "lsAgeGroups"), QStringList({" Senior "}));
    typeInto(*control<QLineEdit>(creator, "txAges"), "9-10"); // edited before copying
    click(creator, "Copyit");
    click(creator, "opSex1");   // girls only
    click(creator, "opCourse1"); // no LCM
    click(creator, "opCourse2"); // no SCM
    click(creator, "createFile");
    EXPECT_EQ(control<QLabel>(creator, "Status")->text(), "Must enter a filename");
    // A name that would leave the folder is refused in words naming it.
    type(creator, "endFileName", "../x");
    click(creator, "createFile");
    EXPECT_EQ(ui.messages().last(), "The name \"../x\" may not hold \"/\" or \"\\\". No file was created.");
    EXPECT_FALSE(QFileInfo::exists(folders.data() + "/Times../x.mdb"));
    type(creator, "endFileName", "..x");
    click(creator, "createFile");
    EXPECT_EQ(ui.messages().last(), "The name \"..x\" may not hold \"..\". No file was created.");
    type(creator, "endFileName", " 24");
    click(creator, "createFile");
    EXPECT_EQ(creator.result(), QDialog::Accepted);
    const QString path = folders.data() + "/Times 24.mdb";
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(rowsOf(path, "Minage = 0 AND Maxage = 99 AND ClassKey = 2"), 14);
    EXPECT_EQ(rowsOf(path, "Minage = 9 AND Maxage = 10 AND ClassKey = 1"), 14);
    EXPECT_EQ(rowsOf(path, "Sex = 'M' OR CourseKey <> 1"), 0);
    TimeStandards check;
    check.setFile(path);
    EXPECT_EQ(check.classNames(), QStringList({"AA", "O'Neil \"B\""}));

    // Declining to replace it changes nothing and says so.
    editTimeStds again;
    type(again, "endFileName", " 24");
    type(again, "txTimeClass", "C");
    click(again, "Addit");
    choose(again, "lsAgeGroupsFile", 0);
    click(again, "Copyit");
    ui.answerNo();
    click(again, "createFile");
    EXPECT_NE(again.result(), QDialog::Accepted);
    EXPECT_EQ(control<QLabel>(again, "Status")->text(), "Nothing was created: Times 24.mdb is kept as it was");
    check.setFile(path);
    EXPECT_EQ(check.classNames(), QStringList({"AA", "O'Neil \"B\""}));

    // What was described and not created is dropped only at the user's word:
    // Close, Esc and the close box ask, default No.
    again.show();
    ui.clear();
    ui.answerNo();
    click(again, "Cancel");
    ui.answerNo();
    QTest::keyClick(&again, Qt::Key_Escape);
    ui.answerNo();
    again.close();
    EXPECT_TRUE(again.isVisible());
    EXPECT_EQ(ui.questions(), QStringList(3, "The time standards described have not been created.\rClose the window and drop them?"));
    EXPECT_EQ(ui.shown().back().byDefault, Ui::DefaultNo);
    ui.answerYes();
    click(again, "Cancel");
    EXPECT_FALSE(again.isVisible());
    editTimeStds untouched;
    untouched.show();
    ui.clear();
    click(untouched, "Cancel");
    EXPECT_FALSE(untouched.isVisible());
    EXPECT_TRUE(ui.questions().isEmpty());
}

TEST_F(StandardsCreatorTest, AReplacedFileStaysWholeUntilTheNewOneTakesItsName)
{
    ASSERT_TRUE(createClubStandards("AA"));
    const QString path = clubStandards();
    ASSERT_EQ(classesOf(path), QStringList({"AA"}));

    using Step = ReplacingFile::Step;
    const auto noHook = qScopeGuard([] { ReplacingFile::setStepHook(nullptr); });
    for (const auto &[step, error, reason] : {std::tuple{Step::Sync, ENOSPC, "No space left on device"},
                                              std::tuple{Step::Rename, EIO, "Input/output error"}}) {
        SCOPED_TRACE(reason);
        ReplacingFile::setStepHook([step = step, error = error](Step at, const QString &) { return at == step ? error : 0; });
        ui.clear();
        EXPECT_FALSE(createClubStandards("BB"));
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.messages().first().contains(reason)) << ui.messages().first().toStdString();
        EXPECT_EQ(classesOf(path), QStringList({"AA"}));
        EXPECT_EQ(clubStandardsFiles(), QStringList({"TimesClub.mdb"}));
    }
    ReplacingFile::setStepHook(nullptr);
    EXPECT_TRUE(createClubStandards("CC"));
    EXPECT_EQ(classesOf(path), QStringList({"CC"}));
}

// A build the disk cannot hold says so in the words every save uses (the
// file-size limit of the process stands for a full disk) and leaves the old
// file with nothing beside it. A build killed half way (by the same limit,
// its signal not ignored) leaves its work file and journals: the next build
// clears them, and so does the next start once they are a minute old.
TEST_F(StandardsCreatorTest, AFullDiskOrAKilledBuildLeavesNothingBesideTheOldFile)
{
    ASSERT_TRUE(createClubStandards("AA"));
    const QString path = clubStandards();
    constexpr rlim_t Room = 24 * 1024;
    ui.clear();
    {
        const FileSizeLimit full(Room);
        ASSERT_TRUE(full.set());
        EXPECT_FALSE(createClubStandards("BB", 4));
    }
    ASSERT_EQ(ui.messages().size(), 1);
    const QString said = ui.messages().first();
    EXPECT_TRUE(said.startsWith("Could not create the time standards file: ")) << said.toStdString();
    EXPECT_TRUE(said.contains("No space left on device") || said.contains("File too large")) << said.toStdString();
    EXPECT_FALSE(said.contains(".new")) << said.toStdString();
    EXPECT_EQ(classesOf(path), QStringList({"AA"}));
    EXPECT_EQ(clubStandardsFiles(), QStringList({"TimesClub.mdb"}));

    const auto killedBuilding = [this] {
        rlimit small{};
        getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = Room;
        setrlimit(RLIMIT_FSIZE, &small);
        createClubStandards("BB", 4);
        ::_exit(0);
    };
    EXPECT_EXIT(killedBuilding(), testing::KilledBySignal(SIGXFSZ), "");
    const QStringList left = clubStandardsFiles();
    EXPECT_TRUE(left.contains("TimesClub.mdb.new")) << left.join(", ").toStdString();
    EXPECT_EQ(classesOf(path), QStringList({"AA"}));
    // Fresh, they may be another copy's build at work; a minute old, a kill's.
    StandardsBuilder::clearLeftovers(folders.data());
    EXPECT_EQ(clubStandardsFiles(), left);
    for (const QString &name : left) {
        QFile file(folders.data() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        file.setFileTime(QDateTime::currentDateTime().addSecs(-2 * ReplacingFile::staleSeconds), QFileDevice::FileModificationTime);
    }
    StandardsBuilder::clearLeftovers(folders.data());
    EXPECT_EQ(clubStandardsFiles(), QStringList({"TimesClub.mdb"}));

    EXPECT_EXIT(killedBuilding(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_TRUE(clubStandardsFiles().contains("TimesClub.mdb.new"));
    ui.clear();
    EXPECT_TRUE(createClubStandards("CC", 4));
    EXPECT_EQ(classesOf(path), QStringList({"CC"}));
    EXPECT_EQ(clubStandardsFiles(), QStringList({"TimesClub.mdb"}));
}
