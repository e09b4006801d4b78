#pragma once

#include <QString>

// Whether a file chosen as a meet can be one, before anything is read from
// it or written beside it: a .vs6 file with its [Meet] section, or a .vs4
// file (whose own reader judges its lines). A zip renamed .vs6 or an empty .sd3
// became a meet of no events with a blank .vs6 written beside it.
class MeetFileCheck
{
public:
    // Why the file is no meet file, in the user's words with its path; empty
    // when it may be one (the reader then judges its content).
    static QString refusal(const QString &path);
};
