// fails with: (no matching (member )?function for call to .*createText|too few arguments to function call, expected 3, have 2)
#include "foundation/Indexer.h"

void declare(Indexer &builder)
{
    builder.createText(QStringLiteral("Lname"), 16);
}
