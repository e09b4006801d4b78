#include "shell/DatabaseCreator.h"

#include "billing/Bills.h"
#include "billing/feetype.h"
#include "foundation/ClubIdentity.h"
#include "foundation/Indexer.h"
#include "foundation/MeetType.h"
#include "foundation/Meets.h"
#include "foundation/MtEvents.h"
#include "foundation/SwimEvents.h"
#include "foundation/VERSION.h"
#include "foundation/YoungOld.h"
#include "foundation/dbRelations.h"
#include "foundation/stroke.h"
#include "platform/Folders.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseFile.h"
#include "platform/db/Recordset.h"
#include "relays/RelayKid.h"
#include "relays/Relays.h"
#include "roster/Parents.h"
#include "roster/Squads.h"
#include "roster/kids.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace {

// Each table class makes its own table with its fixed rows, in the order given.
template<typename... Tables>
void createTables(Database &db)
{
    auto create = [&db](auto table) {
        table.setDB(db);
        table.createTable();
    };
    (create(Tables()), ...);
}

void declareMemberTypeFields(Indexer &builder)
{
    builder.createKey(QStringLiteral("MemberKey"));
    // A plain text field of the engine's default size, as the member types
    // have always had.
    builder.createField(FieldDef{.name = QStringLiteral("MemberType"), .type = FieldType::Text, .size = 50}, "member type");
}

} // namespace

std::unique_ptr<Database> DatabaseCreator::create(CreateKey, const QString &path, QString *notes)
{
    const QFileInfo target(path);
    if (!target.absoluteDir().exists())
        throw std::runtime_error(QStringLiteral("there is no folder %1 to hold %2")
                                     .arg(QDir::toNativeSeparators(target.absolutePath()), target.fileName())
                                     .toStdString());
    const QString built = path + QStringLiteral(".new");
    DatabaseFile::buildBeside(built, path, [&] {
        Database db;
        db.create(built);
        build(db, target.absolutePath(), notes);
        db.close();
    });
    auto db = std::make_unique<Database>();
    db->open(path);
    return db;
}

void DatabaseCreator::build(Database &db, const QString &teamFolder, QString *notes)
{
    createTables<kids, MtEvents, SwimEvents, Meets, Relays, RelayKid, VERSION>(db);
    VERSION version;
    version.setDB(db);
    version.setVersion(VERSION::current());
    createTables<stroke, YoungOld, Parents>(db);
    Squads squads;
    const QString teamList = Folders::findFile(teamFolder, QStringLiteral("teamlist.dat"));
    squads.setFile(teamList);
    squads.setDB(db);
    squads.ImportSquads();
    if (notes)
        *notes = squads.loadNotesText(teamList);
    createTables<MeetType, feetype>(db);
    Bills().createTable(db);
    buildMemberTypes(db);

    const Parents families;
    const kids swimmers;
    const Bills bills;
    const Meets meets;
    const MtEvents meetEvents;
    const stroke strokes;
    const SwimEvents swims;
    dbRelations relater;
    relater.setDB(db);
    relater.setRelation(families, swimmers, QStringLiteral("Parentkey"));
    relater.setRelation(swimmers, bills, QStringLiteral("kidkey"));
    relater.setRelation(meets, meetEvents, QStringLiteral("Meetkey"));
    relater.setRelation(strokes, meetEvents, QStringLiteral("StrokeKey"));
    relater.setRelation(strokes, swims, QStringLiteral("StrokeKey"));
    relater.setRelation(meets, swims, QStringLiteral("Meetkey"));
    relater.setRelation(swimmers, swims, QStringLiteral("kidkey"));
    // Made with the file, so every backup and copy of it carries it.
    ClubIdentity::make(db);
}

void DatabaseCreator::buildMemberTypes(Database &db)
{
    Indexer builder;
    builder.makeTable(db, QStringLiteral("MemberTypes"));
    declareMemberTypeFields(builder);
    builder.makeIndex(QStringLiteral("MemberKey"), true);
    builder.addTable();
    const auto types = db.openRecordset(QStringLiteral("MemberTypes"), RecordsetType::Table);
    for (const char *type : {"General", "Board", "Emeritus"}) {
        types->addNew();
        types->setValue(QStringLiteral("MemberType"), QString::fromLatin1(type));
        types->update();
    }
    types->close();
}

void DatabaseCreator::giveCaptions(Database &db)
{
    kids::giveCaptions(db);
    MtEvents::giveCaptions(db);
    SwimEvents::giveCaptions(db);
    Meets::giveCaptions(db);
    Relays::giveCaptions(db);
    RelayKid::giveCaptions(db);
    VERSION::giveCaptions(db);
    stroke::giveCaptions(db);
    Parents::giveCaptions(db);
    Squads::giveCaptions(db);
    MeetType::giveCaptions(db);
    feetype::giveCaptions(db);
    Bills::giveCaptions(db);
    Indexer::giveCaptions(db, QStringLiteral("MemberTypes"), declareMemberTypeFields);
}
