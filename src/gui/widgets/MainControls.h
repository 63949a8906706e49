#pragma once

#include "core/fields/TxtBindings.h"

#include <QHash>
#include <QString>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace velmora {

// The main window's controls that the tabs and the window use, found by name once, when the window is
// built; no handler looks a control up by name.
struct MainControls {
    QTabWidget* tabs = nullptr;
    QWidget* mlPage = nullptr;
    QWidget* legendPage = nullptr;
    QLabel* picture = nullptr;
    QLineEdit* saveFolder = nullptr; // Lokalizacja_Save
    QLineEdit* optionPath = nullptr; // Spd_Zapis_txt
    QLineEdit* mlPath = nullptr;     // Lokalizacja_ML
    QLineEdit* legendPath = nullptr; // Lokalizacja_BL
    QComboBox* speedList = nullptr;
    QComboBox* levelList = nullptr;
    QComboBox* timeList = nullptr;
    std::array<QComboBox*, 8> mlLists{};      // in the order of ML::settings
    std::array<QCheckBox*, 8> unlockChecks{}; // in the order of Extra::unlockChecks
    std::array<QWidget*, 6> switchedByLoad{}; // the option frames and the option Save button
    QPushButton* relink = nullptr;
    QPushButton* openML = nullptr;
    QPushButton* openLegend = nullptr;
    QPushButton* acceptName = nullptr;
    QPushButton* saveOption = nullptr;
    QPushButton* saveML = nullptr;
    QPushButton* saveLegend = nullptr;
    std::array<QLineEdit*, txtCount> txt{};
};

// Throws std::runtime_error naming the first control that is missing or of another kind than expected.
MainControls findMainControls(const QHash<QString, QWidget*>& controls);

} // namespace velmora
