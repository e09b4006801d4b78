#include "FileVariants.h"
#include "RecordFileBytes.h"
#include "ResultsFixture.h"
#include "TextFileShapes.h"

#include "interchange/AccessFile.h"
#include "interchange/BillFiles.h"
#include "interchange/HyPoint.h"
#include "interchange/Parents5File.h"
#include "interchange/SDIFile.h"
#include "interchange/SDITeam.h"
#include "support/SdifTestColumns.h"
#include "interchange/TeamFile.h"
#include "interchange/UssNumbersImport.h"
#include "interchange/Vessa5Data.h"

#include "foundation/times.h"
#include "roster/RosterTables.h"

#include <QDir>

#include <functional>
#include <optional>

namespace {

// The good file of an importer with one value no field can hold (a time, a
// birth date, an ID cut by the file's end): the run stores the rest, stores
// nothing of it and names it.
struct ImpossibleValue
{
    const char *what;
    QByteArray bytes;
    // The text the report names.
    QString named;
    // What the run stores: the good file's rows without the value's.
    QStringList rows;
    // Writes a file the importer reads beside the one run (the sibling
    // program's entries).
    std::function<void()> prepare{};
};

// One importer, its good file and what it stores.
struct CorpusImporter
{
    const char *name;
    GoodFile good;
    // Writes the bytes where the importer looks and runs it.
    std::function<ImportReport(const QByteArray &)> run;
    // What the run stored, as text.
    std::function<QStringList()> rows;
    // Takes the stored rows back out, the fixture's own left.
    std::function<void()> reset;
    // The name of the last record in the message of a cut one.
    QString cutRecord;
    // What a cut file leaves stored: the rows of the good file without its
    // last record; none for a run that stores nothing of a damaged file.
    std::optional<QStringList> cutRows;
    // An empty file refuses the run; the bill import reads a folder of
    // files, and names an empty one without refusing the others.
    bool emptyRefusesRun = true;
    std::vector<ImpossibleValue> impossible{};
};

class ImportCorpus : public ResultsFixture
{
protected:
    void SetUp() override
    {
        ResultsFixture::SetUp();
        addSquadsAndLedger();
    }

    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = folders.path(name);
        QDir().mkpath(QFileInfo(path).path());
        writeFile(path, bytes);
        return path;
    }
    void clear(std::initializer_list<const char *> tables)
    {
        for (const char *table : tables)
            db.execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    }
    static qsizetype inside(const QByteArray &bytes, const QByteArray &field)
    {
        return bytes.lastIndexOf(field) + field.size() / 2;
    }
    // Just after the first blank of the last such field: a copy that stops
    // there stops inside the field, where no trimmed line ends.
    static qsizetype afterBlankIn(const QByteArray &bytes, const QByteArray &field)
    {
        return bytes.lastIndexOf(field) + field.indexOf(' ') + 1;
    }
    static QByteArray line(const SdifRecord &record) { return record.text().toLatin1() + "\r\n"; }
    // Bytes no text holds in the given column of the line beginning so: a
    // Ctrl-Z among them, which ends no text that goes on after it.
    static QByteArray spoiled(QByteArray bytes, const QByteArray &lineStart, int column)
    {
        const qsizetype at = bytes.indexOf(lineStart);
        bytes.replace(at + column - 1, 3, "\x1A\x81\x8D");
        return bytes;
    }

    CorpusImporter results();
    CorpusImporter contacts();
    CorpusImporter ussNumbers();
    CorpusImporter teamFile();
    CorpusImporter billFiles();
    CorpusImporter parents5();
    CorpusImporter sibling();

    void check(const CorpusImporter &importer);
    void checkImpossible(const CorpusImporter &importer);
    QStringList swims();
    // Swims and swimmer dates stored that are none of their kinds.
    QStringList impossibleStored();

    SDIFile sdif;
    Vessa5Data siblingImport;
    ScriptedHost host;
};

QStringList ImportCorpus::swims()
{
    return rows("SELECT k.Lname, s.Distance, s.swimtime FROM SwimEvents s JOIN Kids k ON k.KidKey = s.kidKey "
                "ORDER BY s.eventKey");
}

