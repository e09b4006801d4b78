#pragma once

// DAO's recordset types. Table: one stored table, in the order of its current
// index, with seek; nothing is loaded beyond the current row. Dynaset: the
// rows of a table or a query, editable where they come from one stored row;
// Snapshot: the same, read-only.
enum class RecordsetType { Table, Dynaset, Snapshot };
