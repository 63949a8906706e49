/*
 * Picks the language the windows show, installs the matching translators into the application, and
 * formats dates and times in that language. languageToShow checks the chosen code first, then each
 * system language tag, against the languages table. installTranslations stores the language in a
 * function-local static that both date formatters read. Dates therefore follow the last
 * installTranslations call, and before any call they use English.
 */
#include "gui/desktop/Language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace velmora {

namespace {

bool speaks(const QString& code) {
    for (const Language& language : languages)
        if (code == QLatin1String(language.code))
            return true;
    return false;
}

} // namespace

QString languageToShow(const QString& chosen, const QStringList& systemLanguages) {
    if (speaks(chosen))
        return chosen;
    for (const QString& system : systemLanguages) {
        // Only the language part is compared: "pl-PL" is cut at the first '-' and "pt_BR" at the
        // first '_', then lowercased to "pl" and "pt", so a regional variant matches its base
        // language.
        const QString code = system.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (speaks(code))
            return code;
    }
    return QStringLiteral("en");
}

namespace {

QString& installedLanguage() {
    static QString language = QStringLiteral("en");
    return language;
}

} // namespace

QString shownDateTime(const QDateTime& when) {
    return QLocale(installedLanguage()).toString(when, QLocale::ShortFormat);
}

QString shownDateTimeToTheSecond(const QDateTime& when) {
    const QLocale locale(installedLanguage());
    // The language's short format with the seconds after its minutes, apart by what parts its hours and minutes.
    QString format = locale.dateTimeFormat(QLocale::ShortFormat);
    // Example: "dd/MM/yyyy HH:mm" has "mm" at 14 and ':' before it, giving "HH:mm:ss". The index
    // must be above 0 so that a separator character exists, and a format that already has "ss"
    // stays as it is.
    if (const qsizetype minutes = format.indexOf(QLatin1String("mm"));
        minutes > 0 && !format.contains(QLatin1String("ss")))
        format.insert(minutes + 2, format.at(minutes - 1) + QStringLiteral("ss"));
    return locale.toString(when, format);
}

bool installTranslations(const QString& language) {
    installedLanguage() = language;
    // One translator for the program's texts and one for Qt's, kept for the application's life.
    static std::array<std::unique_ptr<QTranslator>, 2> installed;
    // The previous translators are removed first, so switching back to English leaves none
    // installed.
    for (auto& translator : installed)
        if (translator) {
            QCoreApplication::removeTranslator(translator.get());
            translator.reset();
        }
    if (language == QLatin1String("en"))
        return true;
    bool complete = true;
    const std::array<QString, 2> files{QStringLiteral(":/i18n/velmora_%1.qm").arg(language),
                                       QStringLiteral(":/i18n/qtbase_%1.qm").arg(language)};
    // A file that fails to load leaves its slot empty and makes the result false, but the other
    // file may still install, so a language can show partly translated.
    for (std::size_t i = 0; i < files.size(); ++i) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(files[i])) {
            complete = false;
            continue;
        }
        QCoreApplication::installTranslator(translator.get());
        installed[i] = std::move(translator);
    }
    return complete;
}

} // namespace velmora
