#pragma once

#include <QList>
#include <QString>

#include <optional>

// One record of teamlist.dat: a squad name and two numbers nothing uses,
// each nothing when its text is no number (never the number at its start) or
// missing. The squad is kept either way: its name is all a database takes.
struct TeamListRecord
{
    QString name{};
    std::optional<double> first{};
    std::optional<double> second{};
};

// Reads teamlist.dat, the squad names a new database starts with. The file's
// lines are TextFileLines' (UTF-8 or Windows-1252 by line), read value by value, as the Windows version's
// "Input #" read it: a comma or a line end ends a value, leading blanks are
// skipped, a value may stand between double quotes (which are not part of
// it; the rest up to the next comma or line end is dropped). Our own finer
// rules: an unquoted value loses its trailing blanks, blank lines between
// records are passed over, a number is a value that is wholly one number, and
// a record cut short by the end of the file has no numbers for those missing.
class TeamList
{
public:
    // Every record of the file; nothing when the file is missing or cannot
    // be read. The name is found without regard to letter case.
    static QList<TeamListRecord> read(const QString &path);
    static QList<TeamListRecord> parse(const QString &text);
};
