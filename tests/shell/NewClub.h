#pragma once

#include "platform/db/Database.h"

#include <QString>

#include <memory>

// A new club file as Create database makes it, for tests that need one and do
// not test its making: the creator builds it once a process for each squad
// list it reads, and each call copies that file page for page and gives the
// copy an identity of its own, as every new club has. Where the creator would
// refuse or replace a file (no folder, a file at path), the creator itself runs.
class NewClub
{
public:
    static std::unique_ptr<Database> at(const QString &path);
};
