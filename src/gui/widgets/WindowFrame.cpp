#include "gui/widgets/WindowFrame.h"

#include "gui/widgets/Accessibility.h"
#include "gui/widgets/Artwork.h"
#include "gui/widgets/ControlTable.h"

#include <QApplication>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

namespace velmora {

namespace {

QFont programFont() {
    // Where Arial is missing (Linux, Wine), a face with its metrics, so that the captions meet the widths the layout
    // was drawn for; Wine would otherwise fall back to a serif face.
    static const bool substituted = [] {
        const QString arial = QStringLiteral("Arial");
        if (QFont::substitutes(arial).isEmpty())
            QFont::insertSubstitutions(arial, {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
        return true;
    }();
    Q_UNUSED(substituted);
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    return font;
}

} // namespace

void useProgramFont(QWidget* widget) {
    widget->setFont(programFont());
}

void useProgramFontEverywhere() {
    QApplication::setFont(programFont());
}

void setUpFixedWindow(QWidget* window, int clientWidthTwips, int clientHeightTwips, TitleButtons buttons) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    if (buttons == TitleButtons::CloseAndMinimise)
        flags |= Qt::WindowMinimizeButtonHint;
    window->setWindowFlags(flags);
    window->setProperty(programWindowProperty, true);
    installAccessibility();
    window->setWindowIcon(windowIcon());
    // A secondary window closes from the keyboard as dialogs do.
    if (buttons == TitleButtons::CloseOnly)
        for (const QKeySequence& key : {QKeySequence(QKeySequence::Close), QKeySequence(Qt::Key_Escape)})
            QObject::connect(new QShortcut(key, window), &QShortcut::activated, window, &QWidget::close);
    window->setFixedSize(twipsToPixels(clientWidthTwips), twipsToPixels(clientHeightTwips));
}

void centreOnScreen(QWidget* window) {
    if (const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

} // namespace velmora
