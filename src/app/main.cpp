#include "platform/printer/Printers.h"
#include "platform/windows/CupsPrinters.h"
#include "platform/windows/QtUi.h"
#include "shell/windows/Ledra6.h"
#include "shell/windows/CorvalinApplication.h"

int main(int argc, char **argv)
{
    CorvalinApplication app(argc, argv);
    QApplication::setApplicationName("Corvalin Pro");
    Ui::install(std::make_unique<QtUi>());
    Printers::setSystemPrinters(std::make_shared<CupsPrinters>());

    Ledra6 window;
    if (!window.Load())
        return 0;
    window.show();
    return QApplication::exec();
}
