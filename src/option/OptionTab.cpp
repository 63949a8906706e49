#include "option/OptionTab.h"

#include "option/OptionCodes.h"
#include "platform/Platform.h"
#include "shell/MainWindow.h"
#include "shell/TextCodec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace velmora {

namespace {

// Appends without choosing an entry: a list shows no text until something sets it.
void appendEntries(QComboBox* combo, CodeTable texts) {
    const QSignalBlocker quiet(combo);
    for (const auto text : texts)
        combo->addItem(qtText(text));
    combo->setCurrentIndex(-1);
}

QCheckBox* checkBoxOf(MainWindow& window, const Extra::UnlockCheck& check) {
    return window.checkBox(std::string(check.checkBox).c_str());
}

void codeToList(MainWindow& window, int txtIndex, const char* combo, CodeTable texts) {
    if (const auto text = textForCode(texts, window.txt(txtIndex)->text().toStdString()))
        window.comboBox(combo)->setCurrentText(qtText(*text));
}

void listToCode(MainWindow& window, const char* combo, int txtIndex, CodeTable texts) {
    if (const auto code = codeForText(texts, window.comboBox(combo)->currentText().toStdString()))
        window.setTxt(txtIndex, QString::number(*code));
}

// The frames the option load switches together with the tab's Save button.
constexpr std::array<const char*, 6> switchedByLoad{"Frame1", "Frame2", "Frame3", "Frame4", "Frame5", "Zapisz_and_CRC"};

} // namespace

void Extra::FillOptionLists(MainWindow& window) {
    auto* speed = window.comboBox("Combo1");
    {
        const QSignalBlocker quiet(speed);
        for (int value = 0; value < speedEntries; ++value)
            speed->addItem(QString::number(value));
        speed->setCurrentIndex(-1);
    }
    appendEntries(window.comboBox("Combo2"), levelTexts);
    appendEntries(window.comboBox("Combo3"), timeTexts);
}

void Extra::ShowOptionCodes(MainWindow& window) {
    for (const auto& check : unlockChecks) {
        const QString code = window.txt(check.firstTxt)->text();
        if (code == qtText(check.firstCode))
            checkBoxOf(window, check)->setChecked(true);
        else if (code == QLatin1String("0"))
            checkBoxOf(window, check)->setChecked(false);
    }
    codeToList(window, 12, "Combo2", levelTexts);
    codeToList(window, 13, "Combo3", timeTexts);
}

void Extra::CheckToCode(MainWindow& window, int check) {
    const auto& unlock = unlockChecks[static_cast<std::size_t>(check - 1)];
    const bool checked = checkBoxOf(window, unlock)->checkState() != Qt::Unchecked;
    window.setTxt(unlock.firstTxt, checked ? qtText(unlock.firstCode) : QStringLiteral("0"));
    if (unlock.secondTxt >= 0)
        window.setTxt(unlock.secondTxt, checked ? qtText(unlock.secondCode) : QStringLiteral("0"));
}

void Extra::LevelToCode(MainWindow& window) {
    listToCode(window, "Combo2", 12, levelTexts);
}
void Extra::TimeToCode(MainWindow& window) {
    listToCode(window, "Combo3", 13, timeTexts);
}

void MainWindow::connectOptionTab() {
    for (int check = 1; check <= static_cast<int>(Extra::unlockChecks.size()); ++check)
        connect(checkBox(qPrintable(QStringLiteral("Check%1").arg(check))), &QCheckBox::toggled, this,
                [this, check] { Extra::CheckToCode(*this, check); });
    auto* speed = comboBox("Combo1");
    const auto copySpeed = [this, speed] { setTxt(0, speed->currentText()); };
    connect(speed, &QComboBox::currentTextChanged, this, copySpeed);
    connect(speed, &QComboBox::activated, this, copySpeed);
    const auto level = [this] { Extra::LevelToCode(*this); };
    connect(comboBox("Combo2"), &QComboBox::currentTextChanged, this, level);
    connect(comboBox("Combo2"), &QComboBox::activated, this, level);
    const auto time = [this] { Extra::TimeToCode(*this); };
    connect(comboBox("Combo3"), &QComboBox::currentTextChanged, this, time);
    connect(comboBox("Combo3"), &QComboBox::activated, this, time);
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
    ShowOption();
    switchTab(true);
}

void MainWindow::ShowOption() {
    showFields(0, 13);
    comboBox("Combo1")->setCurrentText(txt(0)->text());
    Extra::ShowOptionCodes(*this);
}

} // namespace velmora
