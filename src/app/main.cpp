#include "platform/QtUi.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Corvalin Pro");
    Ui::install(std::make_unique<QtUi>());

    QMainWindow window;
    window.setWindowTitle("KVR Corvalin Pro 6.7");
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
