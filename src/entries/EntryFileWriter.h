#pragma once

#include <QByteArray>
#include <QString>

// Writes an entry file whole (beside the old one, then renamed over it).
// False with "Could not write <file>: <reason>" in error when it failed;
// the old file is then left as it was.
bool writeEntryFile(const QString &path, const QByteArray &bytes, QString &error);
