// fails with: defaultStored.* is (a )?private
#include "platform/db/Currency.h"
#include "platform/db/FieldDef.h"
#include "platform/db/ValueCodec.h"

// A typed fee read as a currency field's declared default, by a class off
// the list: a typed amount goes through Numbers::amountValue.
class TypedFee
{
public:
    static Currency read(const FieldDef &feeField, const QString &typed)
    {
        return Currency::fromStored(ValueCodec::defaultStored(feeField, typed));
    }
};
