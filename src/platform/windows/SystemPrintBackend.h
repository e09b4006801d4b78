#pragma once

#include "platform/printer/PrintBackend.h"

#include <QPainter>
#include <QPrinterInfo>

#include <memory>
#include <optional>

class QPrinter;

// A printer of the system (a CUPS queue). Its printable area is the one the
// printer reports; its paper is its default paper, US Letter when it names
// none.
class SystemPrintBackend : public PrintBackend
{
public:
    static inline const QString DriverName = QStringLiteral("CUPS");

    explicit SystemPrintBackend(const QPrinterInfo &printer);
    ~SystemPrintBackend() override;

    // The list entry of a system printer: its queue name, "CUPS", and its
    // location as the port ("CUPS" when it has none).
    static PrinterInfo infoOf(const QPrinterInfo &printer);

    PrinterInfo info() const override { return infoOf(m_info); }
    QPageLayout pageLayout(QPageLayout::Orientation orientation) const override;
    bool supportsColor() const override;
    bool hasTractorFeed() const override;

    bool beginDocument(const PageSetup &setup) override;
    void newPage(const PageSetup &setup) override;
    void paint(const PrintPrimitive &primitive, bool monochrome) override;
    void endDocument() override;
    void abortDocument() override;

private:
    QString tractorSource() const;

    QPrinterInfo m_info;
    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    mutable std::optional<QString> m_tractorSource;
};
