#include "foundation/stroke.h"

#include <array>

namespace {

const std::array<const char *, 8> strokeNames = {"Free", "Back", "Breast", "Fly", "IM", "Free Relay", "Medley Relay",
                                                 "Diving"};

} // namespace

qint16 stroke::getStrokeKey(const QString &text) const
{
    const QString upper = text.toUpper();
    const QString head = upper.left(2);
    if (head == u"FR")
        return upper == u"FREE RELAY" ? getFreeRelay() : getFree();
    struct Code { const char16_t *letters; qint16 key; };
    static constexpr Code codes[] = {{u"BA", 2}, {u"BR", 3}, {u"FL", 4}, {u"BU", 4},
                                     {u"IM", 5}, {u"RE", 6}, {u"ME", 7}, {u"DI", 8}};
    for (const Code &code : codes) {
        if (head == code.letters)
            return code.key;
    }
    return getFree();
}

QString stroke::getStrokeName(qint16 key) const
{
    if (key < 1 || key > qint16(strokeNames.size()))
        return {};
    return QString::fromLatin1(strokeNames[size_t(key - 1)]);
}
