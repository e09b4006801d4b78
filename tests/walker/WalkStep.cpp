/*
 * Writes walks as text. walkAsCode prints a walk as a gtest replay test that calls expectNoFaults,
 * with each move as a brace initializer in the field order of Move, and moveInWords gives one move
 * in words for a fault's report.
 */
#include "WalkStep.h"

#include <QStringList>

namespace {

// A C++ string literal of the text in UTF-8: every byte past plain ASCII,
// and each control character, escaped (the literal broken after it, so no
// digit that follows joins the escape).
QString literal(const QString &text)
{
    QString out = QStringLiteral("\"");
    // Works byte by byte over the UTF-8. For example, "a", a tab, then "b" becomes "a\x09""b".
    for (const char byte : text.toUtf8()) {
        const auto u = static_cast<unsigned char>(byte);
        if (u == '"' || u == '\\') {
            out += u'\\';
            out += QChar(u);
        } else if (u >= 0x20 && u < 0x7f)
            out += QChar(u);
        else
            out += QStringLiteral("\\x%1\"\"").arg(u, 2, 16, QLatin1Char('0'));
    }
    return out + u'"';
}

const char *inputName(Input input)
{
    switch (input) {
    case Input::None: return "Input::None";
    case Input::Whole: return "Input::Whole";
    case Input::Paste: return "Input::Paste";
    case Input::Correct: return "Input::Correct";
    case Input::Choose: return "Input::Choose";
    }
    // Reached only for a value outside the enum's cases.
    return "";
}

const char *wayName(Way way)
{
    switch (way) {
    case Way::Click: return "Way::Click";
    case Way::AccessKey: return "Way::AccessKey";
    case Way::Shortcut: return "Way::Shortcut";
    case Way::Return: return "Way::Return";
    case Way::Tab: return "Way::Tab";
    case Way::Trigger: return "Way::Trigger";
    }
    return "";
}

} // namespace

QString walkAsCode(const Walk &walk)
{
    QStringList visits;
    for (const Visit &visit : walk) {
        QStringList moves;
        for (const Move &m : visit.moves)
            moves << QStringLiteral("            {%1, %2, %3, %4, %5, %6, %7, %8, %9u},")
                         .arg(literal(m.control))
                         .arg(m.row)
                         .arg(m.column)
                         .arg(QLatin1String(inputName(m.input)), literal(m.text))
                         .arg(m.erase)
                         .arg(QLatin1String(wayName(m.way)), literal(m.action))
                         .arg(m.answers);
        // Each visit becomes {"command", { moves }}, the form that Visit's aggregate
        // initialization takes.
        visits << QStringLiteral("        {\"%1\", {\n%2\n        }},").arg(visit.command, moves.join(u'\n'));
    }
    return QStringLiteral("TEST(WalkerReplay, FoundByTheWalker)\n{\n    expectNoFaults({\n%1\n    });\n}\n").arg(visits.join(u'\n'));
}

QString moveInWords(const Move &move)
{
    QString words;
    if (move.input == Input::Choose)
        words = QStringLiteral("line %1 of %2 chosen").arg(move.row).arg(move.control);
    else if (move.input != Input::None) {
        // A row below zero means a box, not a grid cell.
        const QString where = move.row < 0 ? move.control : QStringLiteral("%1 cell %2,%3").arg(move.control).arg(move.row).arg(move.column);
        const QString how = move.input == Input::Paste     ? QStringLiteral("pasted")
                            : move.input == Input::Correct ? QStringLiteral("typed after %1 Backspaces").arg(move.erase)
                                                           : QStringLiteral("typed");
        words = QStringLiteral("\"%1\" %2 into %3").arg(move.text, how, where);
    }
    // mid(5) drops "Way::". For example, the text "12" typed into a box named box, with Return and
    // no action, reads "\"12\" typed into box, then Return".
    const QString way = QString::fromLatin1(wayName(move.way)).mid(5);
    const QString action = move.action.isEmpty() ? QString() : u' ' + move.action;
    return (words.isEmpty() ? QString() : words + QStringLiteral(", then ")) + way + action;
}
