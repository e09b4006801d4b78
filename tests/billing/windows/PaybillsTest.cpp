/*
 * Drives the Paybills window the way a user does and checks what it stores in Bills, shows in its
 * grid and total box, prints and asks. The fixture builds the family Smith with two swimmers, Anna
 * and Bob, positions a Parents list on Smith and hands it to the window with the database and
 * printers. post() fills the description and amount boxes, ticks the sign, pay-type and fee-type
 * radio buttons by object name and clicks Postbill. Tests then read Bills directly to compare with
 * the grid and billSum, and use the ui double to queue Yes or No answers and collect messages and
 * questions.
 */
#include "roster/PrintoutFixture.h"

#include "billing/windows/Paybills.h"
#include "foundation/Setupdata.h"
#include "platform/db/Currency.h"
#include "platform/db/Recordset.h"
#include "support/windows/CaptionCheck.h"
#include "roster/Parents.h"
#include "support/windows/Settle.h"
#include "support/windows/Typing.h"
#include "support/CurrencyTestAccess.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QHeaderView>
#include <QStyleOptionFrame>
#include <QStyleOptionViewItem>
#include <QTableWidget>

namespace {

class PaybillsTest : public PrintoutFixture
{
protected:
    // The Parents list is opened and moved to Smith before setParents, so the window opens on
    // Smith with kidlist holding Anna and Bob.
    PaybillsTest()
    {
        smith = addFamily({.lname1 = "Smith", .frname1 = "John"});
        anna = addSwimmer(smith, {.nickname = "Anna"});
        bob = addSwimmer(smith, {.nickname = "Bob"});
        families.setDB(db);
        families.openTable();
        families.find(smith);
        window.setDB(db);
        window.setprinters(*pages);
        window.setParents(families);
    }
    // EXPECT_NE reports a missing name without stopping the test, so a null pointer can still
    // reach the caller; tests that go on to use the widget check it with ASSERT_NE first.
    template <typename W>
    W *child(const char *name)
    {
        W *w = window.findChild<W *>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The window's boxes are not cleared here, so values left from one call stay in place for the
    // next; the repeat-post test depends on that.
    void post(const char *desc, const char *amount, const char *sign, const char *payType, const char *feeType)
    {
        typeInto(*child<QLineEdit>("Desc"), desc);
        typeInto(*child<QLineEdit>("Amt"), amount);
        child<QRadioButton>(sign)->setChecked(true);
        child<QRadioButton>(payType)->setChecked(true);
        child<QRadioButton>(feeType)->setChecked(true);
        child<QPushButton>("Postbill")->click();
    }

    // Names in list order, the current row marked with a trailing "*": with Anna chosen and Cy
    // below, {"Anna*", "Cy"}.
    QStringList swimmersListed()
    {
        QStringList names;
        const QListWidget *list = child<QListWidget>("kidlist");
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text() + (i == list->currentRow() ? "*" : "");
        return names;
    }
    int billCount() { return db.scalar("SELECT COUNT(*) FROM Bills").toInt(); }

    qint32 smith = 0, anna = 0, bob = 0;
    Parents families;
    Paybills window;
};

TEST_F(PaybillsTest, PostsChargesAndDepositsAndShowsTheFeeTypesRows)
{
    // With no rows the total is written without a leading zero, as ".00".
    EXPECT_EQ(child<QLineEdit>("billSum")->text(), ".00");
    EXPECT_EQ(child<QListWidget>("kidlist")->count(), 2);
    // Row 1 is Bob, so all three posts below go to him.
    child<QListWidget>("kidlist")->setCurrentRow(1);
    post("Swim meet", "25", "Charge", "payType3", "feetype0");
    post("Check 12", "12.5", "deposit", "payType0", "feetype0");
    post("Program", "40", "Charge", "payType3", "feetype1");
    const auto rows = db.openRecordset("SELECT KidKey, BillType, PayType, BillAmt FROM Bills ORDER BY BillKey", RecordsetType::Snapshot);
    QStringList stored;
    for (; !rows->eof(); rows->moveNext())
        stored << QString("%1 %2 %3 %4").arg(rows->value(0).toInt()).arg(rows->value(1).toInt()).arg(rows->value(2).toInt()).arg(
                      rows->currency("BillAmt").toString(2));
    // Each radio index n is stored as n + 1: Charge 25 with payType3 and feetype0 becomes PayType
    // 4, BillType 1, -25.00; a deposit is stored positive.
    EXPECT_EQ(stored, QStringList({QString("%1 1 4 -25.00").arg(bob), QString("%1 1 1 12.50").arg(bob), QString("%1 2 4 -40.00").arg(bob)}));
    // Program fee is shown now: one row.
    EXPECT_EQ(child<QTableWidget>("grid")->rowCount(), 1);
    // The grid and total follow the fee type of the last post, so -40.00 is the Program charge
    // alone.
    EXPECT_EQ(child<QLineEdit>("billSum")->text(), "-40.00");
    child<QRadioButton>("feetype0")->setChecked(true);
    const QTableWidget *grid = child<QTableWidget>("grid");
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(0, 0)->text(), "Bob");
    EXPECT_EQ(grid->item(1, 0)->text(), "deposit");
    // Back on feetype0, Bob's charge and the deposit are listed, and the total is -25.00 + 12.50 =
    // -12.50.
    EXPECT_EQ(child<QLineEdit>("billSum")->text(), "-12.50");
}

// A fee type added in Program parameters is billed by Fixed fees: its
// charges are shown and paid here too, while the window is open.
TEST_F(PaybillsTest, OffersEveryFeeTypeOfTheClubByItsName)
{
    // Before the new type exists only the first four options, feetype0 to feetype3, are built.
    EXPECT_EQ(window.findChild<QRadioButton *>("feetype4"), nullptr);
    db.execute("INSERT INTO FeeType (FeeName) VALUES ('Swim camp')");
    // The newest key belongs to the type just inserted; the assert only checks that it lies past
    // the keys the first four options use.
    const qint32 camp = db.scalar("SELECT max(feeKey) FROM FeeType").toInt();
    ASSERT_GT(camp, 4);
    // The charge goes straight into the ledger, outside the window; settle() lets the window
    // notice it and build the fifth option named after the type.
    PrintoutFixture::post(bob, "-30.00", camp);
    settle();
    QRadioButton *option = child<QRadioButton>("feetype4");
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->text(), "Swim camp");
    option->setChecked(true);
    EXPECT_EQ(child<QLineEdit>("billSum")->text(), "-30.00");
    EXPECT_FALSE(child<QRadioButton>("feetype0")->isChecked());
    // A 30 deposit under feetype4 is stored with BillType equal to camp, not 5, and brings that
    // type's total to .00.
    post("Camp paid", "30", "deposit", "payType0", "feetype4");
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM Bills WHERE BillType = ? AND BillAmt > 0", {camp}).toInt(), 1);
    EXPECT_EQ(child<QLineEdit>("billSum")->text(), ".00");
    // The first four stay where they were.
    child<QRadioButton>("feetype1")->setChecked(true);
    // No Program rows exist, and ticking feetype1 unchecks the new option, so all five options
    // form one exclusive group.
    EXPECT_EQ(child<QTableWidget>("grid")->rowCount(), 0);
    EXPECT_FALSE(option->isChecked());
}

