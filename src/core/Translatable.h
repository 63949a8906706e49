#pragma once

// Marks an English text of the core's tables that the windows show in the user's language: Qt's translation
// tools collect it by this name, and the window translates it where it is shown. The core itself keeps, writes
// and compares the English text, so files and scripts never depend on the language. Qt defines the same macro
// the same way, so either definition may come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
