/*
 * Runs four roster imports through one table of cases: a contacts file, a family record file of
 * the former version, old bill files and an ID-number file. It checks that the last status text
 * each import reports puts a count of one in the singular. Setup sets a country code and builds
 * squads from a one-line team list. The scripted UI answers each file prompt with the case's path,
 * and any message it was asked to show fails the case.
 */
#include "../ResultsFixture.h"

#include "interchange/Parents5File.h"
#include "interchange/windows/RosterImports.h"

#include "foundation/Setupdata.h"
#include "roster/RosterTables.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"

#include <QDir>

namespace {

class RosterImportsOutcome : public ResultsFixture
{
protected:
    void SetUp() override
    {
        ResultsFixture::SetUp();
        Setupdata().setCountrycode(QStringLiteral("USA"));
        writeFile(folders.path("teamlist.dat"), "Seniors,1,2\r\n");
        // The team list "Seniors,1,2" yields the single squad Seniors, which the contacts outcome
        // names.
        RosterTables::createSquadsAndLedger(db, folders.path("teamlist.dat"));
    }
    // A family record of the former version with swimmers in its first slots.
    static QByteArray familyRecord(const QList<QByteArray> &swimmers)
    {
        // Slots never written are NUL bytes, as the former version left them.
        QByteArray r = QByteArray(127, ' ') + QByteArray(Parents5File::RecordSize - 127, '\0');
        // The parent's first name sits at offset 0 and the last name at 20. Swimmer slots start at
        // 127, 84 bytes apart, so the second slot begins at 211 and the third at 295.
        r.replace(0, 4, "Mary").replace(20, 4, "Shaw");
        for (int slot = 0; slot < swimmers.size(); ++slot)
            r.replace(127 + slot * 84, swimmers[slot].size(), swimmers[slot]);
        return r;
    }
    // Installed when the fixture is built, so the scripted UI is in place before SetUp and the
    // test body run.
    ScriptedUi &ui = ScriptedUi::install();
};

// Every import's outcome counts in the singular where it is one: "1
// families" read as a slip of the program.
TEST_F(RosterImportsOutcome, EachOutcomeSaysOneInTheSingular)
{
    // Both records carry the same name, so together they give one swimmer and one family.
    const QString contacts = writeLines(QStringLiteral("contacts.cl2"),
                                        {a0(), record("D1", {{19, "JONES, MARY"}, {64, "03152010"}, {74, "F"}}),
                                         record("D2", {{19, "JONES, MARY"}, {47, "ANN"}}), z0()});
    const QString family = folders.path("Parents5.rec");
    writeFile(family, familyRecord({"Sue", "Tim", "Una"}));
    // The D0 record's name and birthday are those of the swimmer the contacts case adds.
    const QString ids = writeLines(QStringLiteral("ids.sd3"),
                                   {a0(), record("D0", {{12, "Jones, Mary"}, {56, "03152010"}}), d3("JONESID"), z0()});
    QDir().mkpath(folders.path("old"));
    writeFile(folders.path("old/bills.007"), "240315,240316,0\r\nCity Open\r\n-12.5\r\n");
    struct Case
    {
        const char *label;
        QString file;
        std::function<bool(const RosterImports::Status &)> run;
        QString outcome;
    };
    // Cases run in this order against one database. The bills case marks Sue from the
    // former-families case, and the ID case finds the swimmer from the contacts case.
    const Case cases[] = {
        {"contacts", contacts, [&](const RosterImports::Status &s) { return RosterImports::importContacts(db, s); },
         "Done: 1 swimmer (squad Seniors) and 1 family added"},
        {"former families", family, [&](const RosterImports::Status &s) { return RosterImports::importParents5(db, s); },
         "Done: 1 family and 3 swimmers added"},
        {"bills", folders.path("old/bills.007"),
         [&](const RosterImports::Status &s) {
             // Only Sue gets Billnum 7 and every other swimmer 0, so a single swimmer can take the
             // one bill read from the old folder.
             db.execute("UPDATE Kids SET Billnum = CASE WHEN Frname = 'Sue' THEN 7 ELSE 0 END");
             return RosterImports::importBills(db, folders.path("old"), s);
         },
         "Done: 1 bill from 1 file"},
        {"ID numbers", ids, [&](const RosterImports::Status &s) { return RosterImports::importUssNumbers(db, s); },
         "Done: 1 ID number stored"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        ui.answerWith(c.file);
        QString last;
        // The status callback keeps only the latest text, so only the final report is compared.
        EXPECT_TRUE(c.run([&last](const QString &text) { last = text; }));
        EXPECT_EQ(last, c.outcome);
        EXPECT_EQ(ui.messages(), QStringList());
    }
}

} // namespace
