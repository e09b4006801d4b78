#pragma once

#include "platform/printer/PrintBackend.h"

#include <optional>

// How a printer saved in Valin6.ini ([Printer] or [Labels]: Printername,
// Driver, Port) is found again in the printer list: by its device name and
// its driver name, both exactly as stored; the port is not compared.
class SavedPrinter
{
public:
    // The last printer of the list with both names; none when the printer is
    // no longer installed.
    static std::optional<PrinterInfo> find(const QString &deviceName, const QString &driverName);
    // The first printer of the list with that device name.
    static std::optional<PrinterInfo> byDeviceName(const QString &deviceName);
    // The current printer's names.
    static PrinterInfo current();
    // Makes the printer current unless it already is (a document in progress
    // on it goes on). A printer since removed gives the default printer.
    static void makeCurrent(const PrinterInfo &printer);
};
