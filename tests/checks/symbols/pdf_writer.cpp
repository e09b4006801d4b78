// refused: QPdfWriter::QPdfWriter\(
// A PDF written by QPdfWriter to a file it names itself.
#include <QPainter>
#include <QPdfWriter>

void snippetWritesPdf(const QString &path)
{
    QPdfWriter writer(path);
    QPainter painter(&writer);
    painter.drawText(10, 10, QStringLiteral("Roster"));
}
