#pragma once

#include <QString>
#include <QVariantList>

struct sqlite3;

// What another program sees and writes: a connection of the engine alone on
// a database file (the sqlite3 shell, an earlier release of the program),
// none of the program's functions or its connection's triggers there.
class PlainConnection
{
public:
    explicit PlainConnection(const QString &path);
    ~PlainConnection();
    PlainConnection(const PlainConnection &) = delete;
    PlainConnection &operator=(const PlainConnection &) = delete;

    // From now on the file's CHECKs hold nothing either: rows as a file of
    // an earlier release holds them, whose tables had none.
    void ignoreChecks();
    // Runs one statement with its values bound in the layer's stored forms
    // (a date its ISO text): the first column of its first row, "done" when
    // it gives none, else the engine's error.
    QString run(const QString &sql, const QVariantList &bound = {});

private:
    sqlite3 *m_db = nullptr;
};
