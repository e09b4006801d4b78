#include "foundation/SavedPrinter.h"

#include "platform/printer/Printer.h"
#include "platform/printer/Printers.h"

std::optional<PrinterInfo> SavedPrinter::find(const QString &deviceName, const QString &driverName)
{
    std::optional<PrinterInfo> found;
    for (const PrinterInfo &printer : Printers::list()) {
        if (printer.deviceName == deviceName && printer.driverName == driverName)
            found = printer;
    }
    return found;
}

std::optional<PrinterInfo> SavedPrinter::byDeviceName(const QString &deviceName)
{
    for (const PrinterInfo &printer : Printers::list()) {
        if (printer.deviceName == deviceName)
            return printer;
    }
    return std::nullopt;
}

PrinterInfo SavedPrinter::current()
{
    return Printer::current().info();
}

void SavedPrinter::makeCurrent(const PrinterInfo &printer)
{
    Printers::select(printer.deviceName);
}
