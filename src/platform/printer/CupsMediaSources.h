#pragma once

#include <QString>
#include <QStringList>

// The paper sources of a CUPS queue, as CUPS names them ("auto", "manual",
// "tractor" ...; a PPD's input slots come out in the same form). CUPS is
// loaded when first asked, so a machine without it simply reports none.
class CupsMediaSources
{
public:
    // Empty when CUPS or the queue cannot tell.
    static QStringList of(const QString &printerName);
    // The first source named like a tractor feed, or empty.
    static QString tractorSource(const QStringList &sources);
};
