#include "platform/printer/CupsMediaSources.h"

#include <QLibrary>

namespace {

// The few libcups calls needed, with its opaque types as void pointers.
struct Cups
{
    void *(*getNamedDest)(void *http, const char *name, const char *instance) = nullptr;
    void (*freeDests)(int count, void *dests) = nullptr;
    void *(*copyDestInfo)(void *http, void *dest) = nullptr;
    void (*freeDestInfo)(void *info) = nullptr;
    void *(*findDestSupported)(void *http, void *dest, void *info, const char *option) = nullptr;
    int (*ippGetCount)(void *attribute) = nullptr;
    const char *(*ippGetString)(void *attribute, int element, const char **language) = nullptr;

    bool loaded() const
    {
        return getNamedDest && freeDests && copyDestInfo && freeDestInfo && findDestSupported && ippGetCount
               && ippGetString;
    }
};

template <typename Function>
void resolve(QLibrary &library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
}

const Cups &cups()
{
    static const Cups loaded = [] {
        Cups c;
        static QLibrary library(QStringLiteral("cups"), 2);
        if (!library.load())
            return c;
        resolve(library, "cupsGetNamedDest", c.getNamedDest);
        resolve(library, "cupsFreeDests", c.freeDests);
        resolve(library, "cupsCopyDestInfo", c.copyDestInfo);
        resolve(library, "cupsFreeDestInfo", c.freeDestInfo);
        resolve(library, "cupsFindDestSupported", c.findDestSupported);
        resolve(library, "ippGetCount", c.ippGetCount);
        resolve(library, "ippGetString", c.ippGetString);
        return c;
    }();
    return loaded;
}

QStringList valuesOf(const Cups &c, void *attribute)
{
    QStringList values;
    const int count = attribute ? c.ippGetCount(attribute) : 0;
    for (int i = 0; i < count; ++i) {
        if (const char *value = c.ippGetString(attribute, i, nullptr))
            values << QString::fromUtf8(value);
    }
    return values;
}

} // namespace

QStringList CupsMediaSources::of(const QString &printerName)
{
    const Cups &c = cups();
    if (!c.loaded() || printerName.isEmpty())
        return {};
    // A queue's instance follows a "/" in Qt's names.
    const QByteArray queue = printerName.section(QChar('/'), 0, 0).toUtf8();
    const QByteArray instance = printerName.section(QChar('/'), 1).toUtf8();
    void *dest = c.getNamedDest(nullptr, queue.constData(), instance.isEmpty() ? nullptr : instance.constData());
    if (!dest)
        return {};
    QStringList sources;
    if (void *info = c.copyDestInfo(nullptr, dest)) {
        sources = valuesOf(c, c.findDestSupported(nullptr, dest, info, "media-source"));
        c.freeDestInfo(info);
    }
    c.freeDests(1, dest);
    return sources;
}

QString CupsMediaSources::tractorSource(const QStringList &sources)
{
    for (const QString &source : sources) {
        if (source.contains(QLatin1String("tractor"), Qt::CaseInsensitive))
            return source;
    }
    return {};
}
