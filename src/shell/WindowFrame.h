#pragma once

class QWidget;

namespace velmora {

enum class TitleButtons { CloseOnly, CloseAndMinimise };

// Fixed client size (twips), the window's title-bar buttons, the shared font and icon, centred on its screen.
void setUpFixedWindow(QWidget* window, int clientWidthTwips, int clientHeightTwips, TitleButtons buttons,
                      bool programFont = true);
void centreOnScreen(QWidget* window);

} // namespace velmora
