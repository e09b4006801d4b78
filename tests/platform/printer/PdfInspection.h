#pragma once

#include <QByteArray>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

// Reads back what the tests need of a PDF the printer wrote: its pages, their
// media boxes and the decoded page contents.
class PdfInspection
{
public:
    explicit PdfInspection(const QString &path);

    bool isPdf() const { return m_data.startsWith("%PDF-"); }
    int pageCount() const;
    // Width and height of each page in points.
    QList<QSizeF> mediaBoxes() const;
    // The PostScript names of the fonts embedded, without subset tags.
    QStringList fontNames() const;
    // Every compressed stream, decompressed, joined.
    QByteArray decodedStreams() const;

private:
    QByteArray m_data;
};
