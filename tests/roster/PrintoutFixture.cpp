/*
 * Builds the club database, settings and page printer shared by the roster printout tests, and
 * gives them helpers to add rows and read back what was printed. The constructor writes the team
 * name and a three-squad teamlist.dat, has the roster and ledger tables made in club.db, resets
 * the fee type and only then makes the page printer. addFamily, addSwimmer and post insert rows
 * with plain SQL on the fixture database; lines, printed and column read the recording printer's
 * record.
 */
#include "PrintoutFixture.h"
#include "support/BuiltOnce.h"

#include "support/PrintedLines.h"

#include "billing/Bills.h"
#include "platform/db/Currency.h"
#include "platform/printer/PrintFonts.h"
#include "support/CurrencyTestAccess.h"

#include <cmath>

PrintoutFixture::PrintoutFixture()
{
    settings("[Team]\r\nTeamName=Dolphins\r\n");
    writeFile(folders.path("teamlist.dat"), "Gold,1,2\r\nSilver,1,2\r\nBronze,1,2\r\n");
    BuiltOnce::create(db, folders.path("club.db"), QStringLiteral("printout club"), [this](Database &made) {
        RosterTables::create(made);
        // Reads the teamlist.dat written just above, so the file must exist before the tables are
        // made.
        RosterTables::createSquadsAndLedger(made, folders.path("teamlist.dat"));
    });
    // The fee type is one value of the program: start each test alike.
    Bills().setFeeType(0);
    // Made last, after the recording printer member exists, so the page printer is made while that
    // printer is current.
    pages = std::make_unique<clsPrinters>();
}

PrintoutFixture::~PrintoutFixture() = default;

qint32 PrintoutFixture::addFamily(const Family &f)
{
    // A null QString, the default of each optional field, becomes SQL NULL; an empty but non-null
    // string would be stored as empty text.
    auto orNull = [](const QString &t) { return t.isNull() ? QVariant() : QVariant(t); };
    db.execute("INSERT INTO Parents (Lname1, Frname1, Frname2, Lname2, Active, Memberkey, Phone, Address, Town, State, "
               "Zip) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {f.lname1, f.frname1, orNull(f.frname2), orNull(f.lname2), f.active ? -1 : 0, f.memberKey,
                orNull(f.phone), orNull(f.address), orNull(f.town), orNull(f.state), orNull(f.zip)});
    // The new family's key is taken as the largest Parentkey, which holds only while keys grow
    // with each insert.
    return db.scalar("SELECT max(Parentkey) FROM Parents").toInt();
}

qint32 PrintoutFixture::addSwimmer(qint32 familyKey, const Swimmer &s)
{
    auto orNull = [](const QString &t) { return t.isNull() ? QVariant() : QVariant(t); };
    // The nickname fills both Frname and Nickname; an invalid birthday is stored as NULL, and
    // active is stored as -1, inactive as 0.
    db.execute("INSERT INTO Kids (ParentKey, Frname, Nickname, Lname, Initial, SquadKey, Sex, Birthday, Active) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {familyKey, s.nickname, s.nickname, orNull(s.lname), orNull(s.initial), s.squad, s.sex,
                s.birthday.isValid() ? QVariant(s.birthday) : QVariant(), s.active ? -1 : 0});
    return db.scalar("SELECT max(KidKey) FROM Kids").toInt();
}

void PrintoutFixture::post(qint32 kidKey, const char *amount, int billType)
{
    // The amount text goes through the currency parser, so it must be a valid amount; post date
    // and description are fixed.
    db.execute("INSERT INTO Bills (KidKey, BillType, BillAmt, Postdate, Desc) VALUES (?, ?, ?, ?, ?)",
               {kidKey, billType, QVariant::fromValue(*CurrencyTestAccess::fromString(QString::fromLatin1(amount))),
                QDate(2026, 1, 15), QStringLiteral("Fee")});
}

QStringList PrintoutFixture::lines() const { return printedLines(rec.record()); }

PrintPrimitive PrintoutFixture::printed(const QString &text) const
{
    for (const PrintPrimitive &p : rec->primitives(PrintPrimitive::Text)) {
        if (p.text == text)
            return p;
    }
    // A missing text fails the test without stopping it; the returned default primitive lets the
    // caller's checks run on.
    ADD_FAILURE() << "not printed: " << text.toStdString();
    return {};
}

double PrintoutFixture::column(int n, double margin)
{
    // Each column is the width of one "n" in Arial 10: column(33) is the margin plus 33 such
    // widths.
    return margin + n * PrintFonts::textWidth(PrintFont{"Arial", 10, false, false}, "n");
}
