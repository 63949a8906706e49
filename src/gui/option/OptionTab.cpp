#include "gui/option/OptionTab.h"

#include "core/option/OptionCodes.h"
#include "gui/widgets/CodeLists.h"
#include "gui/widgets/TxtBoxes.h"
#include "save/Platform.h"
#include "save/TextCodec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace velmora {

namespace {

// The box behind the game speed list.
constexpr int speedTxt = txtOf(RecordKind::Option, "Speed");

} // namespace

void Extra::FillOptionLists(const MainControls& ui) {
    QStringList speeds;
    for (int value = 0; value < speedEntries; ++value)
        speeds << QString::number(value);
    appendEntries(ui.speedList, speeds);
    appendEntries(ui.levelList, levelTexts);
    appendEntries(ui.timeList, timeTexts);
}

void Extra::ShowOptionCodes(const MainControls& ui, const TxtBoxes& boxes) {
    for (std::size_t i = 0; i < unlockChecks.size(); ++i) {
        const QString code = boxes.text(unlockChecks[i].firstTxt);
        if (code == qtText(unlockChecks[i].firstCode))
            ui.unlockChecks[i]->setChecked(true);
        else if (code == QLatin1String("0"))
            ui.unlockChecks[i]->setChecked(false);
    }
    showCode(boxes, ui.levelList, levelList);
    showCode(boxes, ui.timeList, timeList);
}

void Extra::CheckToCode(const MainControls& ui, TxtBoxes& boxes, int check) {
    const auto at = static_cast<std::size_t>(check - 1);
    const auto& unlock = unlockChecks[at];
    const bool checked = ui.unlockChecks[at]->checkState() != Qt::Unchecked;
    boxes.set(unlock.firstTxt, checked ? qtText(unlock.firstCode) : QStringLiteral("0"));
    if (unlock.secondTxt != Extra::noSecondBox)
        boxes.set(unlock.secondTxt, checked ? qtText(unlock.secondCode) : QStringLiteral("0"));
}

void Extra::LevelToCode(const MainControls& ui, TxtBoxes& boxes) {
    writeCode(boxes, ui.levelList, levelList);
}
void Extra::TimeToCode(const MainControls& ui, TxtBoxes& boxes) {
    writeCode(boxes, ui.timeList, timeList);
}

OptionTab::OptionTab(const TabServices& services)
    : RecordTab(services, RecordKind::Option,
                {.tabName = QCoreApplication::translate("velmora::MainWindow", "OPTION"),
                 .boxes = optionTxts,
                 .locationBox = &MainControls::optionPath,
                 .saveButton = &MainControls::saveOption}) {
    const auto& ui = m_services.ui;
    auto& boxes = m_services.boxes;
    Extra::FillOptionLists(ui);
    for (int check = 1; check <= static_cast<int>(Extra::unlockChecks.size()); ++check)
        boxes.onToggle(ui.unlockChecks[static_cast<std::size_t>(check - 1)],
                       [&ui, &boxes, check] { Extra::CheckToCode(ui, boxes, check); });
    boxes.onListChange(ui.speedList, [&ui, &boxes] { boxes.set(speedTxt, ui.speedList->currentText()); });
    boxes.onListChange(ui.levelList, [&ui, &boxes] { Extra::LevelToCode(ui, boxes); });
    boxes.onListChange(ui.timeList, [&ui, &boxes] { Extra::TimeToCode(ui, boxes); });
}

void OptionTab::LoadOption() {
    const auto switchTab = [this](bool on) {
        for (QWidget* switched : m_services.ui.switchedByLoad)
            switched->setEnabled(on);
    };
    if (!pathExists(toPath(location()))) {
        m_services.platform.showMessage(m_services.window,
                                        QCoreApplication::translate("velmora::RecordTab", "Not File OPTION.bin"),
                                        MessageIcon::Critical);
        switchTab(false);
        return;
    }
    if (load())
        switchTab(true);
}

void OptionTab::showControls() {
    m_services.ui.speedList->setCurrentText(m_services.boxes.text(speedTxt));
    Extra::ShowOptionCodes(m_services.ui, m_services.boxes);
}

} // namespace velmora