CorpusImporter ImportCorpus::results()
{
    addSwimmer("Jones", "Mary", "MKJ", QDate(2010, 3, 15));
    addSwimmer("Brown", "Tom", "TAB", QDate(2011, 1, 2));
    SwimLine mary{.name = "Jones, Mary K", .initials = "MKJ", .birth = "031510", .finals = "1:05.32", .finalsCourse = "Y"};
    SwimLine tom{.name = "Brown, Tom", .initials = "TAB", .birth = "010211", .finals = "1:10.00", .finalsCourse = "Y"};
    const QByteArray plain = line(a0()) + line(b1("Spring Invite", "Hartford", "CT", "03162024")) + line(c1("ABC")) +
                             line(d0(mary)) + line(d0(tom)) + line(z0());
    GoodFile good{plain, 0, z0().text().toLatin1(), afterBlankIn(plain, "Brown, Tom")};
    good.middle = plain.indexOf(line(d0(tom)));
    // Another club's swimmer before the club's own, with a byte no text
    // holds in the name.
    good.foreignBytes = [](const QByteArray &bytes) {
        SwimLine other{.name = "Other, Olga", .initials = "OXO", .birth = "010110", .finals = "1:00.00"};
        QByteArray foreign = line(c1("XYZ")) + line(d0(other));
        foreign = spoiled(foreign, "D0", 20);
        QByteArray spoiledB1 = spoiled(bytes, "B1", 60); // columns no reader takes
        return spoiledB1.replace(line(c1("ABC")), foreign + line(c1("ABC")));
    };
    const auto withTom = [&](const SdifRecord &other) {
        QByteArray bytes = plain;
        return bytes.replace(line(d0(tom)), line(other));
    };
    SwimLine slowTom = tom;
    slowTom.finals = "75.5";
    // A swimmer the club does not have yet, added by the run with no birth
    // date (each case its own: the run's reset keeps the swimmers added).
    const auto added = [&](const QString &name, const QString &born) {
        SdifRecord d0Added = d0(SwimLine{.name = name, .finals = "1:00.00", .finalsCourse = "Y"});
        SdifTestColumns::text(d0Added, 56, 63, born);
        QByteArray bytes = plain;
        return bytes.replace(line(z0()), line(d0Added) + line(z0()));
    };
    const QStringList withAdded{"Jones|100|105.32", "Brown|100|110", "Ness|100|100"};
    std::vector<ImpossibleValue> impossible{
        {"a finals time of 75.5 seconds", withTom(d0(slowTom)), "\"75.5\"", {"Jones|100|105.32"}},
        {"a birth date after today", added("Ness, Nell", "01012099"), "\"01012099\" is not a birthday", withAdded},
        {"a birth date before 1900", added("Ness, Nora", "12311899"), "\"12311899\" is not a birthday", withAdded},
        {"a birth date on no day", added("Ness, Nina", "02302012"), "Ness, Nina was added without a birth date: "
                                                                    "\"02302012\" is not a date", withAdded},
        {"a month 13", added("Ness, Nan", "13012012"), "\"13012012\" is not a date", withAdded},
        {"a tab in an added swimmer's name", added("Ness, Ne\tll", "01012012"),
         "the first name \"Ne[tab]ll\" was stored as \"Ne ll\"", withAdded},
        // Its swims wait in the unmatched list.
        {"an added swimmer without a first name", added("Zed,", "01012012"), "the first name of \"Zed,\" is empty",
         {"Jones|100|105.32", "Brown|100|110"}},
    };
    return {"results", good,
            [this](const QByteArray &bytes) {
                sdif.setDB(db);
                sdif.addUnmatched(true);
                return sdif.import(write("results.sd3", bytes), "Spring Invite", "Hartford, CT", QDate(2024, 3, 16), "YDS",
                                   false, false, host);
            },
            [this] { return swims(); }, [this] { clear({"SwimEvents", "Meets"}); }, "line 5",
            QStringList({"Jones|100|105.32"}), true, impossible};
}

