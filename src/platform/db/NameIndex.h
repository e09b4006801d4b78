#pragma once

#include <QAnyStringView>
#include <QStringList>

#include <QByteArray>
#include <QList>

#include <array>
#include <vector>

// Finds a name in a fixed list without regard to letter case, without
// allocating: recordset field names are looked up for every value read or
// written.
class NameIndex
{
public:
    NameIndex() = default;
    explicit NameIndex(const QStringList &names);

    // The position of the name in the list, or -1.
    int find(QAnyStringView name) const;

private:
    // The names asked for last, by where their text lies: a name written
    // in the code comes from the same place every time. A hit is still
    // compared in full, since a freed text's place can be reused.
    struct Recent
    {
        const void *data = nullptr;
        qsizetype size = 0;
        int index = -1;
        bool utf16 = false;
        bool exact = false;
    };

    QStringList m_names;
    QList<QByteArray> m_utf8;
    mutable std::array<Recent, 64> m_recent{};
    std::vector<int> m_slots; // open addressing: list position + 1, 0 for empty
    size_t m_mask = 0;
};
