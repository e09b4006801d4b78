// refused as: nodiscard
// A label as a statement is gone before the work it should name.
#include "platform/CommandGuard.h"

void storeTheTime()
{
    CommandGuard::Doing(QStringLiteral("store the time"));
}
