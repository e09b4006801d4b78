// passes
// A roster unit that declares a class of the foundation below it by hand:
// the layers allow what the header would have given.
class times
{
public:
    static bool isPackedTime(float packed);
};

bool snippetIsTime(float packed) { return times::isPackedTime(packed); }
