#pragma once

class QFileSystemModel;
class QString;

// Waits, up to the deadline, until the model has read the folder in its own
// thread: a row for every entry the model shows, each with its type (the
// details its thread reads last). False when the deadline passed first.
bool waitForFolderRead(QFileSystemModel &model, const QString &folder, int deadlineMs = 10000);
