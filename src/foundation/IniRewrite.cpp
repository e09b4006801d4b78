#include "foundation/IniRewrite.h"

#include "foundation/IniLineReader.h"

#include <algorithm>

IniRewrite::IniRewrite(std::vector<IniEdit> edits) : m_edits(std::move(edits))
{
    for (std::size_t i = 0; i < m_edits.size(); ++i)
        m_bySection[m_edits[i].section()].push_back(i);
}

bool IniRewrite::run(QIODevice *in, QIODevice &out)
{
    m_out = &out;
    if (in) {
        IniLineReader reader(*in);
        m_reader = &reader;
        while (auto line = reader.next()) {
            m_pending.push_back({0, std::move(*line)});
            drain();
        }
        m_reader = nullptr;
        if (reader.failed())
            return false;
    }
    for (std::size_t i = 0; i < m_edits.size(); ++i) {
        m_edits[i].finish(m_passed);
        queue(i + 1);
        drain();
    }
    return true;
}

bool IniRewrite::changed() const
{
    return std::any_of(m_edits.begin(), m_edits.end(), [](const IniEdit &edit) { return edit.changed(); });
}

void IniRewrite::drain()
{
    // Depth first: a line goes all the way through before the next one
    // starts, so every edit sees its lines in file order.
    while (!m_pending.empty()) {
        Pending pending = std::move(m_pending.back());
        m_pending.pop_back();
        const std::size_t i = nextEdit(pending.from, pending.line);
        if (i == m_edits.size()) {
            writeLine(pending.line);
            continue;
        }
        IniEdit &edit = m_edits[i];
        const bool section = pending.line.isSection();
        edit.take(std::move(pending.line), m_passed);
        if (section && edit.inSection())
            m_inSection.insert(i);
        else if (section)
            m_inSection.erase(i);
        queue(i + 1);
    }
}

void IniRewrite::queue(std::size_t from)
{
    for (auto line = m_passed.rbegin(); line != m_passed.rend(); ++line)
        m_pending.push_back({from, std::move(*line)});
    m_passed.clear();
}

std::size_t IniRewrite::nextEdit(std::size_t from, const IniLine &line) const
{
    std::size_t next = m_edits.size();
    if (const auto inside = m_inSection.lower_bound(from); inside != m_inSection.end())
        next = *inside;
    if (line.isSection()) {
        if (const auto same = m_bySection.find(line.name()); same != m_bySection.end()) {
            const auto first = std::lower_bound(same->second.begin(), same->second.end(), from);
            if (first != same->second.end())
                next = std::min(next, *first);
        }
    }
    return next;
}

void IniRewrite::writeLine(const IniLine &line)
{
    m_out->write(line.text());
    if (line.restPending() && m_reader)
        m_reader->copyRest(*m_out);
    m_out->write("\r\n", 2);
}