CorpusImporter ImportCorpus::contacts()
{
    const auto d1 = [](const QString &name, const QString &registration, const QString &birth) {
        return record("D1", {{19, name}, {48, registration}, {64, birth}, {74, "F"}, {125, "555-1234"}});
    };
    const auto d2 = [](const QString &name, const QString &mailing) {
        return record("D2", {{19, name}, {47, mailing}, {77, "1 MAIN ST"}, {107, "HARTFORD"}, {127, "CT"}, {141, "06101"}});
    };
    const QByteArray plain = line(a0()) + line(d1("JONES, MARY", "010MKJ000000", "03152010")) +
                             line(d2("JONES, MARY", "ANN&JOE")) + line(d1("BROWN, TOM", "010TAB000000", "01022011")) +
                             line(d2("BROWN, TOM", "EVA")) + line(z0());
    GoodFile good{plain, 0, z0().text().toLatin1(), afterBlankIn(plain, "1 MAIN ST")};
    good.middle = plain.indexOf("D2");
    good.foreignBytes = [](const QByteArray &bytes) { return spoiled(bytes, "D1", 100); };
    const auto tomBorn = [&](const QString &born) {
        QByteArray bytes = plain;
        return bytes.replace(line(d1("BROWN, TOM", "010TAB000000", "01022011")), line(d1("BROWN, TOM", "010TAB000000", born)));
    };
    const QStringList tomWithout{"Jones|Mary|2010-03-15|Ann|1 MAIN ST", "Brown|Tom|null|Eva|1 MAIN ST"};
    // Tom's swimmer and contact records named so.
    const auto tomNamed = [&](const QString &swimmer, const QString &contact) {
        QByteArray bytes = plain;
        bytes.replace(line(d1("BROWN, TOM", "010TAB000000", "01022011")), line(d1(swimmer, "010TAB000000", "01022011")));
        return bytes.replace(line(d2("BROWN, TOM", "EVA")), line(d2(contact, "EVA")));
    };
    const QStringList onlyMary{"Jones|Mary|2010-03-15|Ann|1 MAIN ST"};
    std::vector<ImpossibleValue> impossible{
        {"a birth date after today", tomBorn("01012099"), "\"01012099\" is not a birthday", tomWithout},
        {"a birth date before 1900", tomBorn("12311899"), "\"12311899\" is not a birthday", tomWithout},
        {"a swimmer without a first name", tomNamed("BROWN,", "BROWN,"), "line 4: \"BROWN,\" has no first name", onlyMary},
        {"a swimmer without any name", tomNamed(",", ","), "line 4: \",\" has no last name", onlyMary},
        {"a tab in a swimmer's name", tomNamed("BROWN, T\tOM", "BROWN, T\tOM"),
         "contacts.cl2, line 4: the first name \"T[tab]OM\" was stored as \"T OM\"",
         {"Jones|Mary|2010-03-15|Ann|1 MAIN ST", "Brown|T om|2011-01-02|Eva|1 MAIN ST"}},
    };
    return {"contacts", good,
            [this](const QByteArray &bytes) {
                SDITeam team;
                team.setDB(db);
                return team.readContacts(write("contacts.cl2", bytes));
            },
            [this] {
                return rows("SELECT k.Lname, k.Frname, strftime('%Y-%m-%d', k.Birthday), p.Frname1, p.Address FROM Kids k "
                            "LEFT JOIN Parents p ON p.Parentkey = k.ParentKey ORDER BY k.KidKey");
            },
            [this] { clear({"Kids", "Parents"}); }, "line 5",
            // The cut family takes its swimmer with it.
            QStringList({"Jones|Mary|2010-03-15|Ann|1 MAIN ST"}), true, impossible};
}

