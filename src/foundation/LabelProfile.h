#pragma once

#include "foundation/Setupdata.h"
#include "platform/printer/PrintBackend.h"
#include "platform/printer/PrintFont.h"

#include <QString>

// The label printer and the label font kept in [Labels] of Valin6.ini, read
// once when the object is created. The label printer (Labels) prints with
// them; the printer settings dialog edits them.
class LabelProfile
{
public:
    // Reads [Labels] Printername, Driver, Port and Font, their defaults
    // coming from the current printer, and finds the saved label printer
    // among the installed ones (the current printer when it is gone).
    LabelProfile();

    // Keeps the font and saves it as [Labels] Font at once.
    void setLabelFont(const PrintFont &font);
    // Keeps the printer and saves its names in [Labels] at once; the printer
    // is not made current.
    void setLabelPrinter(const PrinterInfo &printer);
    PrintFont labelFont() const { return m_labelFont; }
    PrinterInfo labelPrinter() const { return m_labelPrinter; }
    // Saves the label printer's names and the label font in [Labels].
    void saveProfile();

protected:
    const Setupdata &settings() const { return m_setup; }

private:
    void saveLabelPrinterNames();

    PrinterInfo m_labelPrinter;
    PrintFont m_labelFont;
    QString m_printerName;
    QString m_driverName;
    QString m_portName;
    Setupdata m_setup;
};
