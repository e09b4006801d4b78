#include "foundation/course.h"

#include "foundation/TableAccess.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

QString course::getCourseString(qint16 key) const
{
    switch (key) {
    case YDS(): return QStringLiteral("YDS");
    case LCM(): return QStringLiteral("LCM");
    case SCM(): return QStringLiteral("SCM");
    default: return {};
    }
}

qint16 course::getKey(const QString &text) const
{
    if (text == u"LCM" || text == u"L")
        return LCM();
    if (text == u"SCM" || text == u"S")
        return SCM();
    return YDS();
}

std::optional<qint16> course::read(const QString &text)
{
    const QString code = text.trimmed().toUpper();
    for (qint16 key = YDS(); key <= SCM(); ++key) {
        const QString name = course().getCourseString(key);
        if (code == name || code == name.left(1))
            return key;
    }
    return std::nullopt;
}

void course::createTable()
{
    // Made directly, not through the table builder: a plain text field of
    // the engine's default size, which must not be empty.
    Database &db = givenDatabase(m_db);
    db.createTable(TableDef{
        .name = QStringLiteral("Course"),
        .fields = {FieldDef::autoIncrementKey(QStringLiteral("courseKey")),
                   FieldDef{.name = QStringLiteral("courseName"), .type = FieldType::Text, .size = 50}},
        .indexes = {IndexDef{.name = QStringLiteral("courseKey"), .field = QStringLiteral("courseKey"), .primary = true, .unique = true}},
    });
    const auto courses = db.openRecordset(QStringLiteral("Course"), RecordsetType::Table);
    for (qint16 key = YDS(); key <= SCM(); ++key) {
        courses->addNew();
        courses->setValue(QStringLiteral("courseName"), getCourseString(key));
        courses->update();
    }
}
