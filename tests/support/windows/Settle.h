#pragma once

// Stands where the volunteer stands before looking at a window: runs the
// event loop, with a deadline, until what the last key, click or command set
// off has run: every event posted before it (a grid's queued commit, a
// window's queued work, the database's notice of its commits), the windows
// following the commits told (each in an event of its own, posted by the
// notice), and what those posted in turn. Assertions about a window come
// after it.
void settle();
