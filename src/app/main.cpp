#include "platform/QtPlatform.h"
#include "shell/MainWindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(velmora::applicationTitle());
    velmora::QtPlatform platform;
    velmora::MainWindow window(platform);
    window.show();
    return QApplication::exec();
}
