#include "gui/QtPlatform.h"

#include "gui/widgets/AltKeys.h"
#include "gui/widgets/FolderOfferDialog.h"
#include "save/StoredSettings.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace velmora {

QString applicationTitle() {
    return QStringLiteral("Velmora");
}

namespace {

// Where a picker opens: `startIn` when it is a folder, otherwise the system's choice.
QString startFolder(const QString& startIn) {
    return !startIn.isEmpty() && QFileInfo(startIn).isDir() ? startIn : QString();
}

} // namespace

QString QtPlatform::chooseOpenFile(QWidget* owner, const QString& title, const QString& filter,
                                   const QString& startIn) {
    // Not QFileDialog::getOpenFileName: its "existing file" mode refuses a typed name of a file that does not
    // exist, which the tabs take and report themselves.
    QFileDialog dialog(owner, title, startFolder(startIn));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filter.split(QStringLiteral(";;")));
    dialog.selectNameFilter(filter.section(QStringLiteral(";;"), 0, 0));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtPlatform::chooseSaveFile(QWidget* owner, const QString& title, const QString& filter,
                                   const QString& suggested, const QString& startIn) {
    const QString folder = startFolder(startIn);
    return QFileDialog::getSaveFileName(owner, title, folder.isEmpty() ? suggested : QDir(folder).filePath(suggested),
                                        filter);
}

QString QtPlatform::chooseFolder(QWidget* owner, const QString& title, const QString& startIn) {
    return QFileDialog::getExistingDirectory(owner, title, startFolder(startIn));
}

FolderOffer QtPlatform::offerSaveFolders(QWidget* owner) {
    return FolderOfferDialog::run(placesOfThisUser(), *this, owner);
}

namespace {

// Every button of the program's boxes answers to an Alt key: a button's own (a translation may bring one),
// else the first letter of its caption that no other button of the box uses yet. Qt's own captions (Save,
// Discard, Cancel, OK) have none in most languages.
void giveAltKeys(QMessageBox& box) {
    const QList<QAbstractButton*> buttons = box.buttons();
    QStringList captions;
    for (const QAbstractButton* button : buttons)
        captions << button->text();
    const QStringList marked = withAltKeys(captions);
    for (qsizetype i = 0; i < buttons.size(); ++i)
        buttons.at(i)->setText(marked.at(i));
}

} // namespace

namespace {

void showBox(QWidget* owner, const QString& text, MessageIcon icon, const QString& description) {
    QMessageBox box(icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::NoIcon, applicationTitle(),
                    text, QMessageBox::Ok, owner);
    giveAltKeys(box);
    box.setAccessibleDescription(description);
    box.exec();
}

} // namespace

void QtPlatform::showMessage(QWidget* owner, const QString& text, MessageIcon icon) {
    showBox(owner, text, icon, {});
}

void QtPlatform::showConfirmation(QWidget* owner, const QString& text, const QString& detail) {
    showBox(owner, text, MessageIcon::None, detail);
}

std::unique_ptr<QMessageBox> saveQuestionBox(QWidget* owner, const QString& text) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Warning, applicationTitle(), text,
                                             QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, owner);
    box->setDefaultButton(QMessageBox::Save);
    box->setEscapeButton(QMessageBox::Cancel);
    // The program's own word for saving, as its Save buttons and menu say it; Qt's translation may use another.
    box->button(QMessageBox::Save)->setText(QCoreApplication::translate("velmora::QtPlatform", "Save"));
    giveAltKeys(*box);
    return box;
}

SaveAnswer QtPlatform::askToSave(QWidget* owner, const QString& text) {
    switch (saveQuestionBox(owner, text)->exec()) {
    case QMessageBox::Save:
        return SaveAnswer::Save;
    case QMessageBox::Discard:
        return SaveAnswer::Discard;
    default:
        return SaveAnswer::Cancel;
    }
}

bool QtPlatform::confirm(QWidget* owner, const QString& text, const QString& action) {
    QMessageBox box(QMessageBox::Question, applicationTitle(), text, QMessageBox::Cancel, owner);
    auto* accept = box.addButton(action, QMessageBox::AcceptRole);
    box.setDefaultButton(QMessageBox::Cancel);
    giveAltKeys(box);
    box.exec();
    return box.clickedButton() == accept;
}

bool QtPlatform::showFolder(const QString& folder) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

QString QtPlatform::settingsProblem() {
    return storedSettingsProblem();
}

QString QtPlatform::readSetting(Setting setting) {
    return readStoredSetting(setting);
}

Result<QString> QtPlatform::changeSetting(Setting setting, const SettingChange& change) {
    return changeStoredSetting(setting, change);
}

} // namespace velmora
