#include "SwimmerFixture.h"

#include "platform/db/Recordset.h"
#include "roster/KidNameIndex.h"
#include "roster/KidNameMatch.h"

#include <QDate>

class KidsFinders : public SwimmerFixture
{
protected:
    struct Swimmer
    {
        QString last, first, nick = {}, initials = {}, id = {};
        QDate born = {};
    };

    // Stored in the order given: the finders' candidates come in that order.
    qint32 store(const Swimmer &s)
    {
        return add([&](kids &k) {
            k.setLastName(s.last);
            k.setFrname(s.first);
            k.setNickname(s.nick);
            k.setAll_initials(s.initials);
            k.setIdNumber(s.id);
            if (s.born.isValid())
                k.setBirthday(s.born);
        });
    }

    // The key findSwimmer settles on, 0 when it finds nobody.
    qint32 match(const QString &last, const QString &first, const QString &initials, const QString &born = {},
                 const QString &id = {})
    {
        bool found = true;
        const std::unique_ptr<Recordset> rs = swimmers.findSwimmer(last, first, initials, born, id, found);
        return found ? rs->value("KidKey").toInt() : 0;
    }

    QStringList lastNames(const std::unique_ptr<Recordset> &rs)
    {
        QStringList names;
        for (; !rs->eof(); rs->moveNext())
            names << rs->value("Lname").toString();
        return names;
    }
};

TEST_F(KidsFinders, FindSwimmerTestsEachCandidateInTurn)
{
    const qint32 james = store({"Smith", "James", "", "jms"});
    const qint32 jimNick = store({"Smith", "Robert", "Jim"});
    const qint32 jimmy = store({"Smith", "Jimmy", "Jimmy"});
    store({"Smith", "Jim"});
    store({"Jones", "Jim", "", "jms"});

    struct Case
    {
        const char *what;
        QString last, first, initials;
        qint32 expected;
    };
    const Case cases[] = {
        {"initials win over the first name", "Smith", "Jim", "JMS", james},
        {"names compared as stored (trimmed)", " smith ", "Jim", " jms ", james},
        {"blank initials: nickname", "Smith", "Jim", "", jimNick},
        {"blank initials: contained first name", "Smith", "Jimm", "", jimmy},
        {"empty first name: the first Smith", "Smith", "", "", james},
        {"no such last name", "Brown", "Jim", "", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(match(c.last, c.first, c.initials), c.expected);
    }
}

TEST_F(KidsFinders, FindSwimmerTakesTheFirstCandidateThatPassesAnyTest)
{
    const qint32 jimmy = store({"Smith", "Jimmy", "Jimmy"});
    const qint32 jim = store({"Smith", "Jim"});
    EXPECT_EQ(match("Smith", "Jim", ""), jimmy); // the third test takes Jimmy before Jim is looked at
    EXPECT_EQ(match("Smith", "Jim", "", "", "ID-JIM"), jim); // no ID: the second pass wants the name itself
}

TEST_F(KidsFinders, IdNumberAndBirthDateOnlyChooseTheCandidates)
{
    const qint32 jimmy = store({"Smith", "Jimmy", "", "", "111", QDate(2010, 3, 4)});
    store({"Jones", "Jim", "", "", "222", QDate(2011, 5, 6)});
    const qint32 ann = store({"O'Brien", "Ann", "\"Annie\"", "", "333"});

    struct Case
    {
        const char *what;
        QString first, born, id;
        qint32 expected;
    };
    const Case cases[] = {
        {"own ID number", "Jim", "", "111", jimmy},
        {"another swimmer's ID number", "Jim", "", "222", 0},
        {"nobody's ID number", "Jimmy", "", "999", jimmy}, // the second pass, by first name
        {"own birth date", "Jim", "030410", "", jimmy},
        {"another swimmer's birth date", "Jim", "050611", "", 0},
        {"no date: month 13", "Jim", "130410", "", jimmy}, // back to the last name
        {"ID number before birth date", "Jim", "050611", "111", jimmy},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(match("Smith", c.first, "", c.born, c.id), c.expected);
    }
    EXPECT_EQ(match("O'Brien", "\"annie\"", "", "", "333"), ann);
    EXPECT_EQ(match("O'Brien", "Ann", "", "", "\"x\" OR 1=1"), ann);
}

TEST_F(KidsFinders, NoSecondPassForAnEmptyLastNameField)
{
    // A last name of NULs, as a fixed-width file pads it, is none: no swimmer
    // is stored under one (the field takes no control character).
    const QString zeros(3, QChar(0));
    db.execute("INSERT INTO Kids (ParentKey, Lname, Frname) VALUES (?, '', 'Jim')", {family}); // "", not Null
    EXPECT_EQ(match(zeros, "Jim", "", "", "999"), 0);
    EXPECT_EQ(match(zeros + "x", "Jim", "", "", "999"), 0);
    EXPECT_EQ(match("", "Jim", "", "", "999"), 0);
}

TEST_F(KidsFinders, FoundSetIsUpdatableAndTheCurrentRecordsetStays)
{
    const qint32 amy = store({"Smith", "Amy"});
    store({"Smith", "Ben"});
    swimmers.setKidkey(amy);
    bool found = false;
    const std::unique_ptr<Recordset> rs = swimmers.findSwimmer("Smith", "Ben", "", "", "", found);
    ASSERT_TRUE(found);
    rs->edit();
    rs->setValue("IDNumber", "NEWID");
    rs->update();
    EXPECT_EQ(stored("IDNumber", rs->value("KidKey").toInt()), "NEWID");
    EXPECT_EQ(swimmers.kidkey(), amy);
}

TEST_F(KidsFinders, FindKeyByName)
{
    const qint32 anne = store({"O'Brien", "Anne", "Annie"});
    const qint32 bo = store({"O'Brien", "Robert", "\"Bo\""});
    struct Case
    {
        QString first;
        qint32 expected;
    };
    const Case cases[] = {
        {"Ann", anne},      // the nickname holds ANN
        {"", anne},         // the first row of that last name
        {"robert", bo},     // the first name itself
        {"\"BO\"", bo},     // the nickname, quotes and all
        {" Anne", anne},    // compared as stored (trimmed)
        {"Rob", 0},         // only the nickname may hold it
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.first.toStdString());
        EXPECT_EQ(swimmers.findKeybyName("O'Brien", c.first), c.expected);
    }
    EXPECT_EQ(swimmers.findKeybyName("Brien", "Anne"), 0);
}

