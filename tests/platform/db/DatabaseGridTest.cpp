/*
 * Tests a table model over the Kids table that shows every row with a read-only key column. Each
 * accepted edit is written to the database at once, and each refused edit is reported as a message
 * through the model's refused signal. The fixture seeds two kids and builds models with a
 * 15-character first-name rule. It collects every refusal in refusals, so each test checks both
 * what was stored (through count) and what the user was told. A new row stays unsaved in the grid
 * until it is given a valid first name, and only then is it inserted and given its key.
 */
#include "DbFixture.h"
#include "support/EngineProbe.h"

#include "platform/db/KeyLockedTableModel.h"

#include <QSignalSpy>

#include <sqlite3.h>

namespace {

// The grid of the Kids table, typed by first name.
class Grid : public DbFixture
{
protected:
    // The base setup runs first so the database exists before the Kids table is made; the tests
    // below rely on exactly these two rows, Ann at row 0 with bill number 3 and Bo at row 1 with
    // 4.
    void SetUp() override
    {
        DbFixture::SetUp();
        makeKids();
        addKid("Ann", "Lee", 3);
        addKid("Bo", "Ray", 4);
    }

    // Takes the database as a parameter so a test can pass a read-only connection. The name rule
    // ties column Frname to a 15-character limit, the word used in messages and the sentence added
    // when a duplicate is refused. Every refused message is appended to refusals.
    std::unique_ptr<KeyLockedTableModel> model(Database &on)
    {
        auto grid = std::make_unique<KeyLockedTableModel>(
            nullptr, on, "Kids", KeyLockedTableModel::NameRule{"Frname", 15, "first name", "Two swimmers need two names."});
        QObject::connect(grid.get(), &KeyLockedTableModel::refused, [this](const QString &message) { refusals << message; });
        return grid;
    }
    // The condition is pasted into the query text, so callers quote text themselves and double
    // single quotes; the default "1" counts every row.
    int count(const QString &where = "1") { return db.scalar("SELECT count(*) FROM Kids WHERE " + where).toInt(); }

    QStringList refusals;
};

} // namespace

