#include "gui/QtPlatform.h"

#include "core/file/RawFile.h"
#include "gui/widgets/FolderOfferDialog.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QUrl>

namespace velmora {

namespace {

// The settings file, where the desktop keeps the settings in one (Windows keeps them in the registry).
// QSettings reads its file the moment it is made, so its folder is learnt from a name that holds no file.
QString settingsFile() {
#ifdef Q_OS_WIN
    return {};
#else
    const QSettings probe(QSettings::NativeFormat, QSettings::UserScope,
                          QLatin1String(settingsApplication) + QStringLiteral(".velmora-probe"));
    return QFileInfo(probe.fileName()).path() + QLatin1Char('/') + QLatin1String(settingsApplication) +
           QStringLiteral(".conf");
#endif
}

QSettings openSettings() {
#ifdef Q_OS_WIN
    // Where the stored locations have always been kept on Windows, so that they carry over in both directions.
    return QSettings(QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\") +
                         QLatin1String(settingsApplication),
                     QSettings::NativeFormat);
#else
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(settingsApplication));
#endif
}

// The text after "key=" in the section, exactly as the file holds it (blanks around it dropped). Qt's own
// reading splits an unquoted value at its commas and trims the pieces, which no join can undo.
QString rawValueAsWritten(const QString& fileName, const QString& section, const QString& key) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QByteArray header = '[' + section.toUtf8() + ']';
    const QByteArray prefix = key.toUtf8();
    bool inSection = false;
    QString value;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith('['))
            inSection = line == header;
        else if (inSection && line.startsWith(prefix) && line.mid(prefix.size()).trimmed().startsWith('='))
            value = QString::fromUtf8(line.mid(line.indexOf('=') + 1).trimmed()); // the last one wins, as in Qt
    }
    return value;
}

} // namespace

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
    return FolderOfferDialog::run(placesOfThisUser(), owner);
}

namespace {

// Every button of the program's boxes answers to an Alt key: a button's own (a translation may bring one),
// else the first letter of its caption that no other button of the box uses yet. Qt's own captions (Save,
// Discard, Cancel, OK) have none in most languages.
void giveAltKeys(QMessageBox& box) {
    QSet<QChar> taken;
    const auto mnemonic = [](const QString& text) {
        for (qsizetype i = text.indexOf(QLatin1Char('&')); i >= 0 && i + 1 < text.size();
             i = text.indexOf(QLatin1Char('&'), i + 2))
            if (text.at(i + 1) != QLatin1Char('&'))
                return text.at(i + 1).toLower();
        return QChar();
    };
    const QList<QAbstractButton*> buttons = box.buttons();
    for (QAbstractButton* button : buttons)
        if (const QChar key = mnemonic(button->text()); !key.isNull())
            taken.insert(key);
    for (QAbstractButton* button : buttons) {
        QString text = button->text();
        if (!mnemonic(text).isNull())
            continue;
        for (qsizetype i = 0; i < text.size(); ++i)
            if (text.at(i).isLetterOrNumber() && !taken.contains(text.at(i).toLower())) {
                taken.insert(text.at(i).toLower());
                button->setText(text.insert(i, QLatin1Char('&')));
                break;
            }
    }
}

} // namespace

void QtPlatform::showMessage(QWidget* owner, const QString& text, MessageIcon icon) {
    QMessageBox box(icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::NoIcon, applicationTitle(),
                    text, QMessageBox::Ok, owner);
    giveAltKeys(box);
    box.exec();
}

std::unique_ptr<QMessageBox> saveQuestionBox(QWidget* owner, const QString& text) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Warning, applicationTitle(), text,
                                             QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, owner);
    box->setDefaultButton(QMessageBox::Save);
    box->setEscapeButton(QMessageBox::Cancel);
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
    // QSettings reads its file whole the moment it is made: a pipe there would hold the program before its
    // window ever showed, and a huge file would fill the memory.
    const QString file = settingsFile();
    if (file.isEmpty())
        return {};
    const QFileInfo info(file);
    const QString shown = QDir::toNativeSeparators(file);
    if (info.exists() && !info.isFile())
        return QCoreApplication::translate("velmora::QtPlatform", "%1: it is not a regular file").arg(shown);
    if (info.isFile() && static_cast<std::uint64_t>(info.size()) > largestSettingsFile)
        return QCoreApplication::translate("velmora::QtPlatform",
                                           "%1: it holds %2 bytes, far more than settings ever do")
            .arg(shown)
            .arg(info.size());
    return {};
}

QString QtPlatform::readSetting(const QString& key, const QString& fallback) {
    if (!settingsProblem().isEmpty())
        return fallback;
    auto settings = openSettings();
    settings.beginGroup(QString::fromLatin1(settingsSection));
    const QVariant value = settings.value(key);
    // A hand-edited file may hold an unquoted path with commas, or something that is no text at all.
    if (value.typeId() == QMetaType::QStringList)
        return rawValueAsWritten(settings.fileName(), QString::fromLatin1(settingsSection), key);
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    if (value.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(value.toByteArray());
    return fallback;
}

void QtPlatform::writeSetting(const QString& key, const QString& value) {
    if (!settingsProblem().isEmpty())
        return;
    auto settings = openSettings();
    settings.beginGroup(QString::fromLatin1(settingsSection));
    settings.setValue(key, value);
}

} // namespace velmora
