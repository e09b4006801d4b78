#pragma once

#include "platform/printer/PrintBackend.h"
#include "platform/printer/PrintCanvas.h"

#include <QStringList>

#include <memory>

// The printer object of the whole process: the current printer, with the
// position, font and drawing state the program prints with. Printers chooses
// which printer of the list it is. A document begins with the first output
// and is sent by endDoc; positions are twips from the top-left corner of the
// printable area (PrintCanvas).
class Printer : public PrintCanvas
{
public:
    enum Orientation { Portrait = 1, Landscape = 2 };
    enum ColorMode { Monochrome = 1, Color = 2 };
    // Paper sources: the printer's own choice, or the tractor feed.
    enum PaperBin { PaperBinUpper = 1, PaperBinAuto = 7, PaperBinTractor = 8 };

    // The current printer; the default printer until another is chosen.
    static Printer &current();

    Printer(const Printer &) = delete;
    Printer &operator=(const Printer &) = delete;

    PrinterInfo info() const { return m_backend->info(); }
    QString deviceName() const { return info().deviceName; }
    QString driverName() const { return info().driverName; }
    QString port() const { return info().port; }
    // The font names the printer offers.
    QStringList fonts() const;

    Orientation orientation() const { return m_orientation; }
    // Takes effect from the next page begun.
    void setOrientation(Orientation orientation) { m_orientation = orientation; }
    ColorMode colorMode() const { return m_colorMode; }
    // A printer without colour stays monochrome.
    void setColorMode(ColorMode mode);
    int paperBin() const { return m_paperBin; }
    // False, and nothing changes, for a source the printer does not have:
    // the tractor feed exists only where the system reports one.
    bool setPaperBin(int bin);
    bool hasTractorFeed() const { return m_backend->hasTractorFeed(); }

    // The whole sheet in the current orientation, in twips.
    double width() const;
    double height() const;
    // The printable area in the current orientation, in twips.
    double scaleWidth() const;
    double scaleHeight() const;
    // The number of the page being printed, 1 for the first of a document.
    int page() const { return m_page; }
    // Whether output has begun the document being printed.
    bool documentBegun() const { return m_open; }
    // Grows by one each time a document is sent or dropped: what belongs to
    // one printout (a page printer's header and page number) starts afresh
    // when it changes.
    quint64 documentNumber() const { return m_documents; }

    // What the document being printed is called ("Family balances"), until
    // it is sent or dropped: the "PDF" printer names its file after it.
    void setDocumentTitle(const QString &title) { m_title = title; }
    QString documentTitle() const { return m_title; }

    // Ends the page: the next output goes on a new page at (0, 0). Ending a
    // document right after it adds no blank page.
    void newPage();
    // Sends the document; the next output begins a new one. The printer
    // returns to its set-up (as on a newly chosen printer), so the next
    // printout starts from a clean state.
    void endDoc();
    // Drops the document, and returns to the set-up as endDoc does.
    void killDoc();

    // Where a piece of work (a command, a button) found the printer.
    struct WorkStart
    {
        bool open = false;
        quint64 document = 0;
    };
    static WorkStart workStart();
    // After that work failed: a document it began is dropped, and the printer
    // is back at its set-up with a new document number even when nothing was
    // printed, so the next printout neither goes on the half-printed one nor
    // inherits its orientation, font, position or page printer's header. A
    // document open before the work began (a printout the work interrupted)
    // is left to it.
    static void dropFailedWork(const WorkStart &start);

protected:
    void paint(const PrintPrimitive &primitive) override;
    void drawn(const PrintPrimitive &primitive) override;

private:
    friend class Printers;

    Printer() = default;
    // The object without choosing a printer.
    static Printer &instance();
    bool isAttached() const { return m_backend != nullptr; }
    // Makes the backend current: an open document is sent first, and the
    // state starts afresh as on a newly chosen printer.
    void attach(std::shared_ptr<PrintBackend> backend);
    // Position, font, lines, orientation, colour, paper source and page as
    // on a newly chosen printer.
    void startAfresh();
    QPageLayout layout() const;
    PageSetup setup() const;
    void record(PrintPrimitive::Kind kind);
    // Begins the document or the page pending; false when the document could
    // not begin, so its output is dropped.
    bool readyForOutput();
    void closeDocument();
    // At the end of the program: an unsent document is dropped and the
    // backend released while Qt is still there.
    void release();

    std::shared_ptr<PrintBackend> m_backend;
    bool m_open = false;        // a document has begun
    bool m_failed = false;      // it could not begin: its output is dropped
    bool m_pagePending = false; // the next output begins a new page
    int m_page = 1;
    quint64 m_documents = 0;
    Orientation m_orientation = Portrait;
    ColorMode m_colorMode = Color;
    int m_paperBin = PaperBinAuto;
    QString m_title;
};
