#include "foundation/FixedText.h"

#include "foundation/AsciiFold.h"

#include <QStringList>

FixedText::Fitted FixedText::fit(const QString &text, int width)
{
    Fitted fitted;
    QStringList lost;
    fitted.text = AsciiFold::of(text, lost);
    QStringList why;
    if (!lost.isEmpty())
        why << QStringLiteral("no plain-letter form for %1").arg(lost.join(QStringLiteral(" ")));
    if (width >= 0 && fitted.text.size() > width) {
        fitted.cut = QStringLiteral("cut to %1 characters").arg(width);
        why << fitted.cut;
        fitted.text.truncate(width);
    }
    fitted.why = why.join(QStringLiteral(", "));
    return fitted;
}

QString FixedText::nameProblem(const QString &shownName, const QStringList &nameParts, const QString &filesHold)
{
    const Fitted whole = fit(nameParts.join(u' '));
    if (whole.why.isEmpty())
        return {};
    // The name as the files give it: last, first.
    QStringList kept;
    for (const QString &part : nameParts.mid(0, 2))
        if (const QString folded = fit(part).text.simplified(); !folded.isEmpty())
            kept << folded;
    return QStringLiteral("%1: %2, so %3 %4.")
        .arg(shownName, whole.why, filesHold,
             kept.isEmpty() ? QStringLiteral("no name") : u'"' + kept.join(QStringLiteral(", ")) + u'"');
}