CorpusImporter ImportCorpus::ussNumbers()
{
    addSwimmer("Jones", "Mary", "MKJ", QDate(2010, 3, 15));
    addSwimmer("Brown", "Tom", "TAB", QDate(2011, 1, 2));
    SwimLine mary{.name = "Jones, Mary K", .initials = "MKJ", .birth = "031510"};
    SwimLine tom{.name = "Brown, Tom", .initials = "TAB", .birth = "010211"};
    const QByteArray plain = line(a0()) + line(b1("Spring Invite", "Hartford", "CT", "03162024")) + line(c1("ABC")) +
                             line(d0(mary)) + line(d3("031510MARKJONE")) + line(d0(tom)) + line(d3("010211TOMBROWN")) +
                             line(z0());
    GoodFile good{plain, 0, z0().text().toLatin1(), afterBlankIn(plain, "Brown, Tom")};
    // A blank line between a swimmer and his ID record.
    good.middle = plain.indexOf("D3");
    // The meet's name, a C1's club name and a D0's unused columns.
    good.foreignBytes = [](const QByteArray &bytes) {
        return spoiled(spoiled(spoiled(bytes, "B1", 14), "C1", 20), "D0", 100);
    };
    // The file ends inside Tom's ID: seven characters are no ID.
    const QByteArray cutId = line(a0()) + line(b1("Spring Invite", "Hartford", "CT", "03162024")) + line(c1("ABC")) +
                             line(d0(mary)) + line(d3("031510MARKJONE")) + line(d0(tom)) +
                             d3("010211T").text().trimmed().toLatin1();
    // Thirteen characters: one short of a whole ID of the later layout.
    const QByteArray cut13 = cutId.chopped(7) + "010211TOMBROW";
    std::vector<ImpossibleValue> impossible{
        {"an ID cut by the end of the file", cutId, "\"010211T\"", {"Jones|031510MARKJONE", "Brown|null"}},
        {"an ID cut at 13 characters", cut13, "the file ends inside the ID number \"010211TOMBROW\"",
         {"Jones|031510MARKJONE", "Brown|null"}},
    };
    return {"USS numbers", good,
            [this](const QByteArray &bytes) { return UssNumbersImport::importFile(db, write("ids.sd3", bytes)); },
            [this] { return rows("SELECT Lname, IDNumber FROM Kids ORDER BY KidKey"); },
            [this] { db.execute("UPDATE Kids SET IDNumber = NULL"); }, "line 6",
            QStringList({"Jones|031510MARKJONE", "Brown|null"}), true, impossible};
}

CorpusImporter ImportCorpus::teamFile()
{
    const QByteArray plain = "Ann\r\nBaker\r\nAB\r\nF\r\nX1,12,1\r\nCity Open\r\n240315,YDS\r\n"
                             "0,28.1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n**\r\n"
                             "Cal\r\nDay\r\nCD\r\nM\r\nX2,13,1\r\nCity Open\r\n240315,YDS\r\n"
                             "0,0,0,0,0,0,0,0,0,101.5,0,0,0,0,0,0,0,0,0,0,0,0\r\n**\r\n";
    GoodFile good{plain, 0, {}, plain.lastIndexOf("101.5") + 2};
    good.middle = plain.indexOf("Cal");
    QByteArray slowAnn = plain;
    slowAnn.replace("0,28.1,", "0,75.5,");
    QByteArray calBornLater = plain;
    calBornLater.replace("X2,13,1", "\"010128CDXX\",99,1");
    const auto edited = [&plain](const QByteArray &from, const QByteArray &to) { return QByteArray(plain).replace(from, to); };
    const QStringList both{"Baker|50|28.1", "Day|100|101.5"};
    std::vector<ImpossibleValue> impossible{
        {"a time of 75.5 seconds", slowAnn, "75.5", {"Day|100|101.5"}},
        {"a birth date after today in the ID", calBornLater, "\"010128\" is not a birthday", both},
        // Nothing to say: the meet is stored as "City Open".
        {"a meet line ending in a blank", edited("City Open\r\n240315", "City Open \r\n240315"), "", both},
        {"a tab in a swimmer's name", edited("Cal\r\n", "C\tal\r\n"), "squad.tea, line 10: the first name \"C[tab]al\" was "
                                                                    "stored as \"C al\"", both},
        {"a swimmer without a last name", edited("Day\r\n", "\t\r\n"), "squad.tea, line 10: the last name is empty",
         {"Baker|50|28.1"}},
        {"a meet without a name", edited("City Open\r\n240315,YDS\r\n0,28", "\r\n240315,YDS\r\n0,28"),
         "squad.tea, line 6: the meet name is empty", {"Day|100|101.5"}},
    };
    return {"team file", good,
            [this](const QByteArray &bytes) { return TeamFile::importFile(db, write("squad.tea", bytes), {}); },
            [this] { return swims(); }, [this] { clear({"SwimEvents", "Meets", "Kids", "Parents"}); },
            "begins at line 10", {}, true, impossible};
}

