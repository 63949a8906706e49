#include "masterleague/MLTab.h"

#include "masterleague/MLCodes.h"
#include "shell/MainWindow.h"
#include "shell/OpenCommand.h"
#include "shell/TextCodec.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace velmora {

namespace {

QComboBox* comboOf(MainWindow& window, const ML::Setting& setting) {
    return window.comboBox(std::string(setting.combo).c_str());
}

} // namespace

void ML::FillMLLists(MainWindow& window) {
    for (const auto& setting : settings) {
        auto* combo = comboOf(window, setting);
        const QSignalBlocker quiet(combo);
        for (const auto text : setting.texts)
            combo->addItem(qtText(text));
        combo->setCurrentIndex(-1);
    }
}

void ML::ShowMLCodes(MainWindow& window) {
    for (const auto& setting : settings)
        if (const auto text = textForCode(setting.texts, window.txt(setting.txt)->text().toStdString()))
            comboOf(window, setting)->setCurrentText(qtText(*text));
}

void ML::SettingToCode(MainWindow& window, int index) {
    const auto& setting = settings[static_cast<std::size_t>(index)];
    if (const auto code = codeForText(setting.texts, comboOf(window, setting)->currentText().toStdString()))
        window.setTxt(setting.txt, QString::number(*code));
}

void MainWindow::connectMLTab() {
    for (int index = 0; index < static_cast<int>(ML::settings.size()); ++index) {
        auto* combo = comboOf(*this, ML::settings[static_cast<std::size_t>(index)]);
        const auto toCode = [this, index] { ML::SettingToCode(*this, index); };
        connect(combo, &QComboBox::currentTextChanged, this, toCode);
        connect(combo, &QComboBox::activated, this, toCode);
    }
}

OpenCommand MainWindow::openMLCommand() {
    return openCommandFor(
        m_ml, QStringLiteral("Open ML"), QStringLiteral("ML0x.bin (*.bin)|*.bin| All Files (*.*)|*.*"),
        "Lokalizacja_ML", QStringLiteral("VelmoraML"),
        QStringLiteral("Not File ML.bin\n\nThe chosen Master League save does not exist."), &MainWindow::LoadML);
}

void MainWindow::cmd_OpenML_Click() {
    openSaveFile(openMLCommand());
}

void MainWindow::LoadML() {
    if (m_ml.Wczytaj(toPath(lineEdit("Lokalizacja_ML")->text())))
        ShowML();
}

void MainWindow::ShowML() {
    showFields(14, 22);
    ML::ShowMLCodes(*this);
}

} // namespace velmora
