#pragma once

#include "platform/printer/PrintPrimitive.h"

#include <QPageLayout>
#include <QString>

// How the printer list names a printer: the device name the user sees, the
// driver name ("CUPS" for system printers) and the port.
struct PrinterInfo
{
    QString deviceName;
    QString driverName;
    QString port;
};

// What a document's next page is printed with.
struct PageSetup
{
    QPageLayout layout;
    bool color = true;
    bool tractorFeed = false;
    // What the printout is called ("Family balances"): names its PDF file.
    QString title = {};
};

// One printer of the printer list: where documents go. The current printer
// (Printer) drives it one document at a time and hands it every primitive to
// paint; coordinates are twips from the corner of the printable area.
class PrintBackend
{
public:
    // The printable area of the PDF and recording printers starts a quarter
    // inch in from every edge, like a laser printer's.
    static constexpr double MarginPoints = 18;

    virtual ~PrintBackend() = default;

    virtual PrinterInfo info() const = 0;
    // Paper and printable area in the orientation.
    virtual QPageLayout pageLayout(QPageLayout::Orientation orientation) const = 0;
    virtual bool supportsColor() const = 0;
    // True only when the printer has a tractor-feed paper source.
    virtual bool hasTractorFeed() const { return false; }

    // Starts a document on its first page; false when it cannot start (the
    // backend has told the user why).
    virtual bool beginDocument(const PageSetup &setup) = 0;
    virtual void newPage(const PageSetup &setup) = 0;
    // Paints a primitive on the current page; in monochrome colours print as
    // greys.
    virtual void paint(const PrintPrimitive &primitive, bool monochrome) = 0;
    // Sends the document.
    virtual void endDocument() = 0;
    // Drops the document.
    virtual void abortDocument() = 0;
    // Every primitive and page call of the current printer.
    virtual void record(const PrintPrimitive &) {}

    // US Letter with the quarter-inch margins.
    static QPageLayout letterLayout(QPageLayout::Orientation orientation = QPageLayout::Portrait);
    // The layout turned to the orientation; the margins stay as they are.
    static QPageLayout oriented(QPageLayout layout, QPageLayout::Orientation orientation);
};
