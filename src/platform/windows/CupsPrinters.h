#pragma once

#include "platform/printer/SystemPrinters.h"

// The CUPS queues as Qt's print support sees them.
class CupsPrinters : public SystemPrinters
{
public:
    QList<PrinterInfo> list() const override;
    QString defaultName() const override;
    std::shared_ptr<PrintBackend> create(const QString &deviceName) const override;
};
