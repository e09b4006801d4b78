#pragma once

#include <QString>
#include <QStringList>

// The one way a text goes into a fixed column of a file other programs
// read (.sd3, cfile01.cl2, .Ent, the registration file): folded to plain
// letters (AsciiFold: "Łódź" is "Lodz", a pasted tab or line break a blank)
// and cut to the column's width, or told why it cannot be held.
class FixedText
{
public:
    struct Fitted
    {
        QString text;
        // Why the column cannot hold the text as it stands: the characters
        // that have no plain form and were left out, a text cut to the
        // width; empty when it holds it.
        QString why;
        // Why, of the width alone ("cut to 28 characters"); empty when the
        // text, folded, fits.
        QString cut;
    };
    // width < 0: a line of its own, no width (the .Ent file).
    static Fitted fit(const QString &text, int width = -1);
    // The words for a swimmer whose name the files cannot hold (parts: last
    // name, first name, then the others), filesHold saying which ("the entry
    // files hold"); empty when they hold every part of it.
    static QString nameProblem(const QString &shownName, const QStringList &nameParts, const QString &filesHold);
};