// Amounts of $100 or more showed as "-125....", and the total box showed
// "...0004093.12".
TEST_F(PaybillsTest, EveryAmountAndTotalShowsWholeAtTheFirstSize)
{
    // Three rows for Anna under BillType 1, the type feetype0 shows, written straight to the table
    // with the window not yet told.
    for (const char *amount : {"-125.00", "-999999.99", "999999.99"})
        db.execute("INSERT INTO Bills (KidKey, BillType, BillAmt, Postdate, Desc) VALUES (?, 1, ?, ?, 'Fee')",
                   {anna, QVariant::fromValue(*CurrencyTestAccess::fromString(amount)), QDate(2026, 1, 5)});
    window.show();
    // Ticking feetype1 and then feetype0 makes the window read the grid again, now with all three
    // rows.
    child<QRadioButton>("feetype1")->setChecked(true);
    child<QRadioButton>("feetype0")->setChecked(true);
    QTableWidget *grid = child<QTableWidget>("grid");
    ASSERT_EQ(grid->rowCount(), 3);
    keepScreenshot(window);
    // Column 3 holds the amount, shown in full with two decimals.
    EXPECT_EQ(grid->item(1, 3)->text(), "-999999.99");
    // The total box shows whole the largest total the ledger holds.
    QLineEdit *sum = child<QLineEdit>("billSum");
    sum->setText("-922337203685477.58");
    // With the cursor at 0 the line edit scrolls nothing off its left side, so the check measures
    // the whole text from its start.
    sum->setCursorPosition(0);
    QStyleOptionFrame frame;
    frame.initFrom(sum);
    // SE_LineEditContents is the area inside the frame and margins where the text is drawn; its
    // width must hold the text's full advance.
    const QRect text = sum->style()->subElementRect(QStyle::SE_LineEditContents, &frame, sum);
    EXPECT_GE(text.width(), sum->fontMetrics().horizontalAdvance(sum->text()));
    // The total box must not reach past the grid's right edge.
    EXPECT_GE(grid->geometry().right(), sum->geometry().right());
    QStyleOptionViewItem cell;
    cell.initFrom(grid->viewport());
    cell.font = grid->font(); // as the grid lays out its cells
    for (int row = 0; row < grid->rowCount(); ++row) // the grid line takes a pixel
        EXPECT_GE(grid->columnWidth(3), grid->itemDelegate()->sizeHint(cell, grid->model()->index(row, 3)).width() + 1) << row;
    // The header's own text must fit the amount column too.
    EXPECT_GE(grid->columnWidth(3), grid->horizontalHeader()->sectionSizeHint(3));
    // The columns still fit the grid: nothing to scroll to.
    int total = 0;
    for (int c = 0; c < grid->columnCount(); ++c)
        total += grid->columnWidth(c);
    EXPECT_LE(total, grid->viewport()->width());
}

