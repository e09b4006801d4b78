#include "foundation/Setupdata.h"
#include "interchange/TextFileShapes.h"
#include "platform/db/Currency.h"
#include "platform/db/Database.h"
#include "platform/db/KeyLockedTableModel.h"
#include "platform/db/Recordset.h"
#include "shell/DatabaseCreator.h"
#include "shell/NewClub.h"
#include "shell/windows/Setupform.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"
#include "support/windows/GrowthCheck.h"
#include "support/windows/Settle.h"
#include "support/windows/OpenCell.h"
#include "support/windows/Typing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QApplication>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

#include <gtest/gtest.h>

namespace {

const QString DropParameters = "The program parameters changed have not been saved.\r"
                               "The squads and fees typed in their grids are stored already and stay.\r"
                               "Close the window and drop the parameters?";

// A club database with the squads Gold and Blue, recorded as the program's
// database, and a Valin6.ini beside it holding some settings and lines of its own.
class SetupformTest : public ::testing::Test
{
protected:
    SetupformTest()
        : ui(ScriptedUi::install())
    {
        writeFile(folder() + "/teamlist.dat", "\"Gold\",8,10\r\n\"Blue\",11,12\r\n");
        db = NewClub::at(folder() + "/Corvalin.mdb");
        Setupdata().setDatabase(folder() + "/Corvalin.mdb");
        writeFile(valin6(), ValinLines);
    }

