// fails with: fromString.* is (a )?private
#include "platform/db/Currency.h"

// An amount typed in a box read by the code parser, in a window off the list:
// a typed amount goes through Numbers::amountValue.
class TypedFee
{
public:
    static Currency read(const QString &typed) { return Currency::fromString(typed).value_or(Currency()); }
};
