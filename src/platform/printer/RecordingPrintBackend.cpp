#include "platform/printer/RecordingPrintBackend.h"

#include "platform/printer/PrimitivePainter.h"

RecordingPrintBackend::RecordingPrintBackend(const Options &options) : m_options(options)
{
}

RecordingPrintBackend::~RecordingPrintBackend()
{
    if (m_painter.isActive())
        m_painter.end();
}

PrinterInfo RecordingPrintBackend::info() const
{
    return {m_options.name, QStringLiteral("Recording"), QStringLiteral("TEST:")};
}

QPageLayout RecordingPrintBackend::pageLayout(QPageLayout::Orientation orientation) const
{
    return oriented(m_options.portraitLayout, orientation);
}

bool RecordingPrintBackend::beginDocument(const PageSetup &setup)
{
    beginPage(setup);
    return true;
}

void RecordingPrintBackend::paint(const PrintPrimitive &primitive, bool monochrome)
{
    PrimitivePainter::paintOwn(m_painter, primitive, monochrome);
}

void RecordingPrintBackend::newPage(const PageSetup &setup)
{
    m_painter.end();
    beginPage(setup);
}

void RecordingPrintBackend::endDocument()
{
    m_painter.end();
}

void RecordingPrintBackend::abortDocument()
{
    m_painter.end();
}

QList<PrintPrimitive> RecordingPrintBackend::primitives(PrintPrimitive::Kind kind) const
{
    QList<PrintPrimitive> found;
    for (const PrintPrimitive &p : m_primitives) {
        if (p.kind == kind)
            found.append(p);
    }
    return found;
}

QStringList RecordingPrintBackend::texts() const
{
    QStringList found;
    for (const PrintPrimitive &p : primitives(PrintPrimitive::Text))
        found << p.text;
    return found;
}

void RecordingPrintBackend::beginPage(const PageSetup &setup)
{
    m_pages.append(setup);
    m_pictures.emplace_back();
    m_painter.begin(&m_pictures.back());
}
