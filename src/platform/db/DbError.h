#pragma once

#include "platform/db/ConstraintFault.h"

#include <QString>

#include <stdexcept>

// The one exception the database layer throws. It carries the engine's
// message, the engine's result code when SQLite raised it, and the DAO error
// number for the refusals the layer makes itself (3021 "No current record"
// and the like), so callers can trap what the program trapped before.
class DbError : public std::runtime_error
{
public:
    // DAO error numbers the layer raises.
    enum Number : int {
        NotFromDao = 0,
        NoCurrentIndex = 3019,
        NoCurrentRecord = 3021,
        UpdateWithoutEdit = 3020,
        ReadOnly = 3027,
        FileNotFound = 3024,
        TransactionNotStarted = 3034,
        CannotOpen = 3051,
        TooFewParameters = 3061,
        InputTableNotFound = 3078,
        ObjectExists = 3012,
        TableExists = 3010,
        CharactersAfterStatement = 3142,
        InvalidBookmark = 3159,
        FieldTooSmall = 3163,
        FieldNotUpdatable = 3164,
        RecordDeleted = 3167,
        FieldDefinedTwice = 3191,
        RelatedRecordsExist = 3200,
        RelatedRecordRequired = 3201,
        DatabaseExists = 3204,
        InvalidOperation = 3219,
        OperationNotSupported = 3251,
        ItemNotFound = 3265,
        PrimaryKeyExists = 3283,
        IndexExists = 3284,
        TableInRelationship = 3303,
        ZeroLengthNotAllowed = 3315,
        // A value outside its field's kind (a swim time, a date up to today, a name).
        ValidationRule = 3317,
        UnrecognizedFormat = 3343,
        NumericOverflow = 3349,
        ObjectInvalid = 3420,
        ConversionError = 3421,
        DataTypeMismatch = 3464,
    };

    // What went wrong, read once from the engine's code: callers switch on
    // this, never on the engine's codes. Other for the layer's own refusals.
    // DiskIo is a read or write the system refused; Damaged the engine's
    // finding of damage; NotADatabase a file that is no database.
    enum class Kind { Other, Full, Busy, Locked, ReadOnly, CannotOpen, Constraint, DiskIo, Damaged, NotADatabase };

    DbError(int number, const QString &message, int sqliteCode = 0);
    // A refusal of the layer's or its caller's own that is of a kind.
    DbError(int number, const QString &message, Kind kind);
    // An engine's constraint refusal: the constraint found in the schema,
    // its words the schema's.
    DbError(const QString &message, int sqliteCode, ConstraintFault fault);
    // The same error in other words (a work file's name replaced by the
    // file's own): its kind, number, code and constraint stay.
    DbError(const DbError &error, const QString &message);

    // The kind of an engine's result code (0 and the codes of success are
    // Other).
    static Kind kindOf(int sqliteCode);

    Kind kind() const { return m_kind; }
    // The constraint that refused the write: rule None unless the kind is
    // Constraint.
    const ConstraintFault &constraint() const { return m_constraint; }

    // The DAO number, or 0 when the engine raised the error.
    int number() const { return m_number; }
    // SQLite's extended result code, or 0 when the layer raised the error.
    int sqliteCode() const { return m_sqliteCode; }
    QString message() const { return m_message; }

private:
    int m_number;
    int m_sqliteCode;
    Kind m_kind;
    ConstraintFault m_constraint;
    QString m_message;
};
