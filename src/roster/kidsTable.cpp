/*
 * Makes table Kids and adds later versions' fields to an older file, all through Indexer
 * declarations. declareSwimmerFields gives the base layout; declareSwimmerFields62 and
 * declareSwimmerFields67 give each upgrade's fields, filtered by a predicate that wants either
 * every field or only those the stored table lacks. createTable declares the base fields, builds
 * the table and then runs both upgrades on it. giveCaptions replays all three declarations with
 * every field wanted. After the 62 fields are added, every stored row is walked to fill Middle and
 * UsCitizen, and afterwards no recordset is current.
 */
#include "roster/kids.h"

#include "foundation/FieldRange.h"
#include "foundation/Indexer.h"
#include "foundation/TableAccess.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDef.h"

#include <functional>

// The swimmers' table as each version of the file declares it: made new, its
// captions given, and the fields of later versions added to an older file.

namespace {

// The fields of an upgrade to add: all of them, or those the table lacks.
std::function<bool(const char *)> fieldsToAdd(const TableDef &stored, bool onlyMissing)
{
    // The lambda holds its own copy of the table definition read before any field was added. So a
    // call made after the upgrade still tells which fields it added, even though the stored table
    // now has them all.
    return [stored, onlyMissing](const char *field) { return !onlyMissing || !stored.hasField(QString::fromLatin1(field)); };
}

// Shared by createTable and giveCaptions, so a field declared here also gets its caption in older
// files. The order is the order the fields are made in.
void declareSwimmerFields(Indexer &builder)
{
    builder.createKey(QStringLiteral("KidKey"));
    builder.createLong(QStringLiteral("ParentKey"), FieldCaption::none("the family the swimmer is added to"), FieldRange::RowKey);
    builder.createName(QStringLiteral("Frname"), 15, "first name");
    builder.createName(QStringLiteral("Lname"), 16, "last name");
    builder.createName(QStringLiteral("Nickname"), 15, "nickname");
    builder.createText(QStringLiteral("Initial"), 1, "middle initial");
    builder.createText(QStringLiteral("All_Initials"), 3, "initials");
    builder.createPastDate(QStringLiteral("Birthday"), "birthday");
    builder.createText(QStringLiteral("Sex"), 1, "sex");
    builder.createBoolean(QStringLiteral("Active"), "active");
    builder.createBoolean(QStringLiteral("Attached"), "attached");
    builder.createPastDate(QStringLiteral("Regdate"), "date registered");
    builder.createPastDate(QStringLiteral("Startdate"), "date joined team");
    builder.createText(QStringLiteral("Citizen"), 3, "citizenship");
    builder.createBoolean(QStringLiteral("MedicalRel"), "medical release");
    builder.createBoolean(QStringLiteral("ConductCode"), "senior code of conduct");
    builder.createText(QStringLiteral("IDNumber"), 16, "ID number");
    builder.createLong(QStringLiteral("SquadKey"), "squad", FieldRange::RowKey);
    builder.createBoolean(QStringLiteral("Billstat"), "billing status");
    builder.createInteger(QStringLiteral("Billnum"), "bill number", "a number the club gives, kept as typed");
    for (const char *field : {"CatKey1", "CatKey2", "CatKey3"})
        builder.createInteger(QString::fromLatin1(field), FieldCaption::none("no window or reader writes it"), "no window or reader writes it");
}

void declareSwimmerFields62(Indexer &builder, const std::function<bool(const char *)> &wanted)
{
    // Any field the predicate rejects is skipped, which lets the same list serve a full upgrade
    // and a repair of a partial one.
    const auto declare = [&](const char *field, FieldCaption caption, bool byDefault = false) {
        if (!wanted(field))
            return;
        // Only UsCitizen passes byDefault, so it is the one flag that new rows start as True.
        byDefault ? builder.createBooleanTrue(QString::fromLatin1(field), caption)
                  : builder.createBoolean(QString::fromLatin1(field), caption);
    };
    // Middle is text, not a flag, so it is declared outside the boolean helper but under the same
    // predicate.
    if (wanted("Middle"))
        builder.createText(QStringLiteral("Middle"), 15, "middle name");
    declare("Registered", "registered");
    declare("JrHi", "junior high school");
    declare("SrHi", "senior high school");
    declare("YMCA", "YMCA");
    declare("College", "college");
    declare("Summer", "summer league");
    declare("Masters", "masters");
    declare("Disabled", "disabled sports organization");
    declare("WaterPolo", "water polo");
    declare("African", "African American");
    declare("Asian", "Asian or Pacific Islander");
    declare("Caucasian", "Caucasian");
    declare("Hispanic", "Hispanic");
    declare("NativeAmerican", "Native American");
    declare("Other", "other ethnic group");
    declare("UsCitizen", "US citizen", true);
    declare("DualCitizen", "dual citizen");
    declare("OtherFINA", "member of another FINA federation");
    declare("Decline", "declined to state");
}

void declareSwimmerFields67(Indexer &builder, const std::function<bool(const char *)> &wanted)
{
    const auto declare = [&](const char *field, FieldCaption caption) {
        if (wanted(field))
            builder.createBoolean(QString::fromLatin1(field), caption);
    };
    declare("Blind", "blind or visually impaired");
    declare("Deaf", "deaf or hard of hearing");
    declare("Amputee", "physical disability");
    declare("Cognitive", "cognitive disability");
}

// Adds the fields of an upgrade to the stored table (all of them, or those
// it lacks); returns which were wanted.
std::function<bool(const char *)> addUpgradeFields(Database &db, const QString &table, bool onlyMissing,
                                                   void (*declare)(Indexer &, const std::function<bool(const char *)> &))
{
    // The stored layout is read before the builder opens the table and adds anything. The returned
    // predicate therefore answers against the pre-upgrade fields.
    auto wanted = fieldsToAdd(db.tableDef(table), onlyMissing);
    Indexer builder;
    builder.openTable(db, table);
    declare(builder, wanted);
    return wanted;
}

} // namespace