// 50.005 was posted as typed, and the statement's rows no longer added up.
TEST_F(PaybillsTest, PostsAndShowsAmountsInWholeCentsAHalfCentAwayFromZero)
{
    // 50.005 rounds to 50.01, a half cent going away from zero, and the box is rewritten with the
    // rounded amount.
    post("Check 12", "50.005", "deposit", "payType0", "feetype0");
    EXPECT_EQ(child<QLineEdit>("Amt")->text(), "50.01");
    // 35.555 rounds to 35.56 and, as a charge, is stored negative, so the total is 50.01 - 35.56 =
    // 14.45.
    post("Meet", "35.555", "Charge", "payType0", "feetype0");
    EXPECT_EQ(child<QLineEdit>("Amt")->text(), "35.56");
    const auto rows = db.openRecordset("SELECT BillAmt FROM Bills ORDER BY BillKey", RecordsetType::Snapshot);
    QStringList stored;
    for (; !rows->eof(); rows->moveNext())
        stored << rows->currency("BillAmt").toString();
    EXPECT_EQ(stored, QStringList({"50.01", "-35.56"}));
    EXPECT_EQ(child<QLineEdit>("billSum")->text(), "14.45");

    // Reading stopped at the first character not a digit: "1,250.00" posted
    // 1.00, "12,50" 12.00, and 99999999999 printed over the running total.
    post("Tuition", " 1,250.00 ", "Charge", "payType0", "feetype0");
    // Blanks around the amount and thousands commas are accepted, and the box shows the plain
    // value.
    EXPECT_EQ(child<QLineEdit>("Amt")->text(), "1250.00");
    EXPECT_EQ(billCount(), 3);
    // Each refused text yields exactly one message that quotes it and ends with the fixed tail;
    // the reason in between is not checked. The box keeps the text as typed.
    for (const char *refused : {"12,50", "12.5abc", "99999999999"}) {
        SCOPED_TRACE(refused);
        ui.clear();
        post("Meet", refused, "Charge", "payType0", "feetype0");
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.messages()[0].startsWith(QString("\"%1\" is ").arg(refused))) << ui.messages()[0].toStdString();
        EXPECT_TRUE(ui.messages()[0].endsWith(": nothing was posted."));
        EXPECT_EQ(child<QLineEdit>("Amt")->text(), refused);
    }
    // None of the refused amounts added a row.
    EXPECT_EQ(billCount(), 3);
}

