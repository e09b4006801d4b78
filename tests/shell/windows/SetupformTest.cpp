#include "SetupformFixture.h"

namespace {

class SetupformTest : public SetupformFixture
{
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