CorpusImporter ImportCorpus::billFiles()
{
    const qint32 kid = RosterTables::addKid(db, RosterTables::addFamily(db, "Shaw", "Mary"), "Sue");
    db.execute("UPDATE Kids SET Billnum = 7 WHERE KidKey = ?", {kid});
    const QByteArray plain = "240315,240316,0\r\nCity Open\r\n-12.5\r\n240401,240402,1\r\nUSS DEP\r\n20\r\n";
    GoodFile good{plain, 0, {}, inside(plain, "USS DEP")};
    good.middle = plain.indexOf("240401");
    const auto described = [&plain](const QByteArray &description) {
        return QByteArray(plain).replace("City Open\r\n", description + "\r\n");
    };
    std::vector<ImpossibleValue> impossible{
        {"a description with blanks around it", described(" City Open "), "", {"City Open|-12.5", "USS DEP|20"}},
        {"a tab in a description", described("City\tOpen"), "bills.007, line 2: the description \"City[tab]Open\" was "
                                                             "stored as \"City Open\"",
         {"City Open|-12.5", "USS DEP|20"}},
        // A bill of no meet: no meet has an empty name.
        {"an empty description", described(""), "", {"null|-12.5", "USS DEP|20"}},
    };
    return {"bill files", good,
            [this](const QByteArray &bytes) {
                write("old/bills.007", bytes);
                return BillFiles::importFolder(db, folders.path("old"));
            },
            [this] { return rows("SELECT Desc, BillAmt FROM Bills ORDER BY BillKey"); },
            [this] { clear({"Bills", "Meets"}); }, "begins at line 4", {}, false, impossible};
}

CorpusImporter ImportCorpus::parents5()
{
    FamilyRecordBytes shaw;
    shaw.text(0, "Mary & John").text(20, "Shaw").text(36, "9 Elm St").swimmer(0, "Sue", 7, 1, 850315, "SJA");
    FamilyRecordBytes lee;
    lee.text(0, "Ann").text(20, "Lee").text(36, "1 Oak St").swimmer(0, "Bo", 8, 1, 860101, "BXL");
    const QByteArray plain = shaw.bytes() + lee.bytes();
    GoodFile good{plain, Parents5File::RecordSize, {}, Parents5File::RecordSize + 100};
    // 290101 is 1 January 2029, after today.
    FamilyRecordBytes shawLater;
    shawLater.text(0, "Mary & John").text(20, "Shaw").text(36, "9 Elm St").swimmer(0, "Sue", 7, 1, 290101, "SJA");
    // Lee's family with its swimmer named so.
    const auto leeNamed = [&](const QByteArray &first, const QByteArray &last) {
        FamilyRecordBytes named;
        named.text(0, "Ann").text(20, "Lee").text(36, "1 Oak St").swimmer(0, first, 8, 1, 860101, "BXL");
        named.text(127 + 15, last.leftJustified(16, ' '));
        return shaw.bytes() + named.bytes();
    };
    std::vector<ImpossibleValue> impossible{
        {"a birthday after today", shawLater.bytes() + lee.bytes(), "\"290101\" is not a birthday",
         {"Shaw|Sue", "Shaw|Bo"}},
        {"a tab in a swimmer's name", leeNamed("Bo\tAnn", "Lee"), "Parents5.rec, record 2: a swimmer's first name "
                                                                "\"Bo[tab]Ann\" was stored as \"Bo Ann\"",
         {"Shaw|Sue", "Lee|Bo Ann"}},
        // Blank in the slot, it is the family's.
        {"a swimmer without a last name", leeNamed("Bo", "\t"), "", {"Shaw|Sue", "Lee|Bo"}},
    };
    return {"Parents5.rec", good,
            [this](const QByteArray &bytes) { return Parents5File::importFile(db, write("Parents5.rec", bytes)); },
            [this] {
                return rows("SELECT k.Lname, k.Frname FROM Kids k JOIN Parents p ON p.Parentkey = k.ParentKey "
                            "ORDER BY k.KidKey");
            },
            [this] { clear({"Kids", "Parents"}); }, "record 2", {}, true, impossible};
}

