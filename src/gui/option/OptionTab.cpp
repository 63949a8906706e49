/*
 * Drives the OPTION tab: the unlock check boxes, the game speed list and the Option rows of
 * fieldLists, each of which writes a code into a txt box. The constructor fills the lists and
 * wires every control, so a change flows through CheckToCode, ListToCode or the speed handler into
 * the boxes. showControls runs the other way, setting the controls from the boxes. LoadOption
 * checks that the file exists before loading and switches the tab's frames by the outcome.
 */
#include "gui/option/OptionTab.h"

#include "gui/desktop/Platform.h"
#include "gui/widgets/CodeLists.h"
#include "gui/widgets/TxtBoxes.h"
#include "save/common/TextCodec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace velmora {

namespace {

const Field& optionField(std::string_view name) {
    return *fieldOf(RecordKind::Option, name);
}

// The box behind the game speed list.
const Field& speedField = optionField("Speed");

} // namespace

void Extra::FillOptionLists(const MainControls& ui) {
    QStringList speeds;
    // The entries are the numbers 0 to speedEntries - 1 as text, so the list's current text is
    // itself the code the speed handler writes.
    for (int value = 0; value < speedEntries; ++value)
        speeds << QString::number(value);
    appendEntries(ui.speedList, speeds);
    for (std::size_t i = 0; i < fieldLists.size(); ++i)
        if (fieldLists[i].record == RecordKind::Option)
            appendEntries(ui.lists[i], optionField(fieldLists[i].field).entries);
}

void Extra::ShowOptionCodes(const MainControls& ui, const TxtBoxes& boxes) {
    for (std::size_t i = 0; i < unlockChecks.size(); ++i) {
        const Unlock& unlock = unlockChecks[i].unlock;
        const QString code = boxes.text(optionField(unlock.field));
        // A code equal to unlock.all checks the box and "0" unchecks it. Any other value leaves
        // the check box as it was.
        if (code == QString::number(unlock.all))
            ui.unlockChecks[i]->setChecked(true);
        else if (code == QLatin1String("0"))
            ui.unlockChecks[i]->setChecked(false);
    }
    for (std::size_t i = 0; i < fieldLists.size(); ++i)
        if (fieldLists[i].record == RecordKind::Option)
            showCode(boxes, ui.lists[i], optionField(fieldLists[i].field));
}

void Extra::CheckToCode(const MainControls& ui, TxtBoxes& boxes, int check) {
    // check counts from 1, so Check1 maps to row 0 of unlockChecks and of ui.unlockChecks.
    const auto at = static_cast<std::size_t>(check - 1);
    const Unlock& unlock = unlockChecks[at].unlock;
    // Any state other than Unchecked, a partial check included, writes the full unlock value.
    const bool checked = ui.unlockChecks[at]->checkState() != Qt::Unchecked;
    boxes.set(optionField(unlock.field), QString::number(checked ? unlock.all : 0));
    // An unlock with a second field writes it too, with secondAll or 0 following the same check
    // state.
    if (!unlock.secondField.empty())
        boxes.set(optionField(unlock.secondField), QString::number(checked ? unlock.secondAll : 0));
}

void Extra::ListToCode(const MainControls& ui, TxtBoxes& boxes, std::size_t list) {
    writeCode(boxes, ui.lists[list], optionField(fieldLists[list].field));
}

OptionTab::OptionTab(const TabServices& services)
    : RecordTab(services, RecordKind::Option,
                {.tabName = QCoreApplication::translate("velmora::MainWindow", "OPTION"),
                 .locationBox = &MainControls::optionPath,
                 .saveButton = &MainControls::saveOption}) {
    const auto& ui = m_services.ui;
    auto& boxes = m_services.boxes;
    Extra::FillOptionLists(ui);
    for (int check = 1; check <= static_cast<int>(unlockChecks.size()); ++check)
        boxes.onToggle(ui.unlockChecks[static_cast<std::size_t>(check - 1)], [this, &ui, &boxes, check] {
            // One check box may set two fields: one step to undo.
            const EditHistory::Batch oneStep(m_history);
            Extra::CheckToCode(ui, boxes, check);
        });
    // The speed list needs no code table: its text goes into the box unchanged.
    boxes.onListChange(ui.speedList, [&ui, &boxes] { boxes.set(speedField, ui.speedList->currentText()); });
    keepToEntries(boxes, ui.speedList, speedField);
    for (std::size_t list = 0; list < fieldLists.size(); ++list)
        if (fieldLists[list].record == RecordKind::Option) {
            boxes.onListChange(ui.lists[list], [&ui, &boxes, list] { Extra::ListToCode(ui, boxes, list); });
            keepToEntries(boxes, ui.lists[list], optionField(fieldLists[list].field));
        }
}

void OptionTab::LoadOption() {
    const auto switchTab = [this](bool on) {
        for (QWidget* switched : m_services.ui.switchedByLoad)
            switched->setEnabled(on);
    };
    // A missing file gets its own message and switches the frames and Save off before load is
    // tried.
    if (!pathExists(toPath(location()))) {
        m_services.platform.showMessage(m_services.window,
                                        QCoreApplication::translate("velmora::RecordTab", "Not File OPTION.bin"),
                                        MessageIcon::Critical);
        switchTab(false);
        return;
    }
    // A failed load leaves the frames switched as they were.
    if (load())
        switchTab(true);
}

void OptionTab::showControls() {
    m_services.ui.speedList->setCurrentText(m_services.boxes.text(speedField));
    Extra::ShowOptionCodes(m_services.ui, m_services.boxes);
}

} // namespace velmora