TEST_F(KidsFinders, LastNameLists)
{
    for (const char *last : {"McDonald", "MCKAY", "Amcott", "mcbride", "Mc_Gee", "O'Brien"})
        store({last, "X"});
    EXPECT_EQ(lastNames(swimmers.fuzzyLastNames("Mc")), (QStringList{"McDonald", "MCKAY", "mcbride", "Mc_Gee"}));
    EXPECT_EQ(lastNames(swimmers.fuzzyLastNames("Mc_")), (QStringList{"Mc_Gee"})); // "_" is a plain character
    EXPECT_EQ(lastNames(swimmers.fuzzyLastNames("M?K")), (QStringList{"MCKAY"}));   // "?" one character
    EXPECT_EQ(lastNames(swimmers.fuzzyLastNames("o'b")), (QStringList{"O'Brien"}));
    EXPECT_EQ(lastNames(swimmers.findLastNames("mckay")), (QStringList{"MCKAY"}));
    EXPECT_EQ(lastNames(swimmers.findLastNames("Mc")), QStringList());
}

// Letter case is ignored over every letter the names can hold, not only A to
// Z: a results file's "MÜLLER, JOSÉ" is the stored Müller, José.
TEST_F(KidsFinders, AccentedNamesMatchInAnyLetterCase)
{
    store({"Adams", "Ben"});
    const qint32 jose = store({QString::fromUtf8("Müller"), QString::fromUtf8("José"), QString::fromUtf8("Pépé"), {}, "ID1"});
    store({"Muller", QString::fromUtf8("José")});
    EXPECT_EQ(match(QString::fromUtf8("MÜLLER"), QString::fromUtf8("JOSÉ"), ""), jose);
    EXPECT_EQ(match(QString::fromUtf8("müller"), QString::fromUtf8("pépé"), "", "", "id1"), jose);
    EXPECT_EQ(swimmers.findKeybyName(QString::fromUtf8("MÜLLER"), QString::fromUtf8("JOSÉ")), jose);
    EXPECT_EQ(lastNames(swimmers.findLastNames(QString::fromUtf8("MÜLLER"))), QStringList{QString::fromUtf8("Müller")});
    EXPECT_EQ(lastNames(swimmers.fuzzyLastNames(QString::fromUtf8("mÜ"))), QStringList{QString::fromUtf8("Müller")});
    EXPECT_EQ(lastNames(swimmers.fuzzyLastNames("MU")), QStringList{"Muller"});
    EXPECT_EQ(db.scalar("SELECT fold_case(NULL) IS NULL").toInt(), 1);
}

