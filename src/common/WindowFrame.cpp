/*
 * Helpers that give a top-level widget the program's look: its font, a fixed-size titled window
 * with the program's icon, and a place centred on its screen. setUpFixedWindow replaces the window
 * flags, and Qt hides a widget whose flags change, so call it before the window is shown.
 */
#include "common/WindowFrame.h"

#include "common/Artwork.h"
#include "common/ControlTable.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace velmora {

void useProgramFont(QWidget* widget) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    widget->setFont(font);
}

void setUpFixedWindow(QWidget* window, int clientWidthTwips, int clientHeightTwips, TitleButtons buttons) {
    // CustomizeWindowHint drops the platform's default title buttons, so only the hints listed
    // here appear: there is always a close button, and a minimise button only when asked for.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    if (buttons == TitleButtons::CloseAndMinimise)
        flags |= Qt::WindowMinimizeButtonHint;
    window->setWindowFlags(flags);
    window->setWindowIcon(windowIcon());
    // A fixed size sets both the minimum and the maximum, so the user cannot resize the window.
    window->setFixedSize(twipsToPixels(clientWidthTwips), twipsToPixels(clientHeightTwips));
}

void centreOnScreen(QWidget* window) {
    // A widget not yet placed on a screen falls back to the primary screen. With neither, the
    // window stays where it is.
    if (const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        // Centres the whole frame, title bar included, on the area left free by the desktop's
        // panels, keeping the frame's size.
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

} // namespace velmora
