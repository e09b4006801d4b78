// refused: QSqlQuery::exec\(
// checked as: corvalin_platform_db
// Built from Qt's headers alone (the module is not linked): even the
// database layer may not reach the engine through Qt's classes.
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

bool snippetCommits(const QSqlDatabase &db) { return QSqlQuery(db).exec(QStringLiteral("COMMIT;")); }