TEST_F(Grid, ReadsTheTableWholeKeyLockedAndLeavesNoReadStanding)
{
    auto grid = model(db);
    // Seven columns appear, with Frname at column 1 and Billnum at column 5; column 0 holds the
    // key, is not editable and rejects setData, while its header text may still be renamed.
    ASSERT_EQ(grid->rowCount(), 2);
    ASSERT_EQ(grid->columnCount(), 7);
    EXPECT_EQ(grid->headerData(1, Qt::Horizontal).toString(), "Frname");
    EXPECT_EQ(grid->data(grid->index(1, 1)), QVariant("Bo"));
    EXPECT_EQ(grid->data(grid->index(1, 5), Qt::EditRole), QVariant(4));
    EXPECT_EQ(grid->data(grid->index(0, 0)).toLongLong(), db.scalar("SELECT KidKey FROM Kids WHERE Frname = 'Ann'").toLongLong());
    EXPECT_FALSE(grid->flags(grid->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(grid->flags(grid->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(grid->setData(grid->index(0, 0), 99));
    EXPECT_TRUE(grid->setHeaderData(0, Qt::Horizontal, "order"));
    EXPECT_EQ(grid->headerData(0, Qt::Horizontal).toString(), "order");

    // After the read, no statement is left running and no transaction is open on this connection,
    // so the second connection's write and checkpoint below can succeed.
    EXPECT_EQ(busyStatements(EngineProbe::handle(db)), 0);
    EXPECT_TRUE(sqlite3_get_autocommit(EngineProbe::handle(db)));
    // Another program's commit is read when the grid is read again.
    Database other;
    other.open(dbPath());
    other.execute("INSERT INTO Kids (Frname) VALUES ('Cy')");
    EXPECT_TRUE(other.checkpoint());
    // select reads the table again, now giving three rows, and again leaves no statement busy.
    grid->select();
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(busyStatements(EngineProbe::handle(db)), 0);
}

TEST_F(Grid, AnEditIsStoredAtOnceOrRefusedInWords)
{
    auto grid = model(db);
    QSignalSpy changed(grid.get(), &QAbstractItemModel::dataChanged);
    // Each accepted setData stores at once and emits one dataChanged; the apostrophe is stored
    // unaltered.
    EXPECT_TRUE(grid->setData(grid->index(0, 1), "Ann O'Neil"));
    EXPECT_TRUE(grid->setData(grid->index(0, 5), 7));
    EXPECT_EQ(count("Frname = 'Ann O''Neil' AND Billnum = 7"), 1);
    EXPECT_EQ(changed.size(), 2);
    EXPECT_EQ(grid->data(grid->index(0, 1)), QVariant("Ann O'Neil"));
    EXPECT_TRUE(refusals.isEmpty()) << refusals.join('|').toStdString();

    // A value its field cannot hold: nothing stored, the row as it was.
    EXPECT_FALSE(grid->setData(grid->index(1, 5), "seven"));
    // Exactly one message is emitted, made of the change prefix followed by a reason.
    ASSERT_EQ(refusals.size(), 1);
    EXPECT_TRUE(refusals[0].startsWith("Could not change the row: ")) << refusals[0].toStdString();
    EXPECT_EQ(count("Billnum = 4"), 1);
    EXPECT_EQ(grid->data(grid->index(1, 5)), QVariant(4));
}

TEST_F(Grid, ANewRowIsStoredOnlyOnceItHasAGoodName)
{
    auto grid = model(db);
    // The new row goes at index 2 with its name column as the index returned; calling addRow again
    // while it is unsaved returns the same index instead of adding a row.
    const QModelIndex added = grid->addRow();
    EXPECT_EQ(added, grid->index(2, 1));
    EXPECT_EQ(grid->addRow(), added);
    EXPECT_TRUE(grid->hasUnsavedRow());
    // The hint is what the user sees while the unsaved row has no name; nothing has been inserted,
    // so the count is still 2.
    EXPECT_EQ(grid->waitingForName(), "Type the first name of the new row first.");
    EXPECT_EQ(count(), 2);

    struct Case
    {
        const char *name, *message;
    };
    // One refusal per case: empty or blank, 16 characters against the limit of 15, a name matching
    // Ann once its space and case are set aside, and a tab, which the message spells as [tab].
    const Case refused[] = {
        {"", "Type a first name: it cannot be empty."},
        {"   ", "Type a first name: it cannot be empty."},
        {"Sixteen letters!", "First name \"Sixteen letters!\" is too long: a first name has at most 15 characters."},
        {" ann", "First name \" ann\" is refused: another row has the name \"Ann\". Two swimmers need two names."},
        {"Ann\tLee", "First name \"Ann[tab]Lee\" holds a tab: it is written on one line of the club's files. Remove "
                     "it and save again."},
    };
    for (const Case &c : refused) {
        SCOPED_TRACE(c.name);
        refusals.clear();
        // addRow returns the row still waiting, so the row count stays 3 on every pass.
        grid->addRow();
        ASSERT_EQ(grid->rowCount(), 3);
        EXPECT_FALSE(grid->setData(grid->index(2, 1), c.name));
        EXPECT_EQ(refusals, QStringList{c.message});
        // The new row waits on for a name, where the grid reopens the text.
        EXPECT_EQ(grid->rowCount(), 3);
        EXPECT_TRUE(grid->hasUnsavedRow());
        EXPECT_EQ(count(), 2);
    }
    // A stored row keeps its name.
    refusals.clear();
    // Renaming a stored row to ANN clashes with Ann as well; Bo stays in both the table and the
    // grid.
    EXPECT_FALSE(grid->setData(grid->index(1, 1), "ANN"));
    EXPECT_EQ(refusals.size(), 1);
    EXPECT_EQ(count("Frname = 'Bo'"), 1);
    EXPECT_EQ(grid->data(grid->index(1, 1)), QVariant("Bo"));

    refusals.clear();
    grid->addRow();
    // Another field on the unsaved row is accepted but held: the count stays 2 until the name
    // arrives, and the insert then carries Billnum 9 with it.
    EXPECT_TRUE(grid->setData(grid->index(2, 5), 9));
    EXPECT_EQ(count(), 2);
    // The spy starts here so that only the name which saves the row is counted: one dataChanged,
    // on row 2.
    QSignalSpy changed(grid.get(), &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(grid->setData(grid->index(2, 1), "Fifteen letters"));
    EXPECT_TRUE(refusals.isEmpty()) << refusals.join('|').toStdString();
    EXPECT_FALSE(grid->hasUnsavedRow());
    ASSERT_EQ(grid->rowCount(), 3);
    // The key column is filled from the inserted row, matching the key found by name and bill
    // number.
    EXPECT_EQ(grid->data(grid->index(2, 0)).toLongLong(),
              db.scalar("SELECT KidKey FROM Kids WHERE Frname = 'Fifteen letters' AND Billnum = 9").toLongLong());
    EXPECT_FALSE(grid->data(grid->index(2, 0)).isNull());
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 2);
}

// A name is measured in characters as the user sees them and the engine's
// length() counts them: an emoji is one, though it takes two UTF-16 units.
TEST_F(Grid, ANameIsMeasuredInCharactersAsTheEngineCountsThem)
{
    auto grid = model(db);
    const QString wave = QStringLiteral("\U0001F30A");
    struct Case
    {
        QString name;
        bool stored;
    };
    // A is one character, so A plus 14 waves is exactly 15 and is stored; 16 waves or 16 é are
    // refused, however many units they take.
    const Case cases[] = {
        {wave.repeated(8), true},          // 16 units
        {wave.repeated(15), true},         // 30 units
        {wave.repeated(16), false},
        {"A" + wave.repeated(14), true},
        {QString(15, u'\u00e9'), true},
        {QString(16, u'\u00e9'), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        refusals.clear();
        const qsizetype before = count();
        grid->addRow();
        // The new row is always last, so its index comes from rowCount; before lets the count
        // check allow for rows stored in earlier passes.
        const int row = grid->rowCount() - 1;
        EXPECT_EQ(grid->setData(grid->index(row, 1), c.name), c.stored);
        EXPECT_EQ(count("Frname = '" + c.name + "'"), c.stored ? 1 : 0);
        EXPECT_EQ(refusals, c.stored ? QStringList()
                                     : QStringList{"First name \"" + c.name +
                                                   "\" is too long: a first name has at most 15 characters."});
        EXPECT_EQ(count(), before + (c.stored ? 1 : 0));
    }
}

// Names reach the engine as bound values, whatever they hold, and read back
// as typed.
TEST_F(Grid, NamesAreStoredAsTyped)
{
    auto grid = model(db);
    // Quotes, comment markers, LIKE wildcards, a backslash, letters beyond ASCII and surrounding
    // spaces; each is read back unchanged both by key and after select rereads the grid.
    const QStringList names{"O'Neil", "\"", ";--", "%_\\", "\u0141\u00f3d\u017a", "\u5c71\u7530 \U0001F30A", " Cy "};
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        grid->addRow();
        const int row = grid->rowCount() - 1;
        ASSERT_TRUE(grid->setData(grid->index(row, 1), name)) << refusals.join('|').toStdString();
        EXPECT_EQ(db.scalar("SELECT Frname FROM Kids WHERE KidKey = ?", {grid->data(grid->index(row, 0))}), QVariant(name));
        grid->select();
        EXPECT_EQ(grid->data(grid->index(row, 1)), QVariant(name));
    }
    EXPECT_EQ(count(), 2 + names.size());
}

// The engine's own refusal (a file opened read-only) reaches the user in its
// words, and the row stays as it was.
TEST_F(Grid, AWriteTheEngineRefusesIsSaid)
{
    // The fixture's connection is closed first, leaving the read-only connection as the one the
    // grid uses.
    db.close();
    Database reader;
    reader.open(dbPath(), Database::OpenMode::ReadOnly);
    auto grid = model(reader);
    EXPECT_FALSE(grid->setData(grid->index(0, 1), "Zed"));
    grid->addRow();
    EXPECT_FALSE(grid->setData(grid->index(2, 1), "Cy"));
    // The edit and the insert are each refused with their own prefix and some engine text after
    // it. Unlike a refused name, the failed insert leaves the grid at its two stored rows.
    ASSERT_EQ(refusals.size(), 2);
    const QString prefix = "Could not change the row: ";
    EXPECT_TRUE(refusals[0].startsWith(prefix) && refusals[0].size() > prefix.size()) << refusals[0].toStdString();
    EXPECT_TRUE(refusals[1].startsWith("Could not add the row: ")) << refusals[1].toStdString();
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->data(grid->index(0, 1)), QVariant("Ann"));
    EXPECT_EQ(reader.scalar("SELECT count(*) FROM Kids WHERE Frname IN ('Zed', 'Cy')").toInt(), 0);
}
