/*
 * Settings helpers built on the virtual changeSetting and showMessage: writeSetting replaces a
 * value outright, keepSetting adds a message when the store refuses, and tellNotKept builds that
 * message from the problem's file and reason.
 */
#include "gui/desktop/Platform.h"

#include <QCoreApplication>

namespace velmora {

Result<> Platform::writeSetting(Setting setting, const QString& value) {
    // The change ignores the stored value it is given, so anything stored since this window read
    // it is overwritten.
    const auto kept = changeSetting(setting, [&value](const QString&) { return value; });
    if (!kept)
        return kept.problem();
    return {};
}

bool Platform::keepSetting(QWidget* owner, Setting setting, const QString& value) {
    const auto kept = writeSetting(setting, value);
    if (!kept)
        tellNotKept(owner, kept.problem());
    return bool(kept);
}

void Platform::tellNotKept(QWidget* owner, const Problem& problem) {
    showMessage(owner,
                QCoreApplication::translate("velmora::Platform",
                                            "This choice is not kept for the next start: the settings cannot be "
                                            "stored.\n%1: %2.")
                    .arg(problem.file, problem.reason),
                MessageIcon::Critical);
}

} // namespace velmora
