#include "roster/kids.h"

#include "foundation/Indexer.h"
#include "foundation/TableAccess.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

kids::kids() = default;
kids::~kids() = default;

void kids::createTable()
{
    Indexer builder;
    builder.makeTable(givenDatabase(m_db), getTableName());
    builder.createKey(QStringLiteral("KidKey"));
    builder.createLong(QStringLiteral("ParentKey"));
    builder.createText(QStringLiteral("Frname"), 15);
    builder.createText(QStringLiteral("Lname"), 16);
    builder.createText(QStringLiteral("Nickname"), 15);
    builder.createText(QStringLiteral("Initial"), 1);
    builder.createText(QStringLiteral("All_Initials"), 3);
    builder.createDateField(QStringLiteral("Birthday"));
    builder.createText(QStringLiteral("Sex"), 1);
    builder.createBoolean(QStringLiteral("Active"));
    builder.createBoolean(QStringLiteral("Attached"));
    builder.createDateField(QStringLiteral("Regdate"));
    builder.createDateField(QStringLiteral("Startdate"));
    builder.createText(QStringLiteral("Citizen"), 3);
    builder.createBoolean(QStringLiteral("MedicalRel"));
    builder.createBoolean(QStringLiteral("ConductCode"));
    builder.createText(QStringLiteral("IDNumber"), 16);
    builder.createLong(QStringLiteral("SquadKey"));
    builder.createBoolean(QStringLiteral("Billstat"));
    for (const char *field : {"Billnum", "CatKey1", "CatKey2", "CatKey3"})
        builder.createInteger(QString::fromLatin1(field));
    builder.makeIndex(QStringLiteral("KidKey"), true);
    for (const char *index : {"Lname", "SquadKey", "Billnum", "Frname"})
        builder.makeIndex(QString::fromLatin1(index), false);
    builder.addTable();
    upgrade_60_62();
    upgrade_66_67();
}

void kids::upgrade_60_62()
{
    Database &db = givenDatabase(m_db);
    Indexer builder;
    builder.openTable(db, getTableName());
    builder.createText(QStringLiteral("Middle"), 15);
    for (const char *field : {"Registered", "JrHi", "SrHi", "YMCA", "College", "Summer", "Masters", "Disabled",
                              "WaterPolo", "African", "Asian", "Caucasian", "Hispanic", "NativeAmerican", "Other"})
        builder.createBoolean(QString::fromLatin1(field));
    builder.createBooleanTrue(QStringLiteral("UsCitizen"));
    for (const char *field : {"DualCitizen", "OtherFINA", "Decline"})
        builder.createBoolean(QString::fromLatin1(field));

    // The new fields are empty in stored rows: only a US code makes a citizen.
    m_kids = db.openRecordset(getTableName(), RecordsetType::Table);
    Recordset &rows = *m_kids;
    for (; !rows.eof(); rows.moveNext()) {
        rows.edit();
        if (rows.value(QStringLiteral("Citizen")).toString().toUpper().left(2) == u"US")
            rows.setValue(QStringLiteral("UsCitizen"), true);
        rows.setValue(QStringLiteral("Middle"), rows.value(QStringLiteral("Initial")));
        rows.update();
    }
    m_kids.reset();
}

void kids::upgrade_66_67()
{
    Indexer builder;
    builder.openTable(givenDatabase(m_db), getTableName());
    for (const char *field : {"Blind", "Deaf", "Amputee", "Cognitive"})
        builder.createBoolean(QString::fromLatin1(field));
}