    QString folder() const { return folders.path("club"); }
    QString valin6() const { return folder() + "/Valin6.ini"; }
    Setupform &open()
    {
        form = std::make_unique<Setupform>();
        form->setSetup(setup);
        form->setDB(*db);
        form->Load();
        return *form;
    }
    template <typename T> T *control(const char *name)
    {
        T *found = form->findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit *box(const char *name) { return control<QLineEdit>(name); }
    void click(const char *name) { control<QPushButton>(name)->click(); }
    int count(const QString &sql, const QVariantList &params = {})
    {
        return db->scalar(sql, params).toInt();
    }
    qint32 addSwimmer(const QString &first, const QString &initial, const QString &middle, const QString &last,
                      const QDate &born, const QString &id = {})
    {
        const std::unique_ptr<Recordset> kids = db->openRecordset("Kids", RecordsetType::Table);
        kids->addNew();
        kids->setValue("Frname", first);
        kids->setValue("Initial", initial);
        kids->setValue("Middle", middle);
        kids->setValue("Lname", last);
        if (born.isValid())
            kids->setValue("Birthday", born);
        kids->setValue("IDNumber", id);
        kids->update();
        kids->setBookmark(kids->lastModified());
        return kids->value("KidKey").toInt();
    }
    QString idOf(qint32 kid)
    {
        return db->scalar("SELECT IDNumber || '|' || COALESCE(All_Initials, '') FROM Kids WHERE KidKey = ?", {kid}).toString();
    }

    static constexpr const char *ValinLines = "; the club's own notes\r\n"
                                              "[Team]\r\n"
                                              "TeamName=Blue Fins\r\n"
                                              "Initials=BF\r\n"
                                              "LSC=CT\r\n"
                                              "omitArrears=Yes\r\n"
                                              "Custom=kept\r\n"
                                              "[Other]\r\n"
                                              "Anything=at all\r\n";

    TestFolders folders;
    ScriptedUi &ui;
    std::unique_ptr<Database> db;
    Setupdata setup;
    std::unique_ptr<Setupform> form;
};

} // namespace

TEST_F(SetupformTest, ShowsTheStoredSettingsAndTheirDefaults)
{
    writeFile(folders.program() + "/lsclist.dat", "CT Connecticut\r\nNE New England\r\n");
    Setupform &f = open();
    EXPECT_EQ(f.windowTitle(), "Set Program Parameters");
    QStringList tabs;
    auto *tabWidget = control<QTabWidget>("SSTab1");
    for (int i = 0; i < tabWidget->count(); ++i)
        tabs << tabWidget->tabText(i);
    EXPECT_EQ(tabs, QStringList({"Team data", " Billing contact ", "Defaults", "Squad names", "ID Numbers",
                                 "Registration", "Fee names"}));
    const std::pair<const char *, const char *> shown[] = {
        {"team_name", "Blue Fins"}, {"Teaminit", "BF"}, {"Add1", ""},         {"txMax25s", " 10"},
        {"txMin100", " 4000"},      {"txCurrency", "$"}, {"regFee", "$35.00"}, {"txRegyear", "2003"},
    };
    for (const auto &[name, text] : shown)
        EXPECT_EQ(box(name)->text(), text) << name;
    EXPECT_TRUE(control<QCheckBox>("OmitArrears")->isChecked());
    EXPECT_TRUE(control<QCheckBox>("reqMidInit")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("ckUSSOnly")->isChecked());
    EXPECT_EQ(control<QComboBox>("LSC")->count(), 2);
    EXPECT_EQ(control<QComboBox>("LSC")->currentText(), "CT");
    // No stored method: the 1997-8 option.
    EXPECT_TRUE(control<QRadioButton>("USS1997")->isChecked());
    EXPECT_EQ(f.idMethod(), "USS 1997");
}

// The list of LSCs as a text editor may leave it: every line end, a
// byte-order mark, UTF-8, a Ctrl-Z at the end.
TEST_F(SetupformTest, TheLscListReadsAlikeInEveryShape)
{
    const QByteArray crLf = "CT Connecticut\r\nQC Qu\xE9" "bec\r\n";
    for (const TextFileShape shape : allTextFileShapes) {
        writeFile(folders.program() + "/lsclist.dat", shaped(crLf, shape));
        open();
        auto *lsc = control<QComboBox>("LSC");
        QStringList items;
        for (int i = 0; i < lsc->count(); ++i)
            items << lsc->itemText(i);
        EXPECT_EQ(items, QStringList({"CT Connecticut", QString::fromUtf8("QC Québec")})) << shapeName(shape);
    }
}

TEST_F(SetupformTest, OkWritesOnlyTheChangedKeysWithTheirConversions)
{
    writeFile(folders.program() + "/lsclist.dat", "CT Connecticut\r\nNE New England\r\n");
    open();
    typeInto(*box("Teaminit"), "ct");
    typeInto(*box("Country"), "united states");
    typeInto(*box("defaultState"), "ny");
    typeInto(*box("txMax25s"), "8.6");
    typeInto(*box("txMin100"), "3000.5");
    typeInto(*box("regFee"), "$40.00");
    control<QComboBox>("LSC")->setCurrentIndex(1);
    control<QCheckBox>("OmitArrears")->setChecked(false);
    control<QRadioButton>("USS1998")->click();
    click("OK");
    EXPECT_EQ(form->result(), QDialog::Accepted);

    Setupdata after;
    after.getDatabase();
    EXPECT_EQ(after.TeamInitials(), "CT");
    EXPECT_EQ(after.Country(), "UNITED STATES");
    EXPECT_EQ(after.defaultState(), "NY");
    EXPECT_EQ(after.getAge25s(), 9);
    EXPECT_EQ(after.getMin100(), 3000.5f);
    EXPECT_EQ(after.LSC(), "NE");
    EXPECT_FALSE(after.OmitArrears());
    EXPECT_EQ(after.getIDPref(), "USS 1998");
    EXPECT_EQ(after.getRegFee(), "$40.00");
    // Every line that was there stays; untouched settings are not written.
    const QByteArray written = readFile(valin6());
    for (const char *line : {"; the club's own notes\r\n", "TeamName=Blue Fins\r\n", "Custom=kept\r\n", "[Other]\r\n",
                             "Anything=at all\r\n"})
        EXPECT_TRUE(written.contains(line)) << line;
    for (const char *key : {"Address1=", "Currency=", "requireMidInitial=", "Year=", "BillUSSOnly="})
        EXPECT_FALSE(written.contains(key)) << key;
}

// A number box that holds no number of its kind is refused at OK, never
// stored as the digits at its start: the dialog stays open and writes nothing.
TEST_F(SetupformTest, ANumberTypedThatIsNoNumberIsRefusedAndNothingIsWritten)
{
    const std::pair<const char *, const char *> cases[] = {
        {"txMax25s", "12abc"}, {"txMax25s", "99999"}, {"txMax25s", "1 2"}, {"txMin100", "abc"}, {"txMin100", "4000s"},
        {"txMin100", "NaN"},   {"txMin100", "1e99"},
        // Values that break every time: every time divided, or an age no swimmer is.
        {"txMin100", "0"},     {"txMin100", "-5"},   {"txMin100", "0.005"}, {"txMin100", " "},
        {"txMax25s", "-5"},    {"txMax25s", "121"},
    };
    for (const auto &[name, typed] : cases) {
        SCOPED_TRACE(typed);
        open();
        ui.clear();
        typeInto(*box("team_name"), "Sharks");
        typeInto(*box(name), typed);
        click("OK");
        EXPECT_NE(form->result(), QDialog::Accepted);
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.messages().front().startsWith('"' + QString::fromLatin1(typed).trimmed() + '"'))
            << ui.messages().front().toStdString();
        EXPECT_EQ(readFile(valin6()), QByteArray(ValinLines));
    }
    // Blank stays as it was read: 0.
    open();
    typeInto(*box("txMax25s"), "");
    click("OK");
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(Setupdata().getAge25s(), 0);
}