// The box starts with a blank, so "Dues" was stored and printed as " Dues".
TEST_F(PaybillsTest, DescriptionsAreStoredWithoutTheBlanksAroundThem)
{
    // Blanks around a description are trimmed before it is stored.
    post(" Dues  ", "5", "deposit", "payType0", "feetype0");
    // A description of blanks only posts without a message and is stored as NULL, not as an empty
    // string.
    post("   ", "6", "deposit", "payType0", "feetype0");
    EXPECT_EQ(ui.messages(), QStringList());
    const auto rows = db.openRecordset("SELECT Desc FROM Bills ORDER BY BillKey", RecordsetType::Snapshot);
    ASSERT_FALSE(rows->eof());
    EXPECT_EQ(rows->value(0).toString(), "Dues");
    rows->moveNext();
    EXPECT_TRUE(rows->value(0).isNull()) << rows->value(0).toString().toStdString();
}

// A description past the ledger's column keeps every keystroke and is
// refused in words naming it: nothing typed is cut unseen.
TEST_F(PaybillsTest, ADescriptionPastTheLedgerIsRefusedInWords)
{
    // 51 characters, one past the 50 the description takes.
    const QString past(51, u'd');
    post(past.toLatin1().constData(), "5", "deposit", "payType0", "feetype0");
    settle();
    // The refused description stays in the box whole.
    EXPECT_EQ(child<QLineEdit>("Desc")->text(), past);
    EXPECT_EQ(ui.messages(), QStringList{"\"" + past + "\" is too long. The description takes at most 50 characters and cannot be empty."});
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Bills").toInt(), 0);
    ui.clear();
    // Exactly 50 characters is accepted and stored whole.
    post(QString(50, u'd').toLatin1().constData(), "5", "deposit", "payType0", "feetype0");
    settle();
    EXPECT_EQ(ui.messages(), QStringList());
    EXPECT_EQ(db.scalar("SELECT Desc FROM Bills").toString(), QString(50, u'd'));
}

// Empty fields posted a deposit of 0.00 that then printed on the statement.
TEST_F(PaybillsTest, PostingWithoutAnAmountPostsNothingAndSaysWhatIsMissing)
{
    // said is the text the message quotes; an empty one means the amount counts as missing.
    struct Case { const char *amount, *said; };
    const QString under = "\"%1\" is less than half a cent: type the amount of the bill in dollars and cents. Nothing "
                          "was posted.";
    // Blank, empty and zero amounts get the "Type the amount" message; 0.004 and 0.0049 would
    // round to zero cents, while 0.005 would round up to 0.01, so these two are quoted in the
    // half-cent message.
    for (const Case &c : {Case{" ", ""}, Case{"", ""}, Case{"0", ""}, Case{"0.00", ""}, Case{"0.004", "0.004"},
                          Case{"0.0049", "0.0049"}}) {
        SCOPED_TRACE(c.amount);
        ui.clear();
        post("", c.amount, "deposit", "payType0", "feetype0");
        EXPECT_EQ(ui.messages(), QStringList({*c.said ? under.arg(c.said) : "Type the amount of the bill: nothing was posted."}));
    }
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM Bills").toInt(), 0);
    EXPECT_EQ(child<QTableWidget>("grid")->rowCount(), 0);
}

TEST_F(PaybillsTest, PrintsTheStatementWithTheMessageAndKeepsTheMessage)
{
    // Set through the plainText property, so no cast to QPlainTextEdit is needed.
    window.findChild<QWidget *>("txMessage")->setProperty("plainText", "Dues by March");
    child<QPushButton>("printStatement")->click();
    settle();
    EXPECT_TRUE(texts().contains("Dues by March"));
    // The statement also carries the meet-entry deposit line.
    EXPECT_TRUE(texts().contains("Meet entry funds on deposit:"));
    // Printing saves the message into the club's setup data, where it outlives the window.
    EXPECT_EQ(Setupdata().getBillingMessage(), "Dues by March");
}

