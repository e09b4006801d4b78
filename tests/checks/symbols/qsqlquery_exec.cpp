// refused as: the SQL engine reached around the database layer
#include <QSqlDatabase>
#include <QSqlQuery>

bool snippetCommits(const QSqlDatabase &db) { return QSqlQuery(db).exec(QStringLiteral("COMMIT;")); }
