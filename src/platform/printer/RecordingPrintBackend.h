#pragma once

#include "platform/printer/PrintBackend.h"

#include <QList>
#include <QPainter>
#include <QPicture>
#include <QStringList>

#include <deque>

// The printer of the tests: it keeps every primitive and page call the
// current printer makes, and paints each page into a picture through the
// same code as the real printers, with the same font metrics.
class RecordingPrintBackend : public PrintBackend
{
public:
    struct Options
    {
        QString name = QStringLiteral("Recording");
        bool color = true;
        bool tractorFeed = false;
        QPageLayout portraitLayout = letterLayout();
    };

    explicit RecordingPrintBackend(const Options &options);
    RecordingPrintBackend() : RecordingPrintBackend(Options()) {}
    ~RecordingPrintBackend() override;

    PrinterInfo info() const override;
    QPageLayout pageLayout(QPageLayout::Orientation orientation) const override;
    bool supportsColor() const override { return m_options.color; }
    bool hasTractorFeed() const override { return m_options.tractorFeed; }

    bool beginDocument(const PageSetup &setup) override;
    void newPage(const PageSetup &setup) override;
    void paint(const PrintPrimitive &primitive, bool monochrome) override;
    void endDocument() override;
    void abortDocument() override;
    void record(const PrintPrimitive &primitive) override { m_primitives.append(primitive); }

    // Everything recorded, in order.
    const QList<PrintPrimitive> &primitives() const { return m_primitives; }
    QList<PrintPrimitive> primitives(PrintPrimitive::Kind kind) const;
    // The texts printed, in order.
    QStringList texts() const;
    // Every page begun, with what it was begun with, and its picture.
    const QList<PageSetup> &pages() const { return m_pages; }
    const QPicture &picture(int index) const { return m_pictures.at(index); }

private:
    void beginPage(const PageSetup &setup);

    Options m_options;
    QList<PrintPrimitive> m_primitives;
    QList<PageSetup> m_pages;
    std::deque<QPicture> m_pictures;
    QPainter m_painter;
};
