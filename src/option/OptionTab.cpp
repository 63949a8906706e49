/*
 * Translates between the OPTION tab's controls and the option codes held in its txt boxes: a speed
 * list, level and time lists, and eight unlock check boxes that each write one or two boxes.
 * LoadOption reads the file, shows the codes and enables the switched widgets; a missing file
 * disables them instead. Check box toggles are ignored while m_filling is set, so showing loaded
 * codes does not write them straight back.
 */
#include "option/OptionTab.h"

#include "option/OptionCodes.h"
#include "platform/Platform.h"
#include "shell/CodeLists.h"
#include "shell/MainWindow.h"
#include "shell/TextCodec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace velmora {

namespace {

// The box behind the game speed list.
constexpr int speedTxt = txtOf(RecordKind::Option, "Speed");

} // namespace

void Extra::FillOptionLists(MainWindow& window) {
    // Entries are the plain numbers "0" to "100", so the list text is the code itself and the
    // speed box takes currentText unchanged.
    QStringList speeds;
    for (int value = 0; value < speedEntries; ++value)
        speeds << QString::number(value);
    appendEntries(window.ui().speedList, speeds);
    appendEntries(window.ui().levelList, levelTexts);
    appendEntries(window.ui().timeList, timeTexts);
}

void Extra::ShowOptionCodes(MainWindow& window) {
    // A box holding the full code checks its box, "0" clears it, and any other value leaves the
    // check as it was; e.g. box 1 holding "2097150" checks Check1, while "5" leaves it alone. Only
    // the first box is compared, even for Check3 and Check7.
    for (std::size_t i = 0; i < unlockChecks.size(); ++i) {
        const QString code = window.txt(unlockChecks[i].firstTxt)->text();
        if (code == qtText(unlockChecks[i].firstCode))
            window.ui().unlockChecks[i]->setChecked(true);
        else if (code == QLatin1String("0"))
            window.ui().unlockChecks[i]->setChecked(false);
    }
    showCode(window, window.ui().levelList, levelList);
    showCode(window, window.ui().timeList, timeList);
}

void Extra::CheckToCode(MainWindow& window, int check) {
    // `check` is 1-based, so Check1 maps to unlockChecks[0]; a partially checked state counts as
    // checked.
    const auto& unlock = unlockChecks[static_cast<std::size_t>(check - 1)];
    const bool checked = window.ui().unlockChecks[static_cast<std::size_t>(check - 1)]->checkState() != Qt::Unchecked;
    window.setTxt(unlock.firstTxt, checked ? qtText(unlock.firstCode) : QStringLiteral("0"));
    // Only Check3 and Check7 have a second box (4 and 9), and it gets its own code or "0" together
    // with the first.
    if (unlock.secondTxt != Extra::noSecondBox)
        window.setTxt(unlock.secondTxt, checked ? qtText(unlock.secondCode) : QStringLiteral("0"));
}

void Extra::LevelToCode(MainWindow& window) {
    writeCode(window, window.ui().levelList, levelList);
}
void Extra::TimeToCode(MainWindow& window) {
    writeCode(window, window.ui().timeList, timeList);
}

void MainWindow::connectOptionTab() {
    for (int check = 1; check <= static_cast<int>(Extra::unlockChecks.size()); ++check)
        connect(m_ui.unlockChecks[static_cast<std::size_t>(check - 1)], &QCheckBox::toggled, this, [this, check] {
            // Skipped while the tab is filled, so setChecked calls from ShowOptionCodes do not
            // overwrite the loaded codes.
            if (!m_filling)
                Extra::CheckToCode(*this, check);
        });
    onListChange(m_ui.speedList, [this] { setTxt(speedTxt, m_ui.speedList->currentText()); });
    onListChange(m_ui.levelList, [this] { Extra::LevelToCode(*this); });
    onListChange(m_ui.timeList, [this] { Extra::TimeToCode(*this); });
}

void MainWindow::LoadOption() {
    const QString path = m_ui.optionPath->text();
    const auto switchTab = [this](bool on) {
        for (QWidget* switched : m_ui.switchedByLoad)
            switched->setEnabled(on);
    };
    // Without a file the switched widgets are disabled, so nothing on the tab can be edited before
    // a load.
    if (!m_option.File_Exists(toPath(path))) {
        m_platform.showMessage(this, QStringLiteral("Not File OPTION.bin"), MessageIcon::Critical);
        switchTab(false);
        return;
    }
    // A failed read returns here and leaves the widgets' enabled state as it was.
    if (!loadFile(
            path, [this](const ByteStore& bytes) { return m_option.Wczytaj(bytes); }, m_optionFile,
            m_option.fileSizeNeeded(), QStringLiteral("option file")))
        return;
    ShowOption();
    switchTab(true);
}

void MainWindow::ShowOption() {
    fillTab(optionTxts, [this] {
        // The box text selects the matching list entry; a value outside 0 to 100 has no entry to
        // match.
        m_ui.speedList->setCurrentText(txt(speedTxt)->text());
        Extra::ShowOptionCodes(*this);
    });
}

} // namespace velmora
