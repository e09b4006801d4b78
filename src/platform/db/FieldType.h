#pragma once

// Field types with the engine's (DAO's) type codes. Other marks a column this
// layer did not declare (a table made by plain SQL): its values pass as stored.
enum class FieldType : int {
    Other = 0,
    Boolean = 1,  // Yes/No: true stored as -1; an unset value reads False
    Integer = 3,  // 16-bit
    Long = 4,     // 32-bit; with autoIncrement the table's key
    Currency = 5, // exact, ten-thousandths
    Single = 6,   // 32-bit float
    Date = 8,     // stored as ISO text so it sorts
    Text = 10,    // with a size in characters, compared without regard to case
};
