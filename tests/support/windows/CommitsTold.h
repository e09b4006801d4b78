#pragma once

class Database;

// Waits, with a deadline, until every window that follows the database's
// commits has been told of those made so far: each is told at an edge of its
// own, one event after the notice, so a single turn of the loop is not enough.
void waitUntilCommitsTold(Database &db);