// Posting on a swimmer moved to the Carter family credited Carter.
TEST_F(PaybillsTest, ASwimmerWhoLeftTheFamilyIsNotBilledAndTheListFollowsTheRoster)
{
    const qint32 carter = addFamily({.lname1 = "Carter", .frname1 = "Ann"});
    child<QListWidget>("kidlist")->setCurrentRow(1);
    // Bob is moved in the database only; the window still lists him and has him chosen.
    db.execute("UPDATE Kids SET ParentKey = ? WHERE KidKey = ?", {carter, bob});
    // Posted before the window has been told.
    post("Deposit", "20", "deposit", "payType0", "feetype0");
    EXPECT_EQ(ui.messages(), QStringList({"Bob no longer belongs to the family Smith, John: nothing was posted. "
                                          "Choose the swimmer again."}));
    EXPECT_EQ(billCount(), 0);
    // Nobody else is chosen in Bob's place.
    EXPECT_EQ(swimmersListed(), QStringList({"Anna"}));

    // Told of a change, the window reads its family again; the swimmer chosen stays chosen.
    child<QListWidget>("kidlist")->setCurrentRow(0);
    // Cy is added and the family renamed behind the window; settle() lets its change notice
    // arrive.
    const qint32 cy = addSwimmer(smith, {.nickname = "Cy"});
    db.execute("UPDATE Parents SET Lname1 = 'Smyth' WHERE ParentKey = ?", {smith});
    settle();
    // The list is read again: Bob is gone, Cy is new, and Anna stays chosen.
    EXPECT_EQ(swimmersListed(), QStringList({"Anna*", "Cy"}));
    // lbName joins the first names with " and " even when there is only one, hence "Smyth, John
    // and ".
    EXPECT_EQ(child<QLabel>("lbName")->text(), "Smyth, John and ");
    ui.clear();
    child<QListWidget>("kidlist")->setCurrentRow(1);
    post("Deposit", "20", "deposit", "payType0", "feetype0");
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("; ").toStdString();
    // With Cy chosen the deposit goes to Cy.
    EXPECT_EQ(db.scalar("SELECT KidKey FROM Bills").toInt(), cy);
}

// A deleted family was posted to with a raw engine error, and its statement printed.
TEST_F(PaybillsTest, AFamilyDeletedMeanwhileIsSaidAndTheWindowClosesPrintingNothing)
{
    const QString gone = "The family Smith, John has been deleted: nothing more can be posted or printed for it.";
    // The family is deleted after 20 is typed; clicking Postbill, clicking printStatement, or
    // merely processing events (the empty name) must each give the same message and hide the
    // window.
    for (const char *button : {"Postbill", "printStatement", ""}) {
        SCOPED_TRACE(button);
        // Each pass adds its own family, since the previous one was deleted; the name matches the
        // message text.
        const qint32 family = addFamily({.lname1 = "Smith", .frname1 = "John"});
        addSwimmer(family, {.nickname = "Anna"});
        families.openTable();
        families.find(family);
        Paybills open;
        open.setDB(db);
        open.setprinters(*pages);
        open.setParents(families);
        open.show();
        typeInto(*open.findChild<QLineEdit *>("Amt"), "20");
        db.execute("DELETE FROM Kids WHERE ParentKey = ?", {family});
        db.execute("DELETE FROM Parents WHERE ParentKey = ?", {family});
        ui.clear();
        if (*button)
            open.findChild<QPushButton *>(button)->click();
        else
            QCoreApplication::processEvents();
        EXPECT_EQ(ui.messages(), QStringList({gone}));
        EXPECT_FALSE(open.isVisible());
    }
    EXPECT_EQ(billCount(), 0);
    EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
}

