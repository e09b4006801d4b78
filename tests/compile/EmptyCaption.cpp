// fails with: FieldCaption.*not a constant expression
#include "foundation/Indexer.h"

void declare(Indexer &builder)
{
    builder.createText(QStringLiteral("Lname"), 16, "");
}
