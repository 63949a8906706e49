/*
 * Drives the Master League tab's setting lists, each of which stands for a code in a txt box. The
 * fieldLists rows marked RecordKind::ML pick both the list widget, ui.lists at the same row, and
 * the field whose entries fill it. FillMLLists fills the lists once. ShowMLCodes moves box codes
 * into the lists, and SettingToCode writes a list's choice back into its box.
 */
#include "gui/masterleague/MLTab.h"

#include "gui/desktop/Platform.h"
#include "gui/widgets/CodeLists.h"
#include "gui/widgets/TxtBoxes.h"

#include <QComboBox>
#include <QCoreApplication>

namespace velmora {

namespace {

const Field& mlField(std::size_t list) {
    // The row must name a field of the ML record, because the result of fieldOf is dereferenced
    // without a check.
    return *fieldOf(RecordKind::ML, fieldLists[list].field);
}

} // namespace

void ML::FillMLLists(const MainControls& ui) {
    for (std::size_t i = 0; i < fieldLists.size(); ++i)
        if (fieldLists[i].record == RecordKind::ML)
            appendEntries(ui.lists[i], mlField(i).entries);
}

void ML::ShowMLCodes(const MainControls& ui, const TxtBoxes& boxes) {
    for (std::size_t i = 0; i < fieldLists.size(); ++i)
        if (fieldLists[i].record == RecordKind::ML)
            showCode(boxes, ui.lists[i], mlField(i));
}

void ML::SettingToCode(const MainControls& ui, TxtBoxes& boxes, std::size_t list) {
    writeCode(boxes, ui.lists[list], mlField(list));
}

MLTab::MLTab(const TabServices& services)
    : RecordTab(
          services, RecordKind::ML,
          {.tabName = QCoreApplication::translate("velmora::MainWindow", "Master League"),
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
    for (std::size_t list = 0; list < fieldLists.size(); ++list)
        if (fieldLists[list].record == RecordKind::ML) {
            // list is captured by value, so each handler writes its own row's field rather than
            // the loop's last one.
            boxes.onListChange(ui.lists[list], [&ui, &boxes, list] { ML::SettingToCode(ui, boxes, list); });
            keepToEntries(boxes, ui.lists[list], mlField(list));
        }
}

void MLTab::showControls() {
    ML::ShowMLCodes(m_services.ui, m_services.boxes);
}

} // namespace velmora