TEST_F(PaybillsTest, ShowsTheLedgerAsItStandsWhenItChangesOrComesForward)
{
    // Posted outside the window; settle() lets the window's notice of committed rows refresh the
    // grid and total.
    PrintoutFixture::post(anna, "-30");
    settle();
    EXPECT_EQ(child<QTableWidget>("grid")->rowCount(), 1);
    EXPECT_EQ(child<QLineEdit>("billSum")->text(), "-30.00");

    // Another connection tells nothing: the window looks when it comes forward.
    Database other;
    other.open(db.path());
    // Every Bills row, here the only one, is set to -12 through a second connection the window
    // hears nothing from.
    other.execute("UPDATE Bills SET BillAmt = ?", {QVariant::fromValue(Currency::fromUnits(-12))});
    // A WindowActivate event, sent directly, makes the window read the ledger again.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window, &activate);
    EXPECT_EQ(child<QLineEdit>("billSum")->text(), "-12.00");
}

// The questions name the family as the families list does, with "&"; the
// label keeps its name line's " and ".
TEST_F(PaybillsTest, TheQuestionsNameTheFamilyAsTheFamiliesListDoes)
{
    // With two first names, the label joins them with " and " while the questions use " & ".
    const qint32 baker = addFamily({.lname1 = "Baker", .frname1 = "Pat", .frname2 = "Lee"});
    addSwimmer(baker, {.nickname = "Cy"});
    families.openTable();
    ASSERT_TRUE(families.find(baker));
    window.setParents(families);
    window.show();
    EXPECT_EQ(child<QLabel>("lbName")->text(), "Baker, Pat and Lee");
    // An amount alone is enough to count as a bill typed but not posted.
    QTest::keyClicks(child<QLineEdit>("Amt"), "20");
    ui.answerNo();
    // Answered No, close() is refused and returns false.
    EXPECT_FALSE(window.close());
    ASSERT_EQ(ui.shown().back().kind, "question");
    EXPECT_EQ(ui.shown().back().text, "The bill typed for the family Baker, Pat & Lee has not been posted.\rClose the "
                                      "window and drop it?");
    ui.clear();
    post("Dues", "20", "Charge", "payType0", "feetype0");
    ui.answerNo();
    // The boxes still hold the bill just posted, so clicking again asks first, naming the amount
    // as 20.00.
    child<QPushButton>("Postbill")->click();
    settle();
    ASSERT_EQ(ui.questions().size(), 1);
    EXPECT_EQ(ui.questions()[0], "The bill of 20.00 has just been posted for the family Baker, Pat & Lee.\rPost it again?");
}

TEST_F(PaybillsTest, ABillTypedButNotPostedIsDroppedOnlyWhenTheUserSays)
{
    window.show();
    QTest::keyClicks(child<QLineEdit>("Amt"), "20");
    ui.answerNo();
    // close() reports the refusal and the window stays shown.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(ui.shown().back().kind, "question");
    EXPECT_EQ(ui.shown().back().text, "The bill typed for the family Smith, John has not been posted.\rClose the window and drop it?");
    EXPECT_EQ(ui.shown().back().byDefault, Ui::DefaultNo);
    ui.answerYes();
    // Cancel goes through the same question; answered Yes, the window hides.
    child<QPushButton>("Cancel")->click();
    settle();
    EXPECT_FALSE(window.isVisible());

    // Posted, it is no longer at risk.
    window.show();
    child<QPushButton>("Postbill")->click();
    ui.clear();
    // Once posted, the bill is no longer at risk, so close() succeeds without a question.
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(ui.questions().isEmpty());
}

// The boxes keep the bill posted, so Enter (on "Post bill", or meant to
// dismiss a message) would post the same row again: it asks first, default
// No. Anything changed since makes another row, posted unasked.
TEST_F(PaybillsTest, TheSameRowIsNeverPostedASecondTimeUnasked)
{
    window.show();
    post("Dues", "20", "deposit", "payType0", "feetype0");
    ASSERT_EQ(billCount(), 1);
    auto *postBill = child<QPushButton>("Postbill");
    postBill->setFocus();
    // Two No answers are queued, one for the Return key and one for the click, and each is asked
    // the same question.
    ui.answerNo();
    ui.answerNo();
    // Return on the focused Postbill takes the same path as a click.
    QTest::keyClick(postBill, Qt::Key_Return);
    postBill->click();
    settle();
    EXPECT_EQ(billCount(), 1);
    ASSERT_EQ(ui.questions().size(), 2);
    EXPECT_EQ(ui.questions()[0], "The bill of 20.00 has just been posted for the family Smith, John.\rPost it again?");
    EXPECT_EQ(ui.shown().back().byDefault, Ui::DefaultNo);

    ui.clear();
    ui.answerYes();
    // Answered Yes, the identical row is posted a second time.
    postBill->click();
    settle();
    EXPECT_EQ(billCount(), 2);

    ui.clear();
    // Changing only the pay type makes a different row, posted without a question; changing the
    // swimmer does the same.
    post("Dues", "20", "deposit", "payType1", "feetype0");
    child<QListWidget>("kidlist")->setCurrentRow(1);
    post("Dues", "20", "deposit", "payType1", "feetype0");
    // Two identical rows plus these two different ones make four.
    EXPECT_EQ(billCount(), 4);
    EXPECT_TRUE(ui.questions().isEmpty());
}

} // namespace