CorpusImporter ImportCorpus::sibling()
{
    addSwimmer("Lee", "Anna", "LAM", QDate(2012, 5, 4));
    addSwimmer("Ray", "Bea", "RB", QDate(2012, 2, 2));
    const QString folder = folders.path("Sprint Meet");
    QDir().mkpath(folder);
    writeFile(folder + "/Sprint Meet.vs6", "[Meet]\r\nName=Sprint\r\nDate=07-01-2024\r\nSeedCourse=LCM\r\nEventCount= 1\r\n"
                                           "[Event 1]\r\nSex=F\r\nDistance= 200\r\nStroke=Free\r\nMinage= 11\r\n"
                                           "Maxage= 12\r\nFinals=false\r\n");
    writeFile(folder + "/Sprientr.rc5", siblingFile({siblingEntry(1, 0, 201.5f, 0), siblingEntry(1, 0, 230.0f, 0)}));
    const QByteArray plain = siblingFile({siblingSwimmer("Anna", "Lee", "F", 120504, "LAM", "ABC", 1),
                                          siblingSwimmer("Bea", "Ray", "F", 120202, "RB", "ABC", 2)});
    GoodFile good{plain, 76, {}, 76 + 30};
    const auto beaSwims = [folder](float finals) {
        return [folder, finals] {
            writeFile(folder + "/Sprientr.rc5", siblingFile({siblingEntry(1, 0, 201.5f, 0), siblingEntry(1, 0, finals, 0)}));
        };
    };
    std::vector<ImpossibleValue> impossible{
        {"a finals time of 75.5 seconds", plain, "finals time 75.5", {"Lee|200|201.5"}, beaSwims(75.5f)},
        {"a finals time below half a hundredth", plain, "finals time 0.001", {"Lee|200|201.5"}, beaSwims(0.001f)},
    };
    // Another club's swimmer whose name holds a byte no text holds and whose
    // entries begin at a record the entry file does not have.
    good.foreignBytes = [](const QByteArray &bytes) {
        QByteArray other = siblingFile({siblingSwimmer("Olga", "Zed", "F", 100101, "ZO", "XYZ", 99)});
        other[2] = '\x81';
        return bytes + other;
    };
    return {"sibling records", good,
            [this, folder](const QByteArray &bytes) {
                writeFile(folder + "/Spriswmr.rc5", bytes);
                siblingImport.setDB(db);
                siblingImport.importBetter();
                return siblingImport.import(folder + "/Sprint Meet.vs6", "Sprint", "Pool", QDate(2024, 7, 1), "SCM", false,
                                            host);
            },
            [this] { return swims(); }, [this] { clear({"SwimEvents", "Meets"}); }, "record 2",
            QStringList({"Lee|200|201.5"}), true, impossible};
}

