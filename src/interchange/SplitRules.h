#pragma once

#include <QtGlobal>

// Which intermediate times of a swim the results imports keep as split rows,
// by the swim's distance, stroke and number of splits.
enum class SplitStroke { Any, NotMedley, Medley };

struct SplitRule
{
    qint16 distance;
    SplitStroke stroke;
    int count;
    // Split number and split distance of up to two rows (0: none).
    int firstSplit;
    qint16 firstDistance;
    int secondSplit;
    qint16 secondDistance;

    // The rows of an individual medley rule are its butterfly leg.
    bool butterfly() const { return stroke == SplitStroke::Medley; }
};

class SplitRules
{
public:
    // The rules of SDIF and .cl2 results; nothing for any other swim.
    static const SplitRule *sdif(qint16 distance, qint32 strokeKey, int count);
    // The rules of the sibling meet program's record files.
    static const SplitRule *sibling(qint16 distance, qint32 strokeKey, int count);
};
