#include "platform/db/CaseFold.h"

#include <sqlite3.h>

namespace {

void foldCaseFunction(sqlite3_context *context, int, sqlite3_value **arguments)
{
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto *text = static_cast<const char16_t *>(sqlite3_value_text16(arguments[0]));
    const int bytes = sqlite3_value_bytes16(arguments[0]);
    const QString folded = QString::fromUtf16(text, bytes / 2).toCaseFolded();
    sqlite3_result_text16(context, folded.utf16(), int(folded.size() * 2), SQLITE_TRANSIENT);
}

} // namespace

namespace CaseFold {

bool plainAscii(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() > 127)
            return false;
    return true;
}

void registerFunction(sqlite3 *db)
{
    sqlite3_create_function_v2(db, "fold_case", 1, SQLITE_UTF16 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr, &foldCaseFunction,
                               nullptr, nullptr, nullptr);
}

QString folded(const QString &column)
{
    return QStringLiteral("fold_case(%1)").arg(column);
}

QString equals(const QString &column, const QString &value)
{
    return plainAscii(value) ? column + QStringLiteral(" = ?")
                             : folded(column) + QStringLiteral(" = fold_case(?)");
}

QString like(const QString &column, const QString &pattern)
{
    return plainAscii(pattern) ? column + QStringLiteral(" LIKE ? ESCAPE '\\'")
                               : QStringLiteral("fold_case(%1) LIKE fold_case(?) ESCAPE '\\'").arg(column);
}

} // namespace CaseFold
