#pragma once

#include "platform/printer/PrintBackend.h"

#include <QList>
#include <QString>

#include <memory>

// The system's printer queues. Reaching them takes QtPrintSupport, which the
// model libraries do not link, so the program registers the source with
// Printers::setSystemPrinters; without one the list has no system printers.
class SystemPrinters
{
public:
    virtual ~SystemPrinters() = default;

    virtual QList<PrinterInfo> list() const = 0;
    // The queue the system names as its default; empty when none.
    virtual QString defaultName() const = 0;
    // Null when no queue has that name.
    virtual std::shared_ptr<PrintBackend> create(const QString &deviceName) const = 0;
};
