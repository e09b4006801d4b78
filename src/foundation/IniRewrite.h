#pragma once

#include "foundation/IniEdit.h"
#include "foundation/IniLine.h"

#include <QIODevice>

#include <set>
#include <unordered_map>
#include <vector>

class IniLineReader;

// Makes a list of edits to an INI file in one pass over its lines. Every line
// goes through the edits in their order, each one taking the lines the edits
// before it pass on, so the file comes out exactly as the edits made one after
// another, each over the whole file, would leave it. A line visits only the
// edits that want it (those of its section), so a pass costs about the lines
// times the edits of one section, not times all the edits.
class IniRewrite
{
public:
    explicit IniRewrite(std::vector<IniEdit> edits);

    // Reads the lines of in (none for a missing file) and writes the result
    // to out, every line ending in CR LF. False when in could not be read to
    // its end.
    bool run(QIODevice *in, QIODevice &out);
    // True when some edit changes the file.
    bool changed() const;

private:
    struct Pending
    {
        std::size_t from; // the first edit the line may go to
        IniLine line;
    };

    // Sends every pending line on through the edits, first in first out of
    // each edit, and writes what comes out of the last one.
    void drain();
    // Queues what the edit before `from` passed on.
    void queue(std::size_t from);
    // The first edit from `from` on that wants the line; the count of edits
    // when none does.
    std::size_t nextEdit(std::size_t from, const IniLine &line) const;
    void writeLine(const IniLine &line);

    std::vector<IniEdit> m_edits;
    std::unordered_map<IniLine::Name, std::vector<std::size_t>> m_bySection;
    std::set<std::size_t> m_inSection; // edits inside their section
    std::vector<Pending> m_pending;    // a stack: the next line to go is at the back
    IniEdit::Lines m_passed;           // what the last edit passed on
    IniLineReader *m_reader = nullptr;
    QIODevice *m_out = nullptr;
};
