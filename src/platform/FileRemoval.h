#pragma once

#include <QString>

// The one door by which a library above the platform deletes a file: a file
// of a database open in this program (the database, its journals, its
// pre-compaction copy) is never deleted, whoever asks, however the path is
// spelled (another folder name, a link).
namespace FileRemoval {

// Deletes the file. Empty when it is gone (or never was); otherwise why it
// stays, in the user's words with the path.
QString remove(const QString &path);

} // namespace FileRemoval
