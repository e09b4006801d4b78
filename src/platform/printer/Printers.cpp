/*
 * Builds the printer list from three sources in order: the system source's queues, the built-in
 * "PDF" printer, and printers added with a factory. Choosing a printer creates its backend and
 * attaches it to the one Printer. create searches added printers first, then the "PDF" name, then
 * the system list, so an added printer shadows any other printer of the same name. When a name
 * cannot be created, select falls back to defaultName.
 */
#include "platform/printer/Printers.h"

#include "platform/printer/Printer.h"
#include "platform/printer/PrintoutsBackend.h"
#include "platform/printer/SystemPrinters.h"

#include <utility>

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

std::shared_ptr<SystemPrinters> &systemSource()
{
    static std::shared_ptr<SystemPrinters> source;
    return source;
}

// A system queue named "PDF" (cups-pdf makes one) gives way to our own.
QList<PrinterInfo> systemPrinters()
{
    if (!systemSource())
        return {};
    QList<PrinterInfo> printers = systemSource()->list();
    // A system queue named "PDF" is removed, so that name always means the built-in backend.
    printers.removeIf([](const PrinterInfo &p) { return p.deviceName == PrintoutsBackend::Name; });
    return printers;
}

} // namespace

void Printers::setSystemPrinters(std::shared_ptr<SystemPrinters> source)
{
    systemSource() = std::move(source);
}

QList<PrinterInfo> Printers::list()
{
    QList<PrinterInfo> printers = systemPrinters();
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
    const QString systemDefault = systemSource() ? systemSource()->defaultName() : QString();
    // A system default naming "PDF" is returned as it is, because that queue was removed from the
    // system list above.
    if (systemDefault == PrintoutsBackend::Name)
        return systemDefault;
    const QList<PrinterInfo> printers = systemPrinters();
    for (const PrinterInfo &p : printers) {
        if (p.deviceName == systemDefault)
            return systemDefault;
    }
    // When the system default is not among the queues, the first system queue is used, and "PDF"
    // only when there are no system queues.
    return printers.isEmpty() ? PrintoutsBackend::Name : printers.first().deviceName;
}

bool Printers::select(const QString &deviceName)
{
    Printer &printer = Printer::instance();
    // Re-selecting the current printer keeps its open document and set-up, because attach is not
    // called.
    if (printer.isAttached() && printer.deviceName() == deviceName)
        return true;
    std::shared_ptr<PrintBackend> backend = create(deviceName);
    if (backend) {
        printer.attach(std::move(backend));
        return true;
    }
    const QString fallback = defaultName();
    // The fallback printer is attached only when it is not already current, so its open document
    // survives.
    if (!printer.isAttached() || printer.deviceName() != fallback)
        printer.attach(create(fallback));
    return false;
}

void Printers::add(const PrinterInfo &info, Factory factory)
{
    // A duplicate name is still appended, but create returns the first added printer of that name.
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
    for (const PrinterInfo &p : systemPrinters()) {
        if (p.deviceName == deviceName)
            return systemSource()->create(deviceName);
    }
    return nullptr;
}
