#include "SetupformFixture.h"

namespace {

class SetupformGridsTest : public SetupformFixture
{
};

} // namespace

// A new fee type made every squad billable at $1.00 for it, and a squad-fee
// row the treasurer deleted came back.
TEST_F(SetupformGridsTest, GridsEditThroughTheOpenConnectionAndOnlyASquadWithoutRowsGetsThem)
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
TEST_F(SetupformGridsTest, ASquadAddedIsStoredWithItsFeesWhateverTheWayOut)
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
TEST_F(SetupformGridsTest, ASquadNameStillBeingTypedAtCloseIsStoredWithItsFees)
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

TEST_F(SetupformGridsTest, ASquadIsStoredOnlyWithANameThatFits)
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
TEST_F(SetupformGridsTest, ASquadNameRefusedInTheGridKeepsItsNewRowAndText)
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
TEST_F(SetupformGridsTest, ANameTypedInTheSquadAndFeeGridsIsStoredTrimmed)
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
TEST_F(SetupformGridsTest, ASquadNameAnotherSquadHasIsRefused)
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

TEST_F(SetupformGridsTest, TheSquadAndFeeGridsGrowWithTheWindow)
{
    for (const char *grid : {"squadgrid", "feeGrid"}) {
        auto *tabs = open().findChild<QTabWidget *>("SSTab1");
        ASSERT_NE(tabs, nullptr);
        tabs->setCurrentWidget(control<QTableView>(grid)->parentWidget());
        form->setObjectName(QStringLiteral("Setupform_%1").arg(QLatin1String(grid)));
        EXPECT_EQ(growthFaults(*form, {grid}), QStringList());
    }
}

// A name refused in the grid, by the grid's kind or by another row's name,
// reopens in its own row chosen whole: what is typed next replaces it. A
// new row opened after a refused text dropped with Esc starts empty.
TEST_F(SetupformGridsTest, ARefusedSquadNameReopensInItsOwnRowAndTheNextTypingReplacesIt)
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
