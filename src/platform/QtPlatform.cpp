/*
 * Carries out the window's dealings with the desktop through Qt: file and folder dialogs, a modal
 * message box titled with the application name, per-user settings in the native format under one
 * group, and running an external tool with a time limit.
 */
#include "platform/QtPlatform.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>

namespace velmora {

namespace {

// Each read and write opens a fresh QSettings object; a written value is stored by the time that
// object is destroyed at the end of the call.
QSettings openSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(settingsApplication));
}

} // namespace

QString applicationTitle() {
    return QStringLiteral("Velmora");
}

QString QtPlatform::chooseOpenFile(QWidget* owner, const QString& title, const QString& filter) {
    // The first filter of a ";;"-separated list is preselected; e.g. "A (*.a);;B (*)" starts on "A
    // (*.a)".
    QString selected = filter.section(QStringLiteral(";;"), 0, 0);
    return QFileDialog::getOpenFileName(owner, title, QString(), filter, &selected);
}

QString QtPlatform::chooseFolder(QWidget* owner, const QString& title) {
    return QFileDialog::getExistingDirectory(owner, title);
}

void QtPlatform::showMessage(QWidget* owner, const QString& text, MessageIcon icon) {
    QMessageBox box(icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::NoIcon, applicationTitle(),
                    text, QMessageBox::Ok, owner);
    box.exec();
}

QString QtPlatform::readSetting(const QString& key, const QString& fallback) {
    auto settings = openSettings();
    settings.beginGroup(QString::fromLatin1(settingsSection));
    const QVariant value = settings.value(key);
    // A hand-edited file may split an unquoted path at its commas, or hold something that is no text at all.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    if (value.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(value.toByteArray());
    // Absent keys and values of any other type, such as a number, give the fallback.
    return fallback;
}

void QtPlatform::writeSetting(const QString& key, const QString& value) {
    auto settings = openSettings();
    settings.beginGroup(QString::fromLatin1(settingsSection));
    settings.setValue(key, value);
}

ToolRun QtPlatform::runTool(const QString& program, const QStringList& arguments, const QString& workFolder,
                            int timeoutMs) {
    QProcess process;
    process.setWorkingDirectory(workFolder);
    process.setProgram(program);
    process.setArguments(arguments);
    process.start();
    ToolRun run;
    // A program that cannot start returns with only errorText filled in from Qt's reason.
    if (!process.waitForStarted(timeoutMs)) {
        run.errorText = process.errorString();
        return run;
    }
    // This limit counts afresh after the start, so a whole run can take up to twice timeoutMs.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        // Waits up to a second for the killed process to end before the QProcess is destroyed.
        process.waitForFinished(1000);
        run.outcome = ToolRun::Outcome::TimedOut;
        return run;
    }
    run.exitCode = process.exitCode();
    // Standard error is decoded in the local 8-bit encoding and trimmed; standard output is never
    // read.
    run.errorText = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    run.outcome = process.exitStatus() == QProcess::NormalExit ? ToolRun::Outcome::Finished : ToolRun::Outcome::Crashed;
    return run;
}

} // namespace velmora
