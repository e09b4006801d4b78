#include "platform/printer/PdfObjectWriter.h"

#include <QIODevice>

#include <zlib.h>

namespace {

// Fast compression: page contents are short, repetitive operator text, and
// the best level costs several times the time for a few percent of size.
constexpr int PdfDeflateLevel = 1;

} // namespace

PdfObjectWriter::PdfObjectWriter(QIODevice &device) : m_device(device), m_zip(std::make_unique<z_stream_s>())
{
    *m_zip = {};
    if (deflateInit(m_zip.get(), PdfDeflateLevel) != Z_OK)
        m_zip.reset();
    // The binary comment tells transfer programs the file is not text.
    write("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n", 15);
}

PdfObjectWriter::~PdfObjectWriter()
{
    if (m_zip)
        deflateEnd(m_zip.get());
}

QByteArray PdfObjectWriter::reference(int object)
{
    return QByteArray::number(object) + " 0 R";
}

int PdfObjectWriter::reserve()
{
    m_offsets.push_back(-1);
    return static_cast<int>(m_offsets.size());
}

void PdfObjectWriter::writeObject(int object, const QByteArray &dictionary)
{
    beginObject(object);
    write(dictionary);
    write("\nendobj\n", 8);
}

void PdfObjectWriter::writeStream(int object, const QByteArray &entries, const QByteArray &data, bool compress)
{
    const QByteArray &body = compress && m_zip ? deflated(data) : data;
    QByteArray dictionary = "<< /Length " + QByteArray::number(body.size());
    if (&body != &data)
        dictionary += " /Filter /FlateDecode";
    dictionary += ' ' + entries + " >>\nstream\n";
    beginObject(object);
    write(dictionary);
    write(body);
    write("\nendstream\nendobj\n", 18);
}

bool PdfObjectWriter::finish(int catalog, int info)
{
    const qint64 xref = m_offset;
    QByteArray table = "xref\n0 " + QByteArray::number(m_offsets.size() + 1) + "\n0000000000 65535 f \n";
    char entry[21];
    for (qint64 offset : m_offsets) {
        if (offset < 0)
            qsnprintf(entry, sizeof entry, "0000000000 65535 f \n");
        else
            qsnprintf(entry, sizeof entry, "%010lld 00000 n \n", static_cast<long long>(offset));
        table.append(entry, 20);
    }
    table += "trailer\n<< /Size " + QByteArray::number(m_offsets.size() + 1) + " /Root " + QByteArray::number(catalog)
             + " 0 R /Info " + QByteArray::number(info) + " 0 R >>\nstartxref\n" + QByteArray::number(xref)
             + "\n%%EOF\n";
    write(table);
    return m_ok;
}

void PdfObjectWriter::beginObject(int object)
{
    if (object < 1 || object > static_cast<int>(m_offsets.size())) {
        m_ok = false;
        return;
    }
    m_offsets[object - 1] = m_offset;
    write(QByteArray::number(object) + " 0 obj\n");
}

void PdfObjectWriter::write(const char *data, qsizetype size)
{
    if (!m_ok)
        return;
    if (m_device.write(data, size) != size)
        m_ok = false;
    m_offset += size;
}

const QByteArray &PdfObjectWriter::deflated(const QByteArray &data)
{
    z_stream &zip = *m_zip;
    deflateReset(&zip);
    m_deflated.resize(static_cast<qsizetype>(deflateBound(&zip, static_cast<uLong>(data.size()))));
    zip.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    zip.avail_in = static_cast<uInt>(data.size());
    zip.next_out = reinterpret_cast<Bytef *>(m_deflated.data());
    zip.avail_out = static_cast<uInt>(m_deflated.size());
    if (deflate(&zip, Z_FINISH) != Z_STREAM_END)
        return data;
    m_deflated.resize(static_cast<qsizetype>(zip.total_out));
    return m_deflated;
}