// Team initials go into the SDIF team code and name the entry files: a
// character neither can hold, or more than the files hold, is refused at OK,
// in words naming what was typed, and nothing is written.
TEST_F(SetupformTest, TeamInitialsAnEntryFileCannotHoldAreRefused)
{
    const std::pair<const char *, const char *> cases[] = {
        {"AB\"C", "\"AB\"C\" cannot be the team initials: \"\"\" has no place in an SDIF team code or an entry file's "
                  "name (letters and digits only). Type the club's initials, such as ABC."},
        {"A/B", "\"A/B\" cannot be the team initials: \"/\" has no place"},
        {"..", "\"..\" cannot be the team initials: \".\" has no place"},
        {"A*B", "\"A*B\" cannot be the team initials: \"*\" has no place"},
        {"A B.", "\"A B.\" cannot be the team initials: \" \", \".\" have no place"},
        {"ABCDEF", "\"ABCDEF\" cannot be the team initials: the entry files hold 5 characters at most."},
    };
    for (const auto &[typed, message] : cases) {
        SCOPED_TRACE(typed);
        open();
        ui.clear();
        typeInto(*box("Teaminit"), typed);
        click("OK");
        EXPECT_NE(form->result(), QDialog::Accepted);
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.messages().front().startsWith(QString::fromLatin1(message))) << ui.messages().front().toStdString();
        EXPECT_EQ(readFile(valin6()), QByteArray(ValinLines));
    }
    open();
    typeInto(*box("Teaminit"), "ab12");
    click("OK");
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(Setupdata().TeamInitials(), "AB12");
}

// Valin6.ini is Windows-1252: a letter it lacks would come back as "?", so
// every box refuses it at OK, naming it; what the file holds is taken.
TEST_F(SetupformTest, LettersTheSettingsFileCannotHoldAreRefusedAndNamed)
{
    const std::pair<const char *, const char *> cases[] = {
        {"team_name", "Team name \"\u0141\u00f3d\u017a \u5c71\u7530\" has letters that the settings file cannot hold: "
                      "\u0141 \u017a \u5c71 \u7530. Type it without them."},
        {"Town", "Town \"\u0141\u00f3d\u017a \u5c71\u7530\" has letters that the settings file cannot hold: "
                 "\u0141 \u017a \u5c71 \u7530. Type it without them."},
        {"mailName", "Mail application to (name) \"\u0141\u00f3d\u017a \u5c71\u7530\" has letters that the "
                     "settings file cannot hold: \u0141 \u017a \u5c71 \u7530. Type it without them."},
    };
    for (const auto &[name, message] : cases) {
        SCOPED_TRACE(name);
        open();
        ui.clear();
        typeInto(*box(name), QString::fromUtf8("\u0141\u00f3d\u017a \u5c71\u7530"));
        click("OK");
        EXPECT_NE(form->result(), QDialog::Accepted);
        EXPECT_EQ(ui.messages(), QStringList({QString::fromUtf8(message)}));
        EXPECT_EQ(readFile(valin6()), QByteArray(ValinLines));
    }
    open();
    typeInto(*box("team_name"), QString::fromUtf8("Jos\u00e9 \u201cSharks\u201d"));
    click("OK");
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(Setupdata().Teamname(), QString::fromUtf8("Jos\u00e9 \u201cSharks\u201d"));
}

// A line break or tab pasted into the team's name or address would be a
// blank in the settings file, unsaid: refused in words, the file as it was.
TEST_F(SetupformTest, ALineBreakPastedIntoTheTeamAddressIsRefusedInWords)
{
    for (const auto &[name, what] : {std::pair{"Add1", "Address"}, std::pair{"team_name", "Team name"}}) {
        SCOPED_TRACE(name);
        open();
        ui.clear();
        pasteInto(*box(name), "1 Pool Rd\nSuite\t2");
        click("OK");
        EXPECT_NE(form->result(), QDialog::Accepted);
        EXPECT_EQ(ui.messages(), QStringList({QString(what) + " \"1 Pool Rd[line break]Suite[tab]2\" holds a line "
                                              "break and a tab: it is written on one line of the club's files. "
                                              "Remove them and save again."}));
        EXPECT_EQ(readFile(valin6()), QByteArray(ValinLines));
    }
}

