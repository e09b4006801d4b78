#pragma once

#include <QByteArray>

#include <memory>
#include <vector>

class QIODevice;
struct z_stream_s;

// The file level of a PDF: numbered objects written one after another, their
// offsets remembered for the cross-reference table that ends the file. Objects
// may be numbered before they are written, so a page can point at fonts that
// are written at the end.
class PdfObjectWriter
{
public:
    explicit PdfObjectWriter(QIODevice &device);
    ~PdfObjectWriter();

    PdfObjectWriter(const PdfObjectWriter &) = delete;
    PdfObjectWriter &operator=(const PdfObjectWriter &) = delete;

    // "n 0 R": how other objects point at object n.
    static QByteArray reference(int object);

    // A number for an object written later.
    int reserve();

    // "n 0 obj <dictionary> endobj".
    void writeObject(int object, const QByteArray &dictionary);
    // A stream object; its dictionary gets the length (and the filter when
    // compressed) added to the entries given.
    void writeStream(int object, const QByteArray &entries, const QByteArray &data, bool compress = true);

    // The cross-reference table and trailer. False when any byte of the file
    // could not be written.
    bool finish(int catalog, int info);
    bool ok() const { return m_ok; }

private:
    void beginObject(int object);
    void write(const char *data, qsizetype size);
    void write(const QByteArray &data) { write(data.constData(), data.size()); }
    const QByteArray &deflated(const QByteArray &data);

    QIODevice &m_device;
    qint64 m_offset = 0;
    bool m_ok = true;
    std::vector<qint64> m_offsets; // by object number - 1; -1 until written
    std::unique_ptr<z_stream_s> m_zip;
    QByteArray m_deflated;
};
