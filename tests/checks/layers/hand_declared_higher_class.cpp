// refused: roster references DatabaseLife::close\(\), of shell
// A roster unit that declares the shell's DatabaseLife by hand, past the
// layers' headers, and closes the club database through it.
class DatabaseLife
{
public:
    void close();
};

void snippetClosesTheClub(DatabaseLife *life) { life->close(); }
