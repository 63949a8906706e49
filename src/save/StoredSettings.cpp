#include "save/StoredSettings.h"

#include "core/file/RawFile.h"
#include "save/SettingsLock.h"
#include "save/common/TextCodec.h"
#include "save/common/WholeFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>
#include <chrono>
#include <filesystem>

#ifndef Q_OS_WIN
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velmora {

namespace {

// How long a change waits for another process's change of the settings: each takes milliseconds.
constexpr auto lockPatience = std::chrono::seconds(5);

QString section() {
    return QString::fromLatin1(settingsSection);
}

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

#ifdef Q_OS_WIN
// Where the stored locations have always been kept on Windows, so that they carry over in both directions.
QString registryKey() {
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\") +
           QLatin1String(settingsApplication);
}
#endif

QSettings openSettings() {
#ifdef Q_OS_WIN
    return QSettings(registryKey(), QSettings::NativeFormat);
#else
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(settingsApplication));
#endif
}

// Why the store cannot be used at all. QSettings reads its file whole the moment it is made: a pipe there would
// hold the program before its window ever showed, and a huge file would fill the memory.
std::optional<Problem> unusableStore() {
    const QString file = settingsFile();
    if (file.isEmpty())
        return std::nullopt;
    const QFileInfo info(file);
    const QString shown = QDir::toNativeSeparators(file);
    if (info.exists() && !info.isFile())
        return Problem{shown, reasonText(make_error_code(FileRefusal::NotRegular))};
    if (info.isFile() && static_cast<std::uint64_t>(info.size()) > largestSettingsFile)
        return Problem{shown, QCoreApplication::translate("velmora::StoredSettings",
                                                          "it holds %1 bytes, far more than settings ever do")
                                  .arg(info.size())};
    return std::nullopt;
}

// The text after "key=" in the section, exactly as the file holds it (blanks around it dropped). Qt's own
// reading splits an unquoted value at its commas and trims the pieces, which no join can undo.
QString rawValueAsWritten(const QString& fileName, const QString& key) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QByteArray header = '[' + section().toUtf8() + ']';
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

// The text `settings` (read from `fileName`) holds for `setting`, or its fallback.
QString valueIn(const QSettings& settings, const QString& fileName, Setting setting) {
    const QString key = settingKey(setting);
    const QVariant value = settings.value(section() + QLatin1Char('/') + key);
    // A hand-edited file may hold an unquoted path with commas, or something that is no text at all.
    if (value.typeId() == QMetaType::QStringList)
        return rawValueAsWritten(fileName, key);
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    if (value.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(value.toByteArray());
    return settingFallback(setting);
}

QString didNotStay() {
    return QCoreApplication::translate("velmora::StoredSettings", "what was written did not stay in it");
}

#ifdef Q_OS_WIN

Result<QString> changeIn(Setting setting, const SettingChange& change) {
    const QString shown = registryKey() + QLatin1Char('\\') + section();
    const auto lock = SettingsLock::take(QStringLiteral("Local\\Velmora.Settings"), lockPatience);
    if (!lock)
        return Problem{shown, lock.problem().reason};
    QString written;
    {
        QSettings settings = openSettings();
        const QString stored = valueIn(settings, {}, setting);
        const std::optional<QString> changed = change(stored);
        if (!changed)
            return stored;
        written = *changed;
        settings.setValue(section() + QLatin1Char('/') + settingKey(setting), written);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return Problem{shown, QCoreApplication::translate("velmora::StoredSettings", "the registry refused it")};
    }
    const QSettings check = openSettings();
    if (valueIn(check, {}, setting) != written)
        return Problem{shown, didNotStay()};
    return written;
}

#else

Problem systemSays(const QString& file, int error) {
    return {file, reasonText(std::error_code(error, std::generic_category()))};
}

// The file's last change, in milliseconds, as Qt reads it; -1 when there is no file.
qint64 changedAt(const QString& file) {
    const QFileInfo info(file);
    return info.exists() ? info.lastModified().toMSecsSinceEpoch() : -1;
}

// Qt keeps what it read of a settings file for the whole process, and reads it again only when its size or its
// time of last change (to the millisecond) differ. Two versions written within one tick of the file system's
// clock, of one size, would look the same to a window that read the first: each version is given a later time
// than the one it replaces.
void changeTimeAfter(const QString& file, qint64 replaced) {
    const qint64 written = changedAt(file);
    if (replaced < 0 || written > replaced)
        return;
    const qint64 later = replaced + 1;
    const timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(later / 1000), (later % 1000) * 1000000}};
    (void)::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0);
}

