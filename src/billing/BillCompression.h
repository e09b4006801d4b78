#pragma once

#include <QString>

#include <functional>

class Database;

// "Compress bills to single balances": each family's rows of each fee type
// become one "Brought fwd" row of their sum, dated today, on the swimmer of
// the earliest of them. The whole run is one unit: it is all done or not at
// all.
namespace BillCompression {

// progress gets each family's name line as the run reaches it.
void compress(Database &db, const std::function<void(const QString &)> &progress = {});

} // namespace BillCompression