void kids::createTable()
{
    Indexer builder;
    builder.makeTable(givenDatabase(m_db), getTableName());
    declareSwimmerFields(builder);
    builder.makeIndex(QStringLiteral("KidKey"), true);
    for (const char *index : {"Lname", "SquadKey", "Billnum", "Frname"})
        builder.makeIndex(QString::fromLatin1(index), false);
    builder.addTable();
    // Both upgrades run with onlyMissing false, because every upgrade field is new to a table just
    // made. The row walk in addFields62 then finds no rows to fill.
    upgrade_60_62();
    upgrade_66_67();
}

void kids::giveCaptions(Database &db)
{
    Indexer::giveCaptions(db, QStringLiteral("Kids"), [](Indexer &builder) {
        declareSwimmerFields(builder);
        declareSwimmerFields62(builder, [](const char *) { return true; });
        declareSwimmerFields67(builder, [](const char *) { return true; });
    });
}

void kids::upgrade_60_62()
{
    addFields62(false);
}

void kids::upgrade_66_67()
{
    addFields67(false);
}

void kids::addMissingFields()
{
    addFields62(true);
    addFields67(true);
}

void kids::addFields62(bool onlyMissing)
{
    Database &db = givenDatabase(m_db);
    const auto wanted = addUpgradeFields(db, getTableName(), onlyMissing, declareSwimmerFields62);
    // When onlyMissing is true, these answer whether this call added the field, not whether it
    // exists now.
    const bool middle = wanted("Middle");
    const bool citizen = wanted("UsCitizen");
    // Nothing needs filling when neither field was added, for example addMissingFields on a table
    // that lacks only the 67 fields.
    if (!middle && !citizen)
        return;

    // The new fields are empty in stored rows: only a US code makes a citizen.
    replaceCurrent(db.openRecordset(getTableName(), RecordsetType::Table));
    Recordset &rows = *m_kids;
    for (; !rows.eof(); rows.moveNext()) {
        rows.edit();
        // The first two characters are compared after upper-casing. "usa" becomes "USA", then
        // "US", so it is set True. "CAN" leaves UsCitizen as the new field holds it.
        if (citizen && rows.value(QStringLiteral("Citizen")).toString().toUpper().left(2) == u"US")
            rows.setValue(QStringLiteral("UsCitizen"), true);
        if (middle)
            rows.setValue(QStringLiteral("Middle"), rows.value(QStringLiteral("Initial")));
        rows.update();
    }
    // Column positions are cached per recordset, so the cache must be cleared with it. Otherwise a
    // later recordset would use positions from this one. The table mark was dropped by
    // replaceCurrent, so openTable opens the table anew.
    m_kids.reset();
    m_columns.clear();
}

void kids::addFields67(bool onlyMissing)
{
    // The 67 flags need no filling, so adding the fields is the whole upgrade.
    addUpgradeFields(givenDatabase(m_db), getTableName(), onlyMissing, declareSwimmerFields67);
}

