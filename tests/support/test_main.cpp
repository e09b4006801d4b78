#include "support/TestMain.h"

#include <QGuiApplication>

// The model's tests run without QtWidgets; fonts and printing need a
// QGuiApplication (offscreen in CTest).
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    return runAllTests(argc, argv);
}
