#include "save/StoredSettings.h"

#include "core/file/RawFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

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

QString storedSettingsProblem() {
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

QString readStoredSetting(const QString& key, const QString& fallback) {
    if (!storedSettingsProblem().isEmpty())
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

void writeStoredSetting(const QString& key, const QString& value) {
    if (!storedSettingsProblem().isEmpty())
        return;
    auto settings = openSettings();
    settings.beginGroup(QString::fromLatin1(settingsSection));
    settings.setValue(key, value);
}

} // namespace velmora
