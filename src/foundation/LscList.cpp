#include "foundation/LscList.h"

#include "foundation/RefusedFiles.h"
#include "foundation/SizeLimitedFile.h"
#include "foundation/TextFileLines.h"

#include <QRegularExpression>

LscList::Lines LscList::read(const QString &path)
{
    Lines lines;
    SizeLimitedFile list(path);
    if (RefusedFiles::refused(path) || !list.open())
        return lines;
    static const QRegularExpression lsc(QStringLiteral("^[A-Za-z]{2}(\\s|$)"));
    for (const QString &line : TextFileLines::decodedLines(list.readAll())) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        (lsc.match(trimmed).hasMatch() ? lines.offered : lines.refused) << trimmed;
    }
    return lines;
}
