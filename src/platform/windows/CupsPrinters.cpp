#include "platform/windows/CupsPrinters.h"

#include "platform/windows/SystemPrintBackend.h"

#include <QPrinterInfo>

QList<PrinterInfo> CupsPrinters::list() const
{
    QList<PrinterInfo> printers;
    for (const QPrinterInfo &p : QPrinterInfo::availablePrinters())
        printers.append(SystemPrintBackend::infoOf(p));
    return printers;
}

QString CupsPrinters::defaultName() const
{
    return QPrinterInfo::defaultPrinterName();
}

std::shared_ptr<PrintBackend> CupsPrinters::create(const QString &deviceName) const
{
    for (const QPrinterInfo &p : QPrinterInfo::availablePrinters()) {
        if (p.printerName() == deviceName)
            return std::make_shared<SystemPrintBackend>(p);
    }
    return nullptr;
}
