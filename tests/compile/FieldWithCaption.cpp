// compiles: a field declared with its caption, or with why it has none.
#include "foundation/Indexer.h"

void declare(Indexer &builder)
{
    builder.createText(QStringLiteral("Lname"), 16, "last name");
    builder.createLong(QStringLiteral("ParentKey"), FieldCaption::none("the family the swimmer is added to"));
}
