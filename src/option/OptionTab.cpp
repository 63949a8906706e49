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

QCheckBox* checkBoxOf(MainWindow& window, const Extra::UnlockCheck& check) {
    return window.checkBox(std::string(check.checkBox).c_str());
}

// The box behind the game speed list.
constexpr int speedTxt = txtOf(RecordKind::Option, "Speed");

// The frames the option load switches together with the tab's Save button.
constexpr std::array<const char*, 6> switchedByLoad{"Frame1", "Frame2", "Frame3", "Frame4", "Frame5", "Zapisz_and_CRC"};

} // namespace

void Extra::FillOptionLists(MainWindow& window) {
    QStringList speeds;
    for (int value = 0; value < speedEntries; ++value)
        speeds << QString::number(value);
    appendEntries(window.comboBox("Combo1"), speeds);
    appendEntries(comboOf(window, levelList), levelTexts);
    appendEntries(comboOf(window, timeList), timeTexts);
}

void Extra::ShowOptionCodes(MainWindow& window) {
    for (const auto& check : unlockChecks) {
        const QString code = window.txt(check.firstTxt)->text();
        if (code == qtText(check.firstCode))
            checkBoxOf(window, check)->setChecked(true);
        else if (code == QLatin1String("0"))
            checkBoxOf(window, check)->setChecked(false);
    }
    showCode(window, levelList);
    showCode(window, timeList);
}

void Extra::CheckToCode(MainWindow& window, int check) {
    const auto& unlock = unlockChecks[static_cast<std::size_t>(check - 1)];
    const bool checked = checkBoxOf(window, unlock)->checkState() != Qt::Unchecked;
    window.setTxt(unlock.firstTxt, checked ? qtText(unlock.firstCode) : QStringLiteral("0"));
    if (unlock.secondTxt != Extra::noSecondBox)
        window.setTxt(unlock.secondTxt, checked ? qtText(unlock.secondCode) : QStringLiteral("0"));
}

void Extra::LevelToCode(MainWindow& window) {
    writeCode(window, levelList);
}
void Extra::TimeToCode(MainWindow& window) {
    writeCode(window, timeList);
}

void MainWindow::connectOptionTab() {
    for (int check = 1; check <= static_cast<int>(Extra::unlockChecks.size()); ++check)
        connect(checkBox(qPrintable(QStringLiteral("Check%1").arg(check))), &QCheckBox::toggled, this, [this, check] {
            if (!m_filling)
                Extra::CheckToCode(*this, check);
        });
    auto* speed = comboBox("Combo1");
    onListChange(speed, [this, speed] { setTxt(speedTxt, speed->currentText()); });
    onListChange(comboOf(*this, Extra::levelList), [this] { Extra::LevelToCode(*this); });
    onListChange(comboOf(*this, Extra::timeList), [this] { Extra::TimeToCode(*this); });
}

void MainWindow::LoadOption() {
    const QString path = lineEdit("Spd_Zapis_txt")->text();
    const auto switchTab = [this](bool on) {
        for (const char* name : switchedByLoad)
            control<QWidget>(name)->setEnabled(on);
    };
    if (!m_option.File_Exists(toPath(path))) {
        m_platform.showMessage(this, QStringLiteral("Not File OPTION.bin"), MessageIcon::Critical);
        switchTab(false);
        return;
    }
    if (!m_option.Wczytaj(toPath(path)))
        return;
    rememberLoadedFile(m_optionFile, path, m_option.fileSizeNeeded(), QStringLiteral("option file"));
    ShowOption();
    switchTab(true);
}

void MainWindow::ShowOption() {
    fillTab(optionTxts, [this] {
        comboBox("Combo1")->setCurrentText(txt(speedTxt)->text());
        Extra::ShowOptionCodes(*this);
    });
}

} // namespace velmora
