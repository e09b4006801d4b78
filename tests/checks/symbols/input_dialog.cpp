// refused: QInputDialog::getText\(
#include <QInputDialog>

// A parentless modal prompt; cancelling gives back a null string.
QString snippetAsks() { return QInputDialog::getText(nullptr, QStringLiteral("Name"), QStringLiteral("Name:")); }
