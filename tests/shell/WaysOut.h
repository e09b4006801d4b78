#pragma once

#include <QString>

#include <functional>
#include <vector>

class Ledra6;
class ScriptedUi;

// One way the program or its database goes, as a user takes it: go queues
// the answer to the question about unsaved work (drop: Yes), then any file
// the way chooses once the work is let go, then takes the way.
struct WayOut
{
    const char *what;
    std::function<void(bool drop)> go;
};

// File > Exit, the title bar, Open database (of openPath), Create database
// (at createPath) and Compact database.
std::vector<WayOut> waysOut(Ledra6 &w, ScriptedUi &ui, const QString &openPath, const QString &createPath);

// The way asked this one question about unsaved work, and nothing else,
// with No as the answer Return gives.
void expectAskedOnceDefaultNo(const ScriptedUi &ui, const QString &question);