// A setting reads back at most 79 characters: a longer one pasted is
// refused in words at OK, not cut unsaid to show cut at the next opening.
TEST_F(SetupformTest, ASettingLongerThanItReadsBackIsRefusedInWords)
{
    open();
    const QString pasted = QString(300, 'A');
    pasteInto(*box("Add1"), pasted);
    click("OK");
    EXPECT_NE(form->result(), QDialog::Accepted);
    EXPECT_EQ(ui.messages(), QStringList{"\"" + pasted + "\" is too long. Address takes at most 79 characters."});
    EXPECT_EQ(readFile(valin6()), QByteArray(ValinLines));

    const QString whole = QString(79, 'B');
    typeInto(*box("Add1"), whole);
    click("OK");
    EXPECT_EQ(form->result(), QDialog::Accepted);
    open();
    EXPECT_EQ(box("Add1")->text(), whole);
}

// An empty method showed the 1997-8 option but was never written, so new
// swimmers got no ID number; a stored method stays as it is.
TEST_F(SetupformTest, OkWritesTheMethodShownWhenTheStoredOneIsEmpty)
{
    const struct
    {
        const char *stored;
        const char *written;
    } cases[] = {{"Method=\r\n", "Method=USS 1997\r\n"}, {"Method=USS 1998\r\n", "Method=USS 1998\r\n"}};
    for (const auto &c : cases) {
        writeFile(valin6(), QByteArray(ValinLines) + "[ID Numbers]\r\n" + c.stored);
        open();
        EXPECT_TRUE(control<QRadioButton>(QByteArray(c.written).contains("1997") ? "USS1997" : "USS1998")->isChecked());
        click("OK");
        EXPECT_TRUE(readFile(valin6()).endsWith(c.written)) << readFile(valin6()).toStdString();
    }
}

TEST_F(SetupformTest, AWriteThatFailsIsReportedAndTheDialogStaysOpen)
{
    open();
    typeInto(*box("team_name"), "Sharks");
    {
        // A full disk, for every user root included: no file may grow past
        // a few bytes while OK writes.
        struct SmallFiles
        {
            rlimit before{};
            SmallFiles()
            {
                std::signal(SIGXFSZ, SIG_IGN);
                getrlimit(RLIMIT_FSIZE, &before);
                rlimit small = before;
                small.rlim_cur = 16;
                setrlimit(RLIMIT_FSIZE, &small);
            }
            ~SmallFiles() { setrlimit(RLIMIT_FSIZE, &before); }
        } full;
        click("OK");
    }
    EXPECT_NE(form->result(), QDialog::Accepted);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().front().startsWith("Could not save the settings: File too large")) << ui.messages().front().toStdString();
    EXPECT_EQ(readFile(valin6()), QByteArray(ValinLines));
    click("OK");
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(Setupdata().Teamname(), "Sharks");
}

