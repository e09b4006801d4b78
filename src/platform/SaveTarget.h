#pragma once

#include "platform/Ui.h"

#include <QString>

// The one check every file the user names for writing goes through (a save
// dialog's choice, a file copied into a chosen folder, a meet saved under a
// typed name): the open database and the files beside it are never written
// over, nor a file that is a club database; any other file that exists is
// replaced only after a question that defaults to No.
namespace SaveTarget {

// Why the file may never be written over, in the user's words with the path;
// empty when it may be (after the question, when it exists).
QString refusal(const QString &path);
// Whether the file belongs to a database open in this program: the database
// itself, its journal files or its pre-compaction copy. Such a file is never
// opened, copied or replaced through another descriptor.
bool isOpenDatabaseFile(const QString &path);
// Whether the file may be written: a refusal is shown and gives false; an
// existing file asks "... already exists. Do you want to replace it?",
// followed by what goes with it when that is more than the file.
bool mayWrite(const QString &path, const QString &title = QStringLiteral("Save As"), const QString &goesWithIt = {});
// The save dialog, then mayWrite on the file chosen; empty when the user
// cancelled, refused to replace, or chose a file that is never written over.
QString chooseFile(const FileDialogRequest &request);

} // namespace SaveTarget
