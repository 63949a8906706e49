#pragma once

class QWidget;

namespace velmora {

enum class TitleButtons { CloseOnly, CloseAndMinimise };

// The window's title-bar buttons and icon, and a fixed client size in twips.
void setUpFixedWindow(QWidget* window, int clientWidthTwips, int clientHeightTwips, TitleButtons buttons);
// Arial 8.25 pt where present; fontconfig and Windows pick a metric-compatible face otherwise.
void useProgramFont(QWidget* widget);
// The same face as the application's default, so that menus, message boxes and the progress dialog, which are
// windows of their own and inherit no font, show it too.
void useProgramFontEverywhere();
void centreOnScreen(QWidget* window);

} // namespace velmora
