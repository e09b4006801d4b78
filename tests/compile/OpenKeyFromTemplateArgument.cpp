// fails with: (dbUpdate::OpenKey.* is not a valid type for a template non-type parameter|non-type template parameter has non-literal type .dbUpdate::OpenKey.)
#include "foundation/dbUpdate.h"

// A key made where access is not checked: the template argument of an
// explicit instantiation, handed out by a friend function it defines.
template <typename Key, Key made>
struct KeyMint
{
    friend Key mintedKey() { return made; }
};
template struct KeyMint<dbUpdate::OpenKey, dbUpdate::OpenKey{}>;
dbUpdate::OpenKey mintedKey();

class OpenShortcut
{
public:
    static dbUpdate::OpenKey key() { return mintedKey(); }
};