// A settings file made read-only was replaced without a word.
TEST_F(SetupformTest, AReadOnlySettingsFileIsRefusedNamingItOnce)
{
    QFile::setPermissions(valin6(), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    open();
    typeInto(*box("team_name"), "Sharks");
    click("OK");
    EXPECT_NE(form->result(), QDialog::Accepted);
    EXPECT_EQ(ui.messages(), QStringList{"Could not save the settings: the file is read-only (" + valin6() + ")"});
    EXPECT_EQ(readFile(valin6()), QByteArray(ValinLines));
    QFile::setPermissions(valin6(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    click("OK");
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(Setupdata().Teamname(), "Sharks");
}

TEST_F(SetupformTest, CancelWritesNothingButAnEmptyFeeListGetsUssFees)
{
    db->execute("DELETE FROM SquadFees");
    db->execute("DELETE FROM FeeType");
    open();
    typeInto(*box("team_name"), "Other");
    ui.answerYes();
    form->reject(); // Esc
    EXPECT_EQ(ui.questions(), QStringList{DropParameters});
    EXPECT_EQ(form->result(), QDialog::Rejected);
    // Squad-fee rows are added on OK only.
    EXPECT_EQ(count("SELECT COUNT(*) FROM SquadFees"), 0);
    EXPECT_EQ(readFile(valin6()), QByteArray(ValinLines));
    EXPECT_EQ(db->scalar("SELECT feeName FROM FeeType").toString(), "USS Fees");
    EXPECT_EQ(count("SELECT COUNT(*) FROM FeeType"), 1);
}

// A new fee type made every squad billable at $1.00 for it, and a squad-fee
// row the treasurer deleted came back.
TEST_F(SetupformTest, GridsEditThroughTheOpenConnectionAndOnlyASquadWithoutRowsGetsThem)
{
    // $25.00, in the stored ten-thousandths.
    db->execute("UPDATE SquadFees SET SqFeeAmt = 250000 WHERE Squadkey = (SELECT SquadKey FROM Squads WHERE SquadName = 'Gold')");
    db->execute("DELETE FROM SquadFees WHERE FeeKey = 2 AND Squadkey = (SELECT SquadKey FROM Squads WHERE SquadName = 'Blue')");
    open();
    click("Cancel");
    EXPECT_EQ(count("SELECT COUNT(*) FROM SquadFees"), 7);
    open();
    for (const char *grid : {"squadgrid", "feeGrid"}) {
        auto *model = qobject_cast<KeyLockedTableModel *>(control<QTableView>(grid)->model());
        ASSERT_NE(model, nullptr);
        EXPECT_FALSE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable) << grid;
    }
    auto *squads = qobject_cast<KeyLockedTableModel *>(control<QTableView>("squadgrid")->model());
    click("cmdAddSquad");
    ASSERT_EQ(squads->rowCount(), 3);
    EXPECT_TRUE(squads->setData(squads->index(2, 1), "Silver"));
    // The squad is stored with its squad-fee rows at once, one per fee type.
    EXPECT_TRUE(QTest::qWaitFor([this] { return count("SELECT COUNT(*) FROM SquadFees") == 11; }, 5000));
    auto *fees = qobject_cast<KeyLockedTableModel *>(control<QTableView>("feeGrid")->model());
    click("cmdAddFee");
    ASSERT_EQ(fees->rowCount(), 5);
    EXPECT_TRUE(fees->setData(fees->index(4, 1), "Swim Camp"));
    EXPECT_EQ(fees->headerData(0, Qt::Horizontal).toString(), "order");
    EXPECT_EQ(fees->headerData(1, Qt::Horizontal).toString(), "Name");
    // The squads' columns are headed by their fields' captions, not their names.
    EXPECT_EQ(squads->headerData(0, Qt::Horizontal).toString(), "Squad key");
    EXPECT_EQ(squads->headerData(1, Qt::Horizontal).toString(), "Squad");
    click("OK");

    EXPECT_EQ(count("SELECT COUNT(*) FROM Squads WHERE SquadName = 'Silver'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM FeeType WHERE feeName = 'Swim Camp'"), 1);
    // The new squad has a row for each of the four fee types it was added
    // with; like Gold and Blue, which keep their rows as they were, it has
    // no row for the fee type added after it.
    EXPECT_EQ(count("SELECT COUNT(*) FROM SquadFees"), 11);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SquadFees WHERE SqFeeAmt = 250000"), 4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SquadFees INNER JOIN Squads ON Squads.SquadKey = SquadFees.Squadkey "
                    "WHERE SquadName = 'Silver'"),
              4);
    const std::unique_ptr<Recordset> silver = db->openRecordset(
        "SELECT SqFeeAmt FROM SquadFees INNER JOIN Squads ON Squads.SquadKey = SquadFees.Squadkey WHERE SquadName = 'Silver'",
        RecordsetType::Snapshot);
    for (; !silver->eof(); silver->moveNext())
        EXPECT_EQ(silver->currency("SqFeeAmt"), Currency::fromUnits(1));
}

// "Add squad" with the new row's name empty showed a raw engine error and
// left a squad without a name that the grid could not delete.
// A squad added in the grid and the window then left by Esc and Yes keeps
// its squad-fee rows: they came with the squad (made only at OK, they were
// never made, and Bill > Fixed fees found a squad with no amount).
TEST_F(SetupformTest, ASquadAddedIsStoredWithItsFeesWhateverTheWayOut)
{
    open();
    form->show();
    auto *grid = control<QTableView>("squadgrid");
    control<QTabWidget>("SSTab1")->setCurrentWidget(grid->parentWidget());
    click("cmdAddSquad");
    auto *editor = grid->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "Silver");
    QTest::keyClick(editor, Qt::Key_Return);
    const QString silverFees = "SELECT COUNT(*) FROM SquadFees INNER JOIN Squads ON Squads.SquadKey = SquadFees.Squadkey "
                               "WHERE SquadName = 'Silver'";
    // The squad is stored with its four squad-fee rows once the Return is done.
    EXPECT_TRUE(QTest::qWaitFor([&] { return count(silverFees) == 4; }, 5000));
    box("shortTeam")->selectAll();
    QTest::keyClicks(box("shortTeam"), "Red Fins");
    ui.answerYes();
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !form->isVisible(); }, 5000));
    // The question said what it drops: the parameters, not the squad.
    EXPECT_EQ(ui.questions(), QStringList{DropParameters});
    EXPECT_NE(Setupdata().shortTeamName(), "Red Fins");
    EXPECT_EQ(grid->model()->rowCount(), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Squads WHERE SquadName = 'Silver'"), 1);
    EXPECT_EQ(count(silverFees), 4);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join('|').toStdString();
}

