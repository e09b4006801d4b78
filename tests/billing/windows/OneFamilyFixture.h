#pragma once

#include "roster/Parents.h"
#include "roster/PrintoutFixture.h"

// A club of one family, Smith, with one swimmer, Anna: the family chosen in
// the families list the billing windows open on.
class OneFamilyFixture : public PrintoutFixture
{
protected:
    OneFamilyFixture()
    {
        smith = addFamily({.lname1 = "Smith", .frname1 = "John"});
        anna = addSwimmer(smith, {.nickname = "Anna"});
        families.setDB(db);
        families.openTable();
        families.find(smith);
    }

    qint32 smith = 0, anna = 0;
    Parents families;
};
