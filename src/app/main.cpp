/*
 * Starts the program: sets up the Qt application, its user interface and its printers, clears
 * leftovers, then loads the main window and runs the event loop.
 */
#include "meets/ProgramFiles.h"
#include "meets/StandardsBuilder.h"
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
    // What a killed time-standards build left beside the files it replaces.
    StandardsBuilder::clearLeftovers(ProgramFiles::folder());

    Ledra6 window;
    // A failed Load exits with 0 and the window is never shown.
    if (!window.Load())
        return 0;
    window.show();
    return QApplication::exec();
}
