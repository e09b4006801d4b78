// fails with: TakesAny.*not a constant expression
#include "foundation/Indexer.h"

// A field that takes any value says why.
void declare(Indexer &builder)
{
    builder.createLong(QStringLiteral("Code"), "code", "");
}
