#pragma once

#include <QDate>

// Today's date as the clock and the time zone give it, for the checks that
// ask it of every value (a birthday is a day up to today). Asking the time
// zone costs a system call, three a swimmer in an import; so the day is
// worked out once and kept until its next midnight comes, or a minute has
// passed (a changed clock or time zone is then followed), the clock alone
// being read on every other call.
class Today
{
public:
    static QDate date();
};
