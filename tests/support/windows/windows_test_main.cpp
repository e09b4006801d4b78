#include "support/TestMain.h"

#include "platform/windows/CorvalinApplication.h"

// Windows' tests run under the program's own application object (offscreen in
// CTest), so a failure in a handler meets the edge it meets in the program.
int main(int argc, char **argv)
{
    CorvalinApplication app(argc, argv);
    return runAllTests(argc, argv);
}