// A new squad's name still in its box when the window is left by the close
// box or Cancel: the grid stores the squad as the box loses the focus, and
// the window went before the squad got its squad-fee rows.
TEST_F(SetupformTest, ASquadNameStillBeingTypedAtCloseIsStoredWithItsFees)
{
    const std::pair<const char *, std::function<void()>> waysOut[] = {
        {"the close box", [this] { form->close(); }},
        {"Cancel", [this] { QTest::mouseClick(control<QPushButton>("Cancel"), Qt::LeftButton); }},
    };
    for (const auto &[way, leave] : waysOut) {
        SCOPED_TRACE(way);
        const QString name = QStringLiteral("Squad at %1").arg(QLatin1String(way).right(6));
        open().show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        auto *grid = control<QTableView>("squadgrid");
        control<QTabWidget>("SSTab1")->setCurrentWidget(grid->parentWidget());
        QTest::mouseClick(control<QPushButton>("cmdAddSquad"), Qt::LeftButton);
        auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(grid->currentIndex()));
        ASSERT_NE(editor, nullptr);
        typeInto(*editor, name);
        leave();
        // Program parameters is gone once its dialog returns.
        form.reset();
        settle();
        EXPECT_EQ(count("SELECT COUNT(*) FROM Squads WHERE SquadName = ?", {name}), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM SquadFees INNER JOIN Squads ON Squads.SquadKey = SquadFees.Squadkey "
                        "WHERE SquadName = ?", {name}),
                  4);
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join('|').toStdString();
    }
}

