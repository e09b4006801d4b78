#pragma once

// The kind of value a field holds beyond its type: what the engine's CHECK
// and the layer's every write hold it to. Any: the type's own limits alone.
enum class FieldKind : int {
    Any = 0,
    // A Single holding a swim's packed time in whole hundredths (minutes x
    // 100 and seconds below 60, under NT), 0 or none, or a code: NT 10000,
    // DQ 20000, SCR 30000.
    SwimTime,
    // A day of the calendar from 1900-01-01 to today (a birthday, a
    // registration date): the engine holds the first day, the layer's write
    // today.
    PastDate,
    // A name: no blank at either end, no control character; never blanks
    // only. Empty or none where the name is optional (a nickname).
    Name,
    // A day of the calendar from 1900-01-01 to 2099-12-31 (a meet's date, a
    // bill's post date).
    Day,
    // An amount of money in whole cents (a Currency).
    Cents,
    // A name the program cannot do without (a meet's, a swimmer's first and
    // last, a family's, a squad's, a fee's): as Name, and never empty or none.
    RequiredName,
};
