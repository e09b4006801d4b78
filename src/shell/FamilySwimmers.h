#pragma once

#include <QStringList>
#include <QtGlobal>

class Database;

// The nicknames of one family's swimmers, in the order the swimmers were
// added, for the Families tab.
class FamilySwimmers
{
public:
    static QStringList nicknames(Database &db, qint32 parentKey);
};