Result<QString> changeIn(Setting setting, const SettingChange& change) {
    const QString file = settingsFile();
    const QString shown = QDir::toNativeSeparators(file);
    const QString folder = QFileInfo(file).path();
    // QSettings would make the folder itself; the lock beside the file needs it first.
    std::error_code made;
    std::filesystem::create_directories(toPath(folder), made);
    if (made)
        return Problem{shown, reasonText(made)};
    // The new version takes the file's place by a rename, which needs its folder writable: said of the file.
    if (::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK, AT_EACCESS) != 0)
        return systemSays(shown, errno);
    const auto lock = SettingsLock::take(
        folder + QLatin1Char('/') + QLatin1String(settingsApplication) + QStringLiteral(".lock"), lockPatience);
    if (!lock)
        return lock.problem();
    if (auto unusable = unusableStore())
        return *unusable;

    // A link (settings kept with the player's other files elsewhere) keeps pointing where it did.
    const QFileInfo info(file);
    const QString target = info.exists() ? info.canonicalFilePath() : file;
    QByteArray before;
    if (info.exists()) {
        auto read = readWholeFile(target, largestSettingsFile);
        if (!read)
            return Problem{shown, read.problem().reason};
        before = *std::move(read);
    }
    // Qt writes a private copy, which then takes the file's place. Written in place, a failed write would stay
    // pending in Qt's memory of the file and be written by any later read of it; and Qt would wait, without end,
    // on a lock file of its own beside the settings that another program could make a pipe.
    QTemporaryFile copy(target + QStringLiteral(".XXXXXX"));
    if (!copy.open() || copy.write(before) != before.size() || !copy.flush())
        return Problem{shown, copy.errorString()};
    copy.close();
    QString written;
    {
        QSettings settings(copy.fileName(), QSettings::NativeFormat);
        const QString stored = valueIn(settings, copy.fileName(), setting);
        const std::optional<QString> changed = change(stored);
        if (!changed)
            return stored;
        written = *changed;
        settings.setValue(section() + QLatin1Char('/') + settingKey(setting), written);
        settings.sync();
        // FormatError says only that the file held lines Qt could not make sense of (a hand edit gone wrong): Qt
        // writes the settings all the same, which the reading back below proves or disproves.
        if (settings.status() == QSettings::AccessError)
            return Problem{shown, QCoreApplication::translate("velmora::StoredSettings",
                                                              "the new settings could not be written beside it")};
    }
    if (info.exists())
        QFile::setPermissions(copy.fileName(), QFile::permissions(target));
    changeTimeAfter(copy.fileName(), info.exists() ? changedAt(target) : -1);
    if (::rename(QFile::encodeName(copy.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return systemSays(shown, errno);
    copy.setAutoRemove(false); // it is the settings file now
    const QSettings check = openSettings();
    if (valueIn(check, file, setting) != written)
        return Problem{shown, didNotStay()};
    return written;
}

#endif

} // namespace

QString settingFallback(Setting setting) {
    return translatedText("velmora::MainWindow", settingRow(setting).fallback);
}

QString storedSettingsProblem() {
    const auto problem = unusableStore();
    return problem ? problem->file + QStringLiteral(": ") + problem->reason : QString();
}

QString readStoredSetting(Setting setting) {
    if (unusableStore())
        return settingFallback(setting);
    const QSettings settings = openSettings();
    return valueIn(settings, settings.fileName(), setting);
}

Result<QString> changeStoredSetting(Setting setting, const SettingChange& change) {
    return changeIn(setting, change);
}

Result<> writeStoredSetting(Setting setting, const QString& value) {
    const auto kept = changeStoredSetting(setting, [&value](const QString&) { return value; });
    if (!kept)
        return kept.problem();
    return {};
}

} // namespace velmora
