#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class Database;

// The course vocabulary: key 1 short-course yards "YDS", 2 long-course
// metres "LCM", 3 short-course metres "SCM".
class course
{
public:
    static constexpr qint16 YDS() { return 1; }
    static constexpr qint16 LCM() { return 2; }
    static constexpr qint16 SCM() { return 3; }

    void setDB(Database &db) { m_db = &db; }
    // Makes a table Course (courseKey, courseName) holding the three
    // courses with keys 1 to 3, as time-standards databases have it. The
    // club database has none.
    void createTable();

    // "YDS", "LCM" or "SCM"; empty text for any other key.
    QString getCourseString(qint16 key) const;
    // 1 for "YDS" or "Y", 2 for "LCM" or "L", 3 for "SCM" or "S", compared
    // exactly (capitals only); any other text gives 1.
    qint16 getKey(const QString &text) const;
    // The course of a text the program's own files hold: the codes above,
    // blanks around them and any letter case allowed ("lcm" is LCM);
    // nothing for a text that is no course, for the reader to name.
    static std::optional<qint16> read(const QString &text);

private:
    Database *m_db = nullptr;
};
