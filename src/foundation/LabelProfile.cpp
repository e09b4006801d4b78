#include "foundation/LabelProfile.h"

#include "foundation/FontValue.h"
#include "foundation/SavedPrinter.h"
#include "platform/printer/Printer.h"

LabelProfile::LabelProfile()
{
    const PrinterInfo current = SavedPrinter::current();
    m_printerName = m_setup.labelPrinterName(current.deviceName);
    m_driverName = m_setup.labelDriver(current.driverName);
    m_portName = m_setup.labelPort(current.port);
    const QString printerFont = Printer::current().fontName();
    m_labelFont = FontValue::parseLabel(m_setup.labelFont(printerFont), printerFont);
    m_labelPrinter = SavedPrinter::find(m_printerName, m_driverName).value_or(current);
}

void LabelProfile::setLabelFont(const PrintFont &font)
{
    m_labelFont = font;
    m_setup.setLabelFont(FontValue::write(font));
}

void LabelProfile::setLabelPrinter(const PrinterInfo &printer)
{
    m_labelPrinter = printer;
    m_printerName = printer.deviceName;
    m_driverName = printer.driverName;
    m_portName = printer.port;
    saveLabelPrinterNames();
}

void LabelProfile::saveProfile()
{
    saveLabelPrinterNames();
    m_setup.setLabelFont(FontValue::write(m_labelFont));
}

void LabelProfile::saveLabelPrinterNames()
{
    m_setup.setLabelPrinterName(m_labelPrinter.deviceName);
    m_setup.setLabelDriver(m_labelPrinter.driverName);
    m_setup.setLabelPort(m_labelPrinter.port);
}
