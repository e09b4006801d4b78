// refused: mdb_open
// checked as: corvalin_meets
// The other program's database opened outside the one reader of it.
extern "C" void *mdb_open(const char *path, int flags);

bool snippetOpensForWriting(const char *path)
{
    return mdb_open(path, 1) != nullptr;
}
