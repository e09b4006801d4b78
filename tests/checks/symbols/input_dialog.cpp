// refused as: a message box, input or file dialog
#include <QInputDialog>

QString snippetAsks() { return QInputDialog::getText(nullptr, QStringLiteral("Name"), QStringLiteral("Name:")); }
