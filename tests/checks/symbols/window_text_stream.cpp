// refused as: a number read from text by a window of its own
// checked as: corvalin_shell
#include <QString>
#include <QTextStream>

int snippetReadsTheCount(QString typed)
{
    QTextStream in(&typed);
    int count = 0;
    in >> count;
    return count;
}
