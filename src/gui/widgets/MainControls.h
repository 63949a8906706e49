#pragma once

#include "gui/widgets/FieldControls.h"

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
    std::array<QComboBox*, fieldLists.size()> lists{};                   // in the order of fieldLists
    std::array<QCheckBox*, velmora::unlockChecks.size()> unlockChecks{}; // in the order of velmora::unlockChecks
    std::array<QWidget*, 6> switchedByLoad{};                            // the option frames and the option Save button
    QPushButton* relink = nullptr;
    QPushButton* openML = nullptr;
    QPushButton* openLegend = nullptr;
    QPushButton* acceptName = nullptr;
    QPushButton* saveOption = nullptr;
    QPushButton* saveML = nullptr;
    QPushButton* saveLegend = nullptr;
    std::array<QLineEdit*, txtCount> txt{};
};

// A control that is missing or of another kind than expected stays null and is noted (takeMissingControls()).
MainControls findMainControls(const QHash<QString, QWidget*>& controls);

} // namespace velmora
