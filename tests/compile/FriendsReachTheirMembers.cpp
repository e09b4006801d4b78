// compiles: each class on a friend list makes its key or reaches its member, so the snippets beside it fail for
// being off it.
#include "foundation/Setupdata.h"
#include "foundation/clsPrinters.h"
#include "foundation/dbUpdate.h"
#include "meets/ProgramFiles.h"
#include "meets/windows/MeetChange.h"
#include "platform/Folders.h"
#include "platform/db/Currency.h"
#include "platform/db/Database.h"
#include "platform/db/FieldDef.h"
#include "platform/db/Recordset.h"
#include "platform/db/ValueCodec.h"
#include "registration/RegistrationExport.h"
#include "shell/DatabaseCompaction.h"
#include "shell/DatabaseCreator.h"
#include "shell/DatabaseLife.h"
#include "shell/ZipBackup.h"

#include <QStringList>

// MeetChange makes the MeetFileKey with {} and records the meet path through it.
void MeetChange::read(const QString &path, Database *) { Setupdata().setMeetFile({}, path); }

void clsPrinters::saveFont(const PrintFont &, const QString &key)
{
    // Writes through the class's own m_setup with a brace-made key, storing an empty value.
    m_setup.putProfile({}, QStringLiteral("Printer"), key, QString());
}

void RegistrationExport::setStepHook(StepHook)
{
    // The same keyed write that TeamBatch is refused.
    Setupdata().putProfile({}, QStringLiteral("Team"), QStringLiteral("Batch"), QStringLiteral(" 1"));
}

// Reaches the private Folders::programFolder directly.
QString ProgramFiles::folder() { return Folders::programFolder(); }

QStringList ZipBackup::clubFiles(const QString &) { return {Folders::programFolder()}; }

bool DatabaseLife::create(const QString &path, QString *notes)
{
    // A non-null database returned counts as created.
    return DatabaseCreator::create({}, path, notes) != nullptr;
}

bool DatabaseLife::compact()
{
    // Dereferences m_db, so a database must be open; true is returned whatever run does.
    DatabaseCompaction compaction({}, *m_db);
    compaction.run();
    return true;
}

std::unique_ptr<Database> DatabaseLife::openOrSay(const QString &path, const QString &,
                                                 const std::function<bool()> &mayGoOn, dbUpdate::LockWait lockWait)
{
    bool ok = false;
    // ok is filled but only the returned pointer is passed back.
    return m_update.openDB({}, path, ok, mayGoOn, lockWait);
}

QVariant ValueCodec::defaultStored(const FieldDef &, const QString &text)
{
    // Text that is no amount falls back to a default Currency, stored as its scaled integer.
    return qlonglong(Currency::fromString(text).value_or(Currency()).scaled());
}

// Dereferences defaultValue, so the field must have one before this is called.
QString FieldDef::defaultClause() const { return ValueCodec::defaultStored(*this, *defaultValue).toString(); }

QVariant Recordset::defaultOf(const ColumnInfo &column)
{
    // Goes through the column's field, whose defaultValue must likewise be set.
    return ValueCodec::defaultStored(column.field, *column.field.defaultValue);
}
