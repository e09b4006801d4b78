#include "support/TestMain.h"

#include <QApplication>

// Windows' tests run under a QApplication (offscreen in CTest).
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    return runAllTests(argc, argv);
}
