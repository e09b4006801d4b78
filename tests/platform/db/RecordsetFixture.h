#pragma once

#include "DbFixture.h"

#include "platform/db/Currency.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"
#include "support/CurrencyTestAccess.h"

#include <QDate>

namespace {

inline int errorNumber(const std::function<void()> &action)
{
    try {
        action();
    } catch (const DbError &e) {
        return e.number();
    }
    return 0;
}

struct Source
{
    const char *source;
    RecordsetType type;
};

inline std::string describe(const Source &s)
{
    const char *types[] = {"table", "dynaset", "snapshot"};
    return std::string(types[int(s.type)]) + " of " + s.source;
}

const Source AllSources[] = {
    {"Kids", RecordsetType::Table},
    {"kids", RecordsetType::Dynaset},
    {"Kids", RecordsetType::Snapshot},
    {"SELECT * FROM Kids ORDER BY KidKey", RecordsetType::Dynaset},
    {"SELECT * FROM Kids ORDER BY KidKey", RecordsetType::Snapshot},
};

} // namespace

// A scratch database of five swimmers, opened as each kind of recordset.
class RecordsetFixture : public DbFixture
{
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        makeKids();
        addKid("Ann", "Lee", 3);
        addKid("bob", "Ode", 1);
        addKid("Cy", "lee", 2);
        addKid("Di", "Adams", 2);
        addKid("Ed", "Zed", 0);
    }
    std::unique_ptr<Recordset> open(const Source &s) { return db.openRecordset(s.source, s.type); }
};
