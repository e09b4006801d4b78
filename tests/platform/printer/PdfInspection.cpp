#include "PdfInspection.h"

#include <QFile>
#include <QRegularExpression>

PdfInspection::PdfInspection(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        m_data = file.readAll();
}

int PdfInspection::pageCount() const
{
    static const QRegularExpression page(QStringLiteral(R"(/Type\s*/Page(?![a-zA-Z]))"));
    int count = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(m_data)); it.hasNext(); it.next())
        ++count;
    return count;
}

QList<QSizeF> PdfInspection::mediaBoxes() const
{
    static const QRegularExpression box(QStringLiteral(R"(/MediaBox\s*\[\s*0 0 ([\d.]+) ([\d.]+)\s*\])"));
    QList<QSizeF> boxes;
    auto it = box.globalMatch(QString::fromLatin1(m_data));
    while (it.hasNext()) {
        const auto match = it.next();
        boxes << QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
    }
    return boxes;
}

QStringList PdfInspection::fontNames() const
{
    static const QRegularExpression font(QStringLiteral(R"(/Subtype /Type0 /BaseFont /(?:[A-Z]{6}\+)?([^\s/]+))"));
    QStringList names;
    for (auto it = font.globalMatch(QString::fromLatin1(m_data)); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

QByteArray PdfInspection::decodedStreams() const
{
    QByteArray decoded;
    qsizetype from = 0;
    while ((from = m_data.indexOf("stream\n", from)) >= 0) {
        const qsizetype start = from + 7;
        const qsizetype end = m_data.indexOf("endstream", start);
        if (end < 0)
            break;
        if (!m_data.mid(from - 3, 3).startsWith("end")) {
            // qUncompress wants the size first; it grows a guess that is too small.
            QByteArray sized("\x00\x01\x00\x00", 4);
            sized += m_data.mid(start, end - start);
            decoded += qUncompress(sized) + '\n';
        }
        from = end + 9;
    }
    return decoded;
}
