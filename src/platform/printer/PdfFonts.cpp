#include "platform/printer/PdfFonts.h"

#include "platform/printer/PdfFont.h"
#include "platform/printer/PdfObjectWriter.h"
#include "platform/printer/PrintFonts.h"

#include <QRawFont>

namespace {

// Sizes of one font file share its PDF font. Qt names a family in the case
// it was asked for, so one file can come under two spellings.
QString fontFileKey(const QRawFont &font)
{
    return font.familyName().toCaseFolded() + u'|' + font.styleName() + u'|' + QString::number(font.weight()) + u'|'
           + QString::number(int(font.style()));
}

} // namespace

PdfFonts::PdfFonts(PdfObjectWriter &out) : m_out(out)
{
}

PdfFonts::~PdfFonts() = default;

const PdfFonts::Face &PdfFonts::face(const PrintFont &font)
{
    auto it = m_faces.constFind(font);
    if (it != m_faces.constEnd())
        return *it;
    const QFont qfont = PrintFonts::toQFont(font);
    Face face;
    face.font = &fontOf(QRawFont::fromFont(qfont));
    face.size = qfont.pixelSize();
    face.ascent = PrintFonts::ascent(font);
    face.lineHeight = PrintFonts::textHeight(font, QString());
    return *m_faces.insert(font, face);
}

PdfFont &PdfFonts::fontOf(const QRawFont &font)
{
    const QString key = fontFileKey(font);
    auto it = m_byFile.constFind(key);
    if (it != m_byFile.constEnd())
        return **it;
    m_fonts.push_back(std::make_unique<PdfFont>(font, static_cast<int>(m_fonts.size()) + 1, m_out.reserve()));
    return *m_byFile.insert(key, m_fonts.back().get()).value();
}

QByteArray PdfFonts::resources() const
{
    QByteArray entries;
    for (const auto &font : m_fonts) {
        if (font->embeddable())
            entries += '/' + font->resourceName() + ' ' + QByteArray::number(font->object()) + " 0 R ";
    }
    return entries;
}

void PdfFonts::write() const
{
    for (const auto &font : m_fonts) {
        if (font->embeddable())
            font->write(m_out);
    }
}