void ImportCorpus::check(const CorpusImporter &importer)
{
    importer.reset();
    const ImportReport good = importer.run(importer.good.bytes);
    ASSERT_TRUE(good.stored) << importer.name << ": " << good.problems.join('\n').toStdString();
    const QStringList plainRows = importer.rows();
    ASSERT_FALSE(plainRows.isEmpty()) << importer.name;
    for (const FileVariant &variant : fileVariants(importer.good)) {
        SCOPED_TRACE(std::string(importer.name) + ", " + variant.name);
        importer.reset();
        const QStringList before = importer.rows();
        const ImportReport report = importer.run(variant.bytes);
        const QString said = report.problems.join('\n');
        switch (variant.reads) {
        case FileVariant::Reads::AsThePlainFile:
            EXPECT_TRUE(report.stored) << said.toStdString();
            EXPECT_EQ(importer.rows(), plainRows);
            EXPECT_EQ(said, good.problems.join('\n'));
            break;
        case FileVariant::Reads::CutRecord:
            EXPECT_TRUE(said.contains("ends inside") && said.contains(importer.cutRecord)) << said.toStdString();
            EXPECT_EQ(importer.rows(), importer.cutRows.value_or(before));
            break;
        case FileVariant::Reads::Empty:
            EXPECT_EQ(report.stored, !importer.emptyRefusesRun);
            EXPECT_TRUE(said.contains("is empty")) << said.toStdString();
            EXPECT_EQ(importer.rows(), before);
            break;
        }
    }
}

QStringList ImportCorpus::impossibleStored()
{
    QStringList stored = rows("SELECT 'swim', swimtime FROM SwimEvents WHERE NOT (" + times::swimOrCodeSql("swimtime") + ")");
    stored << rows("SELECT 'swimmer', Lname, Birthday, Regdate, Startdate FROM Kids WHERE Birthday > date('now') OR "
                   "Birthday < '1900-01-01' OR Regdate > date('now') OR Startdate > date('now')");
    return stored;
}

void ImportCorpus::checkImpossible(const CorpusImporter &importer)
{
    for (const ImpossibleValue &value : importer.impossible) {
        SCOPED_TRACE(std::string(importer.name) + ", " + value.what);
        importer.reset();
        if (value.prepare)
            value.prepare();
        const ImportReport report = importer.run(value.bytes);
        const QString said = report.problems.join('\n');
        EXPECT_TRUE(report.stored) << said.toStdString();
        EXPECT_TRUE(said.contains(value.named)) << said.toStdString();
        EXPECT_EQ(importer.rows(), value.rows);
        EXPECT_EQ(impossibleStored(), QStringList());
    }
}

} // namespace

// Every importer stores exactly the rows of its good file from every shape
// other programs and editors write of it, names a record the file ends
// inside and stores nothing of it, and refuses an empty file as empty.
TEST_F(ImportCorpus, EveryImporterReadsEveryVariantOfItsGoodFile)
{
    const std::function<CorpusImporter()> importers[] = {
        [this] { return results(); },   [this] { return contacts(); }, [this] { return ussNumbers(); },
        [this] { return teamFile(); },  [this] { return billFiles(); }, [this] { return parents5(); },
        [this] { return sibling(); },
    };
    for (const auto &make : importers) {
        clear({"SwimEvents", "Meets", "Bills", "Kids", "Parents"});
        check(make());
    }
}

// The HyPoint file is an Access database: an empty one is named as empty.
TEST_F(ImportCorpus, AnEmptyAthletesFileIsRefusedAsEmpty)
{
    AccessFile athletes(write("athletes.mdb", {}));
    const ImportReport report = HyPoint::importSwimmers(db, athletes, "athletes.mdb");
    EXPECT_FALSE(report.stored);
    EXPECT_EQ(report.problems, QStringList({"athletes.mdb: the file is empty"})) << report.problems.join('\n').toStdString();
}

// Every importer over its good file with one impossible value in it (a time,
// a birth date, an ID the file ends inside) stores the rest, stores nothing
// of the value and names it.
TEST_F(ImportCorpus, EveryImporterStoresTheRestOfAFileWithAnImpossibleValueAndNamesIt)
{
    const std::function<CorpusImporter()> importers[] = {
        [this] { return results(); },  [this] { return contacts(); }, [this] { return ussNumbers(); },
        [this] { return teamFile(); }, [this] { return billFiles(); }, [this] { return parents5(); },
        [this] { return sibling(); },
    };
    for (const auto &make : importers) {
        clear({"SwimEvents", "Meets", "Bills", "Kids", "Parents"});
        const CorpusImporter importer = make();
        EXPECT_FALSE(importer.impossible.empty()) << importer.name;
        checkImpossible(importer);
    }
}
