#include "StatementFixture.h"

#include "platform/db/Currency.h"
#include "support/CurrencyTestAccess.h"

StatementFixture::StatementFixture()
{
    settings("[Team]\r\nTeamName=Dolphins\r\nContactAdd1=1 Pool Lane\r\n[Billto]\r\nTown=Springfield\r\nState=IL\r\nZip=62701\r\n");
    smith = addFamily({.lname1 = "Smith", .frname1 = "John", .frname2 = "Mary", .address = "5 Elm St", .town = "Dover",
                       .state = "DE", .zip = "19901"});
    anna = addSwimmer(smith, {.nickname = "Anna", .lname = "Smith"});
    bob = addSwimmer(smith, {.nickname = "Bob", .lname = "Smith"});
    bill(bob, 1, "-12.50", QDate(2026, 1, 10), "Winter Invitational Meet 2026");
    bill(anna, 1, "-33", QDate(2026, 1, 12), "Winter Invitational Meet 2026");
    bill(anna, 1, "20", QDate(2026, 1, 20), "Check 101");
    bill(anna, 2, "-40", QDate(2026, 1, 5), "");
    jones = addFamily({.lname1 = "Jones", .frname1 = "Ann"});
    brown = addFamily({.lname1 = "Brown", .frname1 = "Tom", .active = false});
    bill(addSwimmer(brown, {.nickname = "Cy"}), 1, "-8", QDate(2026, 1, 3), "Fee");
    families.setDB(db);
    families.openTable();
}

void StatementFixture::bill(qint32 kidKey, int billType, const char *amount, const QDate &date, const QString &desc)
{
    db.execute("INSERT INTO Bills (KidKey, BillType, BillAmt, Postdate, Desc) VALUES (?, ?, ?, ?, ?)",
               {kidKey, billType, QVariant::fromValue(*CurrencyTestAccess::fromString(QString::fromLatin1(amount))), date,
                desc.isEmpty() ? QVariant() : QVariant(desc)});
}

Parents &StatementFixture::family(qint32 key)
{
    EXPECT_TRUE(families.find(key));
    return families;
}

void StatementFixture::billSevenFeeTypes()
{
    const char *names[] = {"Camp", "Meet Fee", "Swim Suits"};
    for (int billType = 5; billType <= 7; ++billType) {
        if (db.scalar("SELECT COUNT(*) FROM FeeType WHERE FeeKey = ?", {billType}).toInt() == 0)
            db.execute("INSERT INTO FeeType (FeeKey, FeeName) VALUES (?, ?)", {billType, QString::fromLatin1(names[billType - 5])});
        bill(anna, billType, "-1234.56", QDate(2026, 1, 6), "Fee");
    }
    bill(anna, 3, "-1234.56", QDate(2026, 1, 6), "Fee");
    bill(anna, 4, "-1234.56", QDate(2026, 1, 6), "Fee");
}

QStringList StatementFixture::crowded() const
{
    QStringList found;
    const QList<PrintPrimitive> texts = rec->primitives(PrintPrimitive::Text);
    pages->setPageFont();
    const double gap = pages->textWidth("n") / 2.0;
    const double right = pages->width() - 720;
    // Each text measured in the font it printed in.
    const auto end = [this](const PrintPrimitive &t) {
        pages->setFont(t.font);
        return t.from.x() + pages->textWidth(t.text);
    };
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const PrintPrimitive &a = texts[i];
        if (a.text.trimmed().isEmpty())
            continue;
        if (end(a) > right)
            found << a.text + ": past the margin";
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const PrintPrimitive &b = texts[j];
            if (b.page != a.page || b.from.y() != a.from.y() || b.text.trimmed().isEmpty())
                continue;
            const PrintPrimitive &left = a.from.x() <= b.from.x() ? a : b;
            const PrintPrimitive &next = a.from.x() <= b.from.x() ? b : a;
            if (end(left) + gap > next.from.x())
                found << left.text + ": touches " + next.text;
        }
    }
    return found;
}
