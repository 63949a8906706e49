/*
 * Draws the program's artwork with QPainter rather than loading images. drawBall paints a ball at
 * any pixel size; windowIcon caches three sizes of it as the icon; pitchPicture paints a striped
 * pitch with its markings, a small ball and the title.
 */
#include "gui/widgets/Artwork.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace velmora {

namespace {

QPixmap drawBall(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the antialiased outline inside the pixmap. The pen grows with the
    // size: 1.5 px at 16, 3.5 px at 48.
    const QRectF disc(0.5, 0.5, size - 1.0, size - 1.0);
    painter.setPen(QPen(QColor(20, 60, 20), size / 16.0 + 0.5));
    painter.setBrush(QColor(250, 250, 250));
    painter.drawEllipse(disc);
    // A pentagon in the middle and five patches at the rim.
    const QPointF centre = disc.center();
    const double r = size * 0.2;
    QPolygonF pentagon;
    for (int i = 0; i < 5; ++i) {
        // Starting at -pi/2 puts the first corner straight up (y grows downward); each step is 72
        // degrees.
        const double angle = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
        pentagon << centre + QPointF(std::cos(angle) * r, std::sin(angle) * r);
    }
    painter.setBrush(QColor(30, 90, 40));
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(pentagon);
    for (int i = 0; i < 5; ++i) {
        const double angle = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
        // The patches use the pentagon's angles, so each one lies beyond a corner, toward the rim.
        painter.drawEllipse(centre + QPointF(std::cos(angle) * size * 0.43, std::sin(angle) * size * 0.43), size * 0.09,
                            size * 0.09);
    }
    return pixmap;
}

} // namespace

QIcon windowIcon() {
    // Drawn once: every window opened asks for it. Kept for the life of the program, past the application
    // object that pixmaps must not outlive in their destructor.
    static const QIcon* const icon = [] {
        auto* drawn = new QIcon;
        // Each size is drawn on its own rather than scaled, so the icon has a sharp pixmap at 16,
        // 32 and 48.
        for (const int size : {16, 32, 48})
            drawn->addPixmap(drawBall(size));
        return drawn;
    }();
    return *icon;
}

QPixmap pitchPicture() {
    // No transparent fill is needed: ten stripes of 26.5 px cover the whole 265 px width and full
    // height.
    QPixmap pixmap(265, 184);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int stripe = 0; stripe < 10; ++stripe)
        painter.fillRect(QRectF(stripe * 26.5, 0, 26.5, 184), stripe % 2 ? QColor(56, 142, 60) : QColor(67, 160, 71));

    painter.setPen(QPen(QColor(240, 250, 240), 2));
    painter.setBrush(Qt::NoBrush);
    // An 8 px border on every side: 8 + 249 leaves 8 to 265, and 8 + 168 leaves 8 to 184.
    const QRectF field(8, 8, 249, 168);
    painter.drawRect(field);
    painter.drawLine(QPointF(field.center().x(), field.top()), QPointF(field.center().x(), field.bottom()));
    painter.drawEllipse(field.center(), 24, 24);
    // At each end a 36 x 80 box and a 12 x 36 box, both centred vertically on the end line.
    painter.drawRect(QRectF(field.left(), field.center().y() - 40, 36, 80));
    painter.drawRect(QRectF(field.right() - 36, field.center().y() - 40, 36, 80));
    painter.drawRect(QRectF(field.left(), field.center().y() - 18, 12, 36));
    painter.drawRect(QRectF(field.right() - 12, field.center().y() - 18, 12, 36));
    painter.setBrush(QColor(240, 250, 240));
    painter.drawEllipse(field.center(), 2.5, 2.5);
    // The ball's top-left corner sits 30 px right of and 20 px below the centre spot.
    painter.drawPixmap(QPointF(field.center().x() + 30, field.center().y() + 20), drawBall(18));

    painter.setPen(QColor(255, 255, 255));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(20);
    font.setBold(true);
    painter.setFont(font);
    // The title goes in a 30 px band starting at y 14, centred across the full width.
    painter.drawText(QRectF(0, 14, 265, 30), Qt::AlignHCenter, QStringLiteral("VELMORA"));
    return pixmap;
}

} // namespace velmora
