// refused: QTextStream::operator>>\(int&\)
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
