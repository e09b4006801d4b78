#pragma once

// The base of every key that opens one public member to a friend list: the
// key's own constructor is private, its friends named beside it. The base
// makes a key neither trivially copyable nor a literal type, so no
// std::bit_cast of some bytes and no template argument of an explicit
// instantiation (where access is not checked) makes one off the list.
class Passkey
{
protected:
    Passkey() = default;

public:
    ~Passkey() {}
};
