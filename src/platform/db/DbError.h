#pragma once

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
        UnrecognizedFormat = 3343,
        NumericOverflow = 3349,
        ObjectInvalid = 3420,
        ConversionError = 3421,
    };

    // What went wrong, read once from the engine's code: callers switch on
    // this, never on the engine's codes. Other for the layer's own refusals.
    enum class Kind { Other, Full, Busy, Locked, ReadOnly, CannotOpen, Constraint };

    DbError(int number, const QString &message, int sqliteCode = 0);
    // The same error in other words (a work file's name replaced by the
    // file's own): its kind, number and code stay.
    DbError(const DbError &error, const QString &message);

    Kind kind() const { return m_kind; }

    // The DAO number, or 0 when the engine raised the error.
    int number() const { return m_number; }
    // SQLite's extended result code, or 0 when the layer raised the error.
    int sqliteCode() const { return m_sqliteCode; }
    QString message() const { return m_message; }

private:
    int m_number;
    int m_sqliteCode;
    Kind m_kind;
    QString m_message;
};
