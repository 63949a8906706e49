#include "shell/MainWindow.h"

namespace velmora {

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Database Velmora version 1.0.0 by Kordavin Tools"));
}

} // namespace velmora
