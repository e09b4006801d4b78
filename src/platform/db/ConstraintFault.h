#pragma once

#include <QString>
#include <QStringList>

// Which constraint of the schema refused a write: its table, its fields and
// its rule, found from the engine's report in the schema itself. Rule None
// when the error was no constraint's.
struct ConstraintFault
{
    enum class Rule {
        None,
        // A text field's length, and for one that takes no empty text its
        // emptiness (its CHECK).
        TextLength,
        // A whole number field's range (its CHECK).
        WholeRange,
        NotNull,
        // A field's kind (its CHECK "<table>.<field> kind"): a swim time, a
        // date up to today, a name.
        Kind,
        // A unique index or the key: fields holds every field of it.
        Unique,
        // A relation: the record it needs in table is missing.
        RelatedRecordRequired,
        // A relation: table holds records that need the one deleted or changed.
        RelatedRecordsExist,
        // An engine's FOREIGN KEY of a table made by plain SQL: the engine
        // names neither table nor field.
        ForeignKey,
        // A constraint of the engine's that the schema does not name.
        Other,
    };

    Rule rule = Rule::None;
    QString table{};
    QStringList fields{};
};
