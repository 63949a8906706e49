/*
 * Prints each platform message as one line: critical ones to standard error, all others to
 * standard output.
 */
#include "cli/ConsolePlatform.h"

#include <cstdio>

namespace velmora::cli {

void ConsolePlatform::showMessage(QWidget*, const QString& text, MessageIcon icon) {
    std::fputs(text.toLocal8Bit().constData(), icon == MessageIcon::Critical ? stderr : stdout);
    std::fputc('\n', icon == MessageIcon::Critical ? stderr : stdout);
}

} // namespace velmora::cli