// The names held in memory answer as the table's lookup does, for stored
// swimmers, for ones the run adds or renames afterwards, and in any case of
// any letter.
TEST_F(KidsFinders, TheNameIndexFindsWhomTheTableLookupFinds)
{
    store({"O'Brien", "Anne", "Annie"});
    store({"O'Brien", "Robert", "\"Bo\""});
    store({"Smith", "Mary", "Marykate"});
    store({QString::fromUtf8("Müller"), QString::fromUtf8("José"), QString::fromUtf8("Pépé")});
    store({"Smith", "Ann", ""});
    KidNameIndex names;
    names.load(db);
    const qint32 added = store({"SMITH", "ROSEMARY", "ROSEMARY"});
    names.add(added, "SMITH", "ROSEMARY", "ROSEMARY");
    const QStringList lookups[] = {
        {"O'Brien", "Ann"}, {"o'brien", ""}, {"O'Brien", "robert"}, {"O'BRIEN", "\"BO\""}, {"O'Brien", " Anne"},
        {"O'Brien", "Rob"}, {"Brien", "Anne"}, {"Smith", "ARY"}, {"Smith", "kate"}, {"Smith", "Y K"}, {"Smith", "ann"}, {"smith", "MARYANNE"},
        {QString::fromUtf8("MÜLLER"), QString::fromUtf8("JOSÉ")}, {QString::fromUtf8("müller"), QString::fromUtf8("ÉPÉ")},
        {"Smith", "rose"}, {"", "Nolast"}, {"Nobody", ""},
    };
    const auto agree = [&] {
        std::vector<QStringList> stored; // key, last, first, nickname
        for (auto rs = db.openRecordset("SELECT KidKey, Lname, Frname, Nickname FROM Kids", RecordsetType::Snapshot); !rs->eof();
             rs->moveNext())
            stored.push_back({rs->value("KidKey").toString(), rs->value("Lname").toString(), rs->value("Frname").toString(),
                              rs->value("Nickname").toString()});
        for (const QStringList &lookup : lookups) {
            SCOPED_TRACE((lookup[0] + u',' + lookup[1]).toStdString());
            EXPECT_EQ(names.findKeybyName(lookup[0], lookup[1]), swimmers.findKeybyName(lookup[0], lookup[1]));
            for (const QStringList &k : stored)
                EXPECT_EQ(KidNameIndex::fits(k[1], k[2], k[3], lookup[0], lookup[1]),
                          swimmers.nameFits(k[0].toInt(), lookup[0], lookup[1]))
                    << k.join(u',').toStdString();
        }
    };
    agree();
    EXPECT_EQ(names.findKeybyName("Smith", "rose"), added);
    EXPECT_NE(names.findKeybyName("Smith", "kate"), 0);

    // Renamed: the names it had no longer find it.
    db.execute("UPDATE Kids SET Nickname = 'Mary' WHERE Nickname = 'Marykate'");
    const qint32 mary = db.scalar("SELECT KidKey FROM Kids WHERE Nickname = 'Mary'").toInt();
    names.add(mary, "Smith", "Mary", "Mary");
    agree();
    EXPECT_EQ(names.findKeybyName("Smith", "kate"), 0);

    // Renamed before any look-up asked for its names: only its new names find it.
    KidNameIndex unasked;
    unasked.load(db);
    db.execute("UPDATE Kids SET Nickname = 'Rosie' WHERE KidKey = ?", {added});
    unasked.add(added, "SMITH", "ROSEMARY", "Rosie");
    for (const char *first : {"semary", "osie", "rosemary"})
        EXPECT_EQ(unasked.findKeybyName("Smith", first), swimmers.findKeybyName("Smith", first)) << first;
    EXPECT_EQ(unasked.findKeybyName("Smith", "semary"), 0);
    EXPECT_EQ(unasked.findKeybyName("Smith", "osie"), added);
}

// Plain ASCII names are compared in place: they agree with the folded
// copies every other name is compared by, blanks around the given name and
// letters outside ASCII included.
TEST(KidNameMatchTest, SameNameAgreesWithTheFoldedCopies)
{
    struct Case
    {
        QString stored, given;
        bool same;
    };
    const Case cases[] = {
        {"Smith", "Smith", true},
        {"Smith", " sMITH\t", true},
        {"Smith", "Smyth", false},
        {"Smith", "Smit", false},
        {"Smith ", "Smith", false},
        {"", "   ", true},
        {"O'Brien", "o'brien\r\n", true},
        {"k", QString(QChar(0x212A)), true},
        {QString::fromUtf8("Müller"), QString::fromUtf8(" MÜLLER "), true},
        {QString::fromUtf8("Müller"), "Muller", false},
        {"Smith", QString::fromUtf8("Smith\u00A0"), true},
        {"ss", QString::fromUtf8("ß"), false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(KidNameMatch::sameName(c.stored, c.given), c.same) << qPrintable(c.stored + " / " + c.given);
        EXPECT_EQ(KidNameMatch::sameName(c.stored, c.given), c.stored.toCaseFolded() == c.given.trimmed().toCaseFolded())
            << qPrintable(c.stored + " / " + c.given);
    }
}
