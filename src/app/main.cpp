#include "shell/MainWindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    velmora::MainWindow window;
    window.show();
    return QApplication::exec();
}