TEST_F(SetupformTest, ASquadIsStoredOnlyWithANameThatFits)
{
    open();
    auto *squads = qobject_cast<KeyLockedTableModel *>(control<QTableView>("squadgrid")->model());
    click("cmdAddSquad");
    click("cmdAddSquad");
    EXPECT_EQ(ui.messages(), QStringList({"Type the squad name of the new row first."}));
    ASSERT_EQ(squads->rowCount(), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Squads"), 2);

    struct Case
    {
        const char *name, *message;
    };
    const Case refused[] = {
        {"", "Type a squad name: it cannot be empty."},
        {"   ", "Type a squad name: it cannot be empty."},
        {"Twenty-one characters", "Squad name \"Twenty-one characters\" is too long: a squad name has at most 20 characters."},
        {"Gold\nSenior", "Squad name \"Gold[line break]Senior\" holds a line break: it is written on one line of the "
                         "club's files. Remove it and save again."},
    };
    for (const Case &c : refused) {
        SCOPED_TRACE(c.name);
        ui.clear();
        ASSERT_EQ(squads->rowCount(), 3);
        EXPECT_FALSE(squads->setData(squads->index(2, 1), c.name));
        EXPECT_EQ(ui.messages(), QStringList({c.message}));
        // The new row waits on for its name, where the text refused reopens.
        EXPECT_EQ(squads->rowCount(), 3);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Squads"), 2);
    }
    // A stored squad keeps its name.
    ui.clear();
    EXPECT_FALSE(squads->setData(squads->index(0, 1), ""));
    EXPECT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Squads WHERE SquadName = 'Gold'"), 1);

    ui.clear();
    EXPECT_TRUE(squads->setData(squads->index(2, 1), "Twenty characters ok"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join('\n').toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Squads WHERE SquadName = 'Twenty characters ok'"), 1);
    EXPECT_EQ(squads->rowCount(), 3);
    EXPECT_FALSE(squads->data(squads->index(2, 0)).isNull());
    click("Cancel");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Squads WHERE SquadName = '' OR SquadName IS NULL"), 0);
}

// Typed in the grid, a squad name too long is refused in words and the new
// row stays, its cell open holding the text to be mended.
TEST_F(SetupformTest, ASquadNameRefusedInTheGridKeepsItsNewRowAndText)
{
    Setupform &f = open();
    auto *grid = control<QTableView>("squadgrid");
    auto *squads = qobject_cast<KeyLockedTableModel *>(grid->model());
    // The squads' page in front, as the user sees it.
    f.show();
    auto *tabs = f.findChild<QTabWidget *>();
    ASSERT_NE(tabs, nullptr);
    for (int page = 0; page < tabs->count(); ++page)
        if (tabs->widget(page)->isAncestorOf(grid))
            tabs->setCurrentIndex(page);
    click("cmdAddSquad");
    ASSERT_EQ(squads->rowCount(), 3);
    ui.clear();
    typeIntoCell(*grid, 2, 1, "Twenty-two characters!");
    EXPECT_EQ(ui.messages(), QStringList({"Squad name \"Twenty-two characters!\" is too long: a squad name has at most 20 "
                                          "characters."}));
    EXPECT_EQ(squads->rowCount(), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Squads"), 2);
    QLineEdit *open = openCellBox(*grid);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->text(), "Twenty-two characters!");
    typeInto(*open, "Twenty-two chars");
    QTest::keyClick(open, Qt::Key_Return);
    settle();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Squads WHERE SquadName = 'Twenty-two chars'"), 1);
}

// A squad or fee name typed with blanks around it is stored as read, without
// them (" Blue Team " was stored as typed), in a new row and a stored one.
TEST_F(SetupformTest, ANameTypedInTheSquadAndFeeGridsIsStoredTrimmed)
{
    Setupform &f = open();
    f.show();
    auto *tabs = f.findChild<QTabWidget *>();
    ASSERT_NE(tabs, nullptr);
    struct Case { const char *grid, *add, *typed, *stored, *query; };
    const Case cases[] = {
        {"squadgrid", "cmdAddSquad", " Green Team ", "Green Team", "SELECT SquadName FROM Squads ORDER BY SquadKey"},
        {"feeGrid", "cmdAddFee", "  Swim Camp ", "Swim Camp", "SELECT FeeName FROM FeeType ORDER BY FeeKey"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.grid);
        auto *grid = control<QTableView>(c.grid);
        for (int page = 0; page < tabs->count(); ++page)
            if (tabs->widget(page)->isAncestorOf(grid))
                tabs->setCurrentIndex(page);
        click(c.add);
        const int added = grid->model()->rowCount() - 1;
        ui.clear();
        typeIntoCell(*grid, added, 1, c.typed);
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join('\n').toStdString();
        QStringList names;
        const std::unique_ptr<Recordset> rows = db->openRecordset(c.query, RecordsetType::Snapshot);
        for (; !rows->eof(); rows->moveNext())
            names << rows->value(0).toString();
        EXPECT_EQ(names.last(), c.stored);
        // A stored row renamed the same way.
        typeIntoCell(*grid, 0, 1, QStringLiteral(" Renamed "));
        EXPECT_EQ(grid->model()->index(0, 1).data().toString(), "Renamed");
    }
    click("OK");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Squads WHERE SquadName = 'Renamed'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM FeeType WHERE FeeName = 'Renamed'"), 1);
}

// Two squads of one name would be chosen as one in the entry wizard and
// share one meet entry file: a name another squad has, in any letter case,
// is refused as it is typed.
TEST_F(SetupformTest, ASquadNameAnotherSquadHasIsRefused)
{
    open();
    auto *grid = control<QTableView>("squadgrid");
    auto *squads = qobject_cast<KeyLockedTableModel *>(grid->model());
    const auto type = [&](int row, const QString &text) {
        const QModelIndex index = squads->index(row, 1);
        grid->setCurrentIndex(index);
        grid->edit(index);
        auto *editor = grid->findChild<QLineEdit *>();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        // The closed editor goes, so that the next edit finds its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    const QString why = "Each squad needs a name of its own: the meet entries are chosen and kept by it.";
    click("cmdAddSquad");
    type(2, "gold");
    EXPECT_EQ(ui.messages(), QStringList({"Squad name \"gold\" is refused: another row has the name \"Gold\". " + why}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Squads"), 2);

    ui.clear();
    // The name is read without its blanks: "GOLD " is the name GOLD.
    type(1, "GOLD ");
    EXPECT_EQ(ui.messages(), QStringList({"Squad name \"GOLD\" is refused: another row has the name \"Gold\". " + why}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Squads WHERE SquadName = 'Blue'"), 1);

    // The new row waits on for its name.
    ui.clear();
    type(2, "Golden");
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join('\n').toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Squads WHERE SquadName = 'Golden'"), 1);
}

TEST_F(SetupformTest, BuildThemNowMakesIdNumbersByTheMethodShown)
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
TEST_F(SetupformTest, BuildThemNowWithAnLscTypedSavesItWithTheIds)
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

TEST_F(SetupformTest, EveryFieldRoundTripsThroughValin6)
{
    open();
    QMap<QString, QString> expected;
    const QSet<QString> upper = {"Teaminit", "Country", "ContactState", "defaultState"};
    // Numbers, and initials of letters and digits, are stored in their own form.
    const QMap<QString, QPair<QString, QString>> numbers = {
        {"txMax25s", {"12", " 12"}}, {"txMin100", {"3000", " 3000"}}, {"Teaminit", {"vt1", "VT1"}}};
    for (QLineEdit *edit : form->findChildren<QLineEdit *>()) {
        const QString name = edit->objectName();
        if (name.isEmpty() || qobject_cast<QComboBox *>(edit->parent()))
            continue;
        const QString typed = numbers.contains(name) ? numbers[name].first : "v " + name.toLower();
        typeInto(*edit, typed);
        expected[name] = numbers.contains(name) ? numbers[name].second : upper.contains(name) ? typed.toUpper() : typed;
    }
    EXPECT_EQ(expected.size(), 36);
    QMap<QString, bool> ticks;
    for (QCheckBox *box : form->findChildren<QCheckBox *>()) {
        box->setChecked(!box->isChecked());
        ticks[box->objectName()] = box->isChecked();
    }
    EXPECT_EQ(ticks.size(), 4);
    control<QRadioButton>("ManualID")->click();
    click("OK");

    open();
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(box(it.key().toLatin1().constData())->text(), it.value()) << it.key().toStdString();
    for (auto it = ticks.begin(); it != ticks.end(); ++it)
        EXPECT_EQ(control<QCheckBox>(it.key().toLatin1().constData())->isChecked(), it.value()) << it.key().toStdString();
    EXPECT_TRUE(control<QRadioButton>("ManualID")->isChecked());
    // Values that were there before and were not retyped stay.
    EXPECT_TRUE(readFile(valin6()).contains("Custom=kept\r\n"));
}

TEST_F(SetupformTest, TheSquadAndFeeGridsGrowWithTheWindow)
{
    for (const char *grid : {"squadgrid", "feeGrid"}) {
        auto *tabs = open().findChild<QTabWidget *>("SSTab1");
        ASSERT_NE(tabs, nullptr);
        tabs->setCurrentWidget(control<QTableView>(grid)->parentWidget());
        form->setObjectName(QStringLiteral("Setupform_%1").arg(QLatin1String(grid)));
        EXPECT_EQ(growthFaults(*form, {grid}), QStringList());
    }
}

namespace {

// Program parameters opens with the focus in its first box: typing goes
// there, not to the tabs.
TEST_F(SetupformTest, TypingAtOnceGoesIntoTheFirstBox)
{
    Setupform &form = open();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(QApplication::focusWidget(), box("team_name"));
    QTest::keyClicks(QApplication::focusWidget(), "Dolphins");
    EXPECT_TRUE(box("team_name")->text().endsWith("Dolphins"));
}

} // namespace

// A name refused in the grid, by the grid's kind or by another row's name,
// reopens in its own row chosen whole: what is typed next replaces it. A
// new row opened after a refused text dropped with Esc starts empty.
TEST_F(SetupformTest, ARefusedSquadNameReopensInItsOwnRowAndTheNextTypingReplacesIt)
{
    open().show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto *grid = control<QTableView>("squadgrid");
    control<QTabWidget>("SSTab1")->setCurrentWidget(grid->parentWidget());
    const QString why = "Each squad needs a name of its own: the meet entries are chosen and kept by it.";
    QTest::mouseClick(control<QPushButton>("cmdAddSquad"), Qt::LeftButton);
    settle();
    ASSERT_EQ(grid->model()->rowCount(), 3);
    ui.clear();
    typeIntoCell(*grid, 2, 1, "blue");
    EXPECT_EQ(ui.messages(), QStringList({"Squad name \"blue\" is refused: another row has the name \"Blue\". " + why}));
    QLineEdit *again = openCellBox(*grid);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(grid->currentIndex().row(), 2);
    EXPECT_EQ(again->text(), "blue");
    QTest::keyClicks(again, "Platinum");
    QTest::keyClick(again, Qt::Key_Return);
    settle();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Squads WHERE SquadName = 'Platinum'"), 1);

    // A rename refused the same way.
    ui.clear();
    typeIntoCell(*grid, 1, 1, "GOLD");
    EXPECT_EQ(ui.messages().size(), 1);
    again = openCellBox(*grid);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->text(), "GOLD");
    QTest::keyClicks(again, "Diamond");
    QTest::keyClick(again, Qt::Key_Return);
    settle();
    EXPECT_EQ(grid->model()->index(1, 1).data().toString(), "Diamond");

    // Refused, dropped with Esc: the next new row opens empty.
    QTest::mouseClick(control<QPushButton>("cmdAddSquad"), Qt::LeftButton);
    settle();
    ASSERT_EQ(grid->model()->rowCount(), 4);
    typeIntoCell(*grid, 3, 1, "gold");
    ASSERT_NE(openCellBox(*grid), nullptr);
    QTest::keyClick(openCellBox(*grid), Qt::Key_Escape);
    settle();
    ui.clear();
    QTest::mouseClick(control<QPushButton>("cmdAddSquad"), Qt::LeftButton);
    settle();
    QLineEdit *fresh = openCellBox(*grid);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->text(), "");
    QTest::keyClicks(fresh, "Bronze");
    QTest::keyClick(fresh, Qt::Key_Return);
    settle();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Squads WHERE SquadName = 'Bronze'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Squads WHERE SquadName LIKE '%gold%'"), 1);
}
