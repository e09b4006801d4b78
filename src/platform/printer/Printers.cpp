#include "platform/printer/Printers.h"

#include "platform/printer/Printer.h"
#include "platform/printer/PrintoutsBackend.h"
#include "platform/printer/SystemPrintBackend.h"

#include <QPrinterInfo>

namespace {

struct AddedPrinter
{
    PrinterInfo info;
    Printers::Factory factory;
};

QList<AddedPrinter> &added()
{
    static QList<AddedPrinter> printers;
    return printers;
}

// A system queue named "PDF" (cups-pdf makes one) gives way to our own.
QList<QPrinterInfo> systemPrinters()
{
    QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    printers.removeIf([](const QPrinterInfo &p) { return p.printerName() == PrintoutsBackend::Name; });
    return printers;
}

} // namespace

QList<PrinterInfo> Printers::list()
{
    QList<PrinterInfo> printers;
    for (const QPrinterInfo &p : systemPrinters())
        printers.append(SystemPrintBackend::infoOf(p));
    printers.append(PrintoutsBackend().info());
    for (const AddedPrinter &p : added())
        printers.append(p.info);
    return printers;
}

QStringList Printers::names()
{
    QStringList names;
    for (const PrinterInfo &p : list())
        names << p.deviceName;
    return names;
}

QString Printers::defaultName()
{
    const QString systemDefault = QPrinterInfo::defaultPrinterName();
    if (systemDefault == PrintoutsBackend::Name)
        return systemDefault;
    const QList<QPrinterInfo> printers = systemPrinters();
    for (const QPrinterInfo &p : printers) {
        if (p.printerName() == systemDefault)
            return systemDefault;
    }
    return printers.isEmpty() ? PrintoutsBackend::Name : printers.first().printerName();
}

bool Printers::select(const QString &deviceName)
{
    Printer &printer = Printer::instance();
    if (printer.isAttached() && printer.deviceName() == deviceName)
        return true;
    std::shared_ptr<PrintBackend> backend = create(deviceName);
    if (backend) {
        printer.attach(std::move(backend));
        return true;
    }
    const QString fallback = defaultName();
    if (!printer.isAttached() || printer.deviceName() != fallback)
        printer.attach(create(fallback));
    return false;
}

void Printers::add(const PrinterInfo &info, Factory factory)
{
    added().append({info, std::move(factory)});
}

void Printers::remove(const QString &deviceName)
{
    added().removeIf([&](const AddedPrinter &p) { return p.info.deviceName == deviceName; });
    Printer &printer = Printer::instance();
    if (printer.isAttached() && printer.deviceName() == deviceName)
        printer.attach(create(defaultName()));
}

std::shared_ptr<PrintBackend> Printers::create(const QString &deviceName)
{
    for (const AddedPrinter &p : added()) {
        if (p.info.deviceName == deviceName)
            return p.factory();
    }
    if (deviceName == PrintoutsBackend::Name)
        return std::make_shared<PrintoutsBackend>();
    for (const QPrinterInfo &p : systemPrinters()) {
        if (p.printerName() == deviceName)
            return std::make_shared<SystemPrintBackend>(p);
    }
    return nullptr;
}
