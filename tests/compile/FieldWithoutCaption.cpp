// fails with: no matching (member )?function for call to .*createText
#include "foundation/Indexer.h"

void declare(Indexer &builder)
{
    builder.createText(QStringLiteral("Lname"), 16);
}
