#pragma once

#include <QMainWindow>

namespace velmora {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
};

} // namespace velmora