namespace {

// Receive funds chosen again for the Baker family turned the window with the
// Adams bill still typed, and posting charged a Baker swimmer.
TEST_F(PaybillsTest, TurningToAnotherFamilyAsksFirstAndKeepsTheTypedMessage)
{
    const qint32 baker = addFamily({.lname1 = "Baker", .frname1 = "Bea"});
    const qint32 ben = addSwimmer(baker, {.nickname = "Ben"});
    Parents bakers;
    bakers.setDB(db);
    bakers.openTable();
    bakers.find(baker);
    window.show();
    QTest::keyClicks(child<QLineEdit>("Desc"), "Smith fee");
    QTest::keyClicks(child<QLineEdit>("Amt"), "25");
    // The statement message is typed as well, to check that it survives the turn.
    QTest::keyClicks(child<QPlainTextEdit>("txMessage"), "Dues by May");

    ui.answerNo();
    // With a bill typed, setParents on another family asks first; answered No, the window keeps
    // Smith, the typed amount and the swimmer chosen.
    window.setParents(bakers);
    ASSERT_EQ(ui.questions(), QStringList({"The bill typed for the family Smith, John has not been posted.\r"
                                           "Turn the window to the family Baker, Bea and drop the bill?"}));
    EXPECT_EQ(ui.shown().back().byDefault, Ui::DefaultNo);
    EXPECT_EQ(child<QLabel>("lbName")->text(), "Smith, John and ");
    EXPECT_EQ(child<QLineEdit>("Amt")->text().trimmed(), "25");
    child<QRadioButton>("Charge")->setChecked(true);
    child<QPushButton>("Postbill")->click();
    settle();
    // Posting after the refused turn charges Anna, Smith's swimmer, not a Baker.
    EXPECT_EQ(db.scalar("SELECT KidKey FROM Bills").toInt(), anna);

    // On Yes the bill typed is dropped and does not follow the window.
    ui.clear();
    // More typing makes the box hold an unposted bill again, so the next turn asks.
    QTest::keyClicks(child<QLineEdit>("Amt"), "9");
    ui.answerYes();
    window.setParents(bakers);
    EXPECT_EQ(ui.questions().size(), 1);
    EXPECT_EQ(child<QLabel>("lbName")->text(), "Baker, Bea and ");
    // On Yes the window lists the Baker swimmers with Ben chosen.
    EXPECT_EQ(swimmersListed(), QStringList({"Ben*"}));
    EXPECT_EQ(child<QLineEdit>("Amt")->text().trimmed(), "");
    EXPECT_EQ(child<QLineEdit>("Desc")->text().trimmed(), "");
    // Only the description and amount are dropped; the message typed stays.
    EXPECT_EQ(child<QPlainTextEdit>("txMessage")->toPlainText(), "Dues by May");
    child<QPushButton>("Postbill")->click();
    settle();
    // The emptied form posts nothing, so no row reaches Ben.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM Bills WHERE KidKey = ?", {ben}).toInt(), 0);

    // Nothing typed: the window turns without a question.
    ui.clear();
    // Nothing is typed after the Yes emptied the boxes, so turning back to Smith asks nothing.
    window.setParents(families);
    EXPECT_TRUE(ui.questions().isEmpty());
    EXPECT_EQ(child<QLabel>("lbName")->text(), "Smith, John and ");
}

} // namespace
