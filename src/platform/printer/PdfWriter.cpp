#include "platform/printer/PdfWriter.h"

#include "platform/printer/PdfNumber.h"

#include <QDateTime>
#include <QRectF>

namespace {


// Any text as a PDF string: UTF-16 with its byte-order mark, in hex, so no
// character of a file name can end the string early.
QByteArray pdfTextString(const QString &text)
{
    QByteArray hex = "<FEFF";
    for (QChar c : text)
        PdfNumber::appendHex4(hex, c.unicode());
    return hex + '>';
}

} // namespace

PdfWriter::PdfWriter(QIODevice &device, const QString &title, const QString &creator)
    : m_out(device), m_fonts(m_out), m_content(m_fonts), m_catalog(m_out.reserve()), m_pages(m_out.reserve()),
      m_resources(m_out.reserve()), m_title(title), m_creator(creator)
{
}

void PdfWriter::newPage(const QPageLayout &layout)
{
    endPage();
    m_layout = layout;
    m_content.begin(layout);
    m_pageOpen = true;
}

void PdfWriter::draw(const PrintPrimitive &primitive, bool monochrome)
{
    if (m_pageOpen)
        m_content.draw(primitive, monochrome);
}

bool PdfWriter::finish()
{
    // A document has at least one page, if a blank one.
    if (!m_pageOpen && m_pageObjects.isEmpty())
        newPage(m_layout);
    endPage();
    m_fonts.write();
    m_out.writeObject(m_resources, "<< /Font << " + m_fonts.resources() + ">> /ProcSet [/PDF /Text] >>");
    QByteArray kids;
    for (int page : m_pageObjects)
        kids += PdfObjectWriter::reference(page) + ' ';
    m_out.writeObject(m_pages, "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(m_pageObjects.size())
                                   + " >>");
    m_out.writeObject(m_catalog, "<< /Type /Catalog /Pages " + PdfObjectWriter::reference(m_pages) + " >>");
    const int info = m_out.reserve();
    m_out.writeObject(info, infoDictionary());
    return m_out.finish(m_catalog, info);
}

void PdfWriter::endPage()
{
    if (!m_pageOpen)
        return;
    m_pageOpen = false;
    const int page = m_out.reserve();
    const int contents = m_out.reserve();
    m_out.writeStream(contents, QByteArray(), m_content.operators());
    const QRectF sheet = m_layout.fullRect(QPageLayout::Point);
    m_out.writeObject(page, "<< /Type /Page /Parent " + PdfObjectWriter::reference(m_pages) + " /MediaBox [0 0 "
                                + PdfNumber::text(sheet.width()) + ' ' + PdfNumber::text(sheet.height())
                                + "] /Resources " + PdfObjectWriter::reference(m_resources) + " /Contents "
                                + PdfObjectWriter::reference(contents) + " >>");
    m_pageObjects << page;
}

QByteArray PdfWriter::infoDictionary() const
{
    const QDateTime now = QDateTime::currentDateTime();
    const int offset = now.offsetFromUtc() / 60;
    const QByteArray zone = offset == 0 ? QByteArray("Z")
                                        : (offset > 0 ? "+" : "-")
                                              + QByteArray::number(std::abs(offset) / 60).rightJustified(2, '0') + '\''
                                              + QByteArray::number(std::abs(offset) % 60).rightJustified(2, '0') + '\'';
    return "<< /Title " + pdfTextString(m_title) + " /Creator " + pdfTextString(m_creator) + " /Producer "
           + pdfTextString(m_creator) + " /CreationDate (D:" + now.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1()
           + zone + ") >>";
}
