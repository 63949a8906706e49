#include "gui/masterleague/MLTab.h"

#include "core/masterleague/MLCodes.h"
#include "gui/widgets/CodeLists.h"
#include "gui/widgets/TxtBoxes.h"
#include "save/Platform.h"

#include <QComboBox>
#include <QCoreApplication>

namespace velmora {

void ML::FillMLLists(const MainControls& ui) {
    for (std::size_t i = 0; i < settings.size(); ++i)
        appendEntries(ui.mlLists[i], settings[i].texts);
}

void ML::ShowMLCodes(const MainControls& ui, const TxtBoxes& boxes) {
    for (std::size_t i = 0; i < settings.size(); ++i)
        showCode(boxes, ui.mlLists[i], settings[i]);
}

void ML::SettingToCode(const MainControls& ui, TxtBoxes& boxes, int setting) {
    const auto at = static_cast<std::size_t>(setting);
    writeCode(boxes, ui.mlLists[at], settings[at]);
}

MLTab::MLTab(const TabServices& services)
    : RecordTab(
          services, RecordKind::ML,
          {.tabName = QCoreApplication::translate("velmora::MainWindow", "Master League"),
           .boxes = mlTxts,
           .locationBox = &MainControls::mlPath,
           .saveButton = &MainControls::saveML,
           .openButton = &MainControls::openML,
           .openTitle = QCoreApplication::translate("velmora::RecordTab", "Open ML"),
           //: A file filter: descriptions and patterns take turns, apart by |. Keep the patterns and the |.
           .openFilter =
               QCoreApplication::translate("velmora::RecordTab", "ML0x.bin (*.bin)|*.bin| All Files (*.*)|*.*"),
           .missingMessage = QCoreApplication::translate(
               "velmora::RecordTab", "Not File ML.bin\n\nThe chosen Master League save does not exist."),
           .noFile = {QCoreApplication::translate("velmora::RecordTab", "No Master League save is open."),
                      QCoreApplication::translate("velmora::RecordTab", "Master League saves in the save folder:"),
                      QCoreApplication::translate(
                          "velmora::RecordTab",
                          "The save folder holds no Master League save. Choose one with Open ML below.")},
           .savePrefix = QStringLiteral("ML")}) {
    const auto& ui = m_services.ui;
    auto& boxes = m_services.boxes;
    ML::FillMLLists(ui);
    for (int setting = 0; setting < static_cast<int>(ML::settings.size()); ++setting)
        boxes.onListChange(ui.mlLists[static_cast<std::size_t>(setting)],
                           [&ui, &boxes, setting] { ML::SettingToCode(ui, boxes, setting); });
}

void MLTab::showControls() {
    ML::ShowMLCodes(m_services.ui, m_services.boxes);
}

} // namespace velmora
