#pragma once

#include "platform/printer/PrintBackend.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>

// The printer list: the system's printers in the system's order, then "PDF"
// (a PDF file per document in the Printouts folder), then printers added by
// the program's tests. Choosing one makes it the current printer (Printer).
class SystemPrinters;

class Printers
{
public:
    using Factory = std::function<std::shared_ptr<PrintBackend>()>;

    // Where the system's printers come from (the program registers the CUPS
    // queues); none by default.
    static void setSystemPrinters(std::shared_ptr<SystemPrinters> source);

    static QList<PrinterInfo> list();
    static QStringList names();
    // The system's default printer; the first system printer when the system
    // names none; "PDF" when there is no system printer.
    static QString defaultName();

    // Makes the printer of that device name current. A name not in the list
    // (a printer since removed) makes the default printer current and gives
    // false. Choosing the current printer again changes nothing.
    static bool select(const QString &deviceName);

    // Adds a printer to the end of the list (the recording printer of tests).
    static void add(const PrinterInfo &info, Factory factory);
    // Removes an added printer; when it was current, the default becomes current.
    static void remove(const QString &deviceName);

private:
    static std::shared_ptr<PrintBackend> create(const QString &deviceName);
};
