/*
 * Installs the CUPS printer list, checks that its queues come first with PDF moved last and that
 * an unknown queue yields nothing, then restores the default list and selection however the test
 * ends.
 */
#include "platform/printer/Printer.h"
#include "platform/printer/Printers.h"
#include "platform/windows/CupsPrinters.h"

#include <QPrinterInfo>
#include <QScopeGuard>

#include <gtest/gtest.h>

TEST(CupsPrinters, TheSystemsQueuesComeFirstInTheList)
{
    Printers::setSystemPrinters(std::make_shared<CupsPrinters>());
    const auto noQueues = qScopeGuard([] {
        Printers::setSystemPrinters(nullptr);
        Printers::select(Printers::defaultName());
    });
    QStringList expected = QPrinterInfo::availablePrinterNames();
    expected.removeAll("PDF");
    expected << "PDF";
    EXPECT_EQ(Printers::names(), expected);
    EXPECT_FALSE(CupsPrinters().create("No Such Queue"));
}
