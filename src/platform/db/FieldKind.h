#pragma once

// The kind of value a field holds beyond its type: what the engine's CHECK
// and the layer's every write hold it to. Any: the type's own limits alone.
enum class FieldKind : int {
    Any = 0,
    // A Single holding a swim's packed time (minutes x 100 and seconds below
    // 60, under NT), 0 or none, or a code: NT 10000, DQ 20000, SCR 30000.
    SwimTime,
    // A date from 1900-01-01 to today (a birthday, a registration date): the
    // engine holds the first day, the layer's write today.
    PastDate,
    // A name: no blank at either end, no control character; never blanks only.
    Name,
};
