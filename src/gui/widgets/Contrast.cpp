#include "gui/widgets/Contrast.h"

#include <QEvent>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Text this small is drawn with thin, blended strokes: the colour itself keeps room above the 4.5 to 1 a reader
// needs, so that the pixels on screen reach it.
constexpr double smallTextContrast = 7.0;

QColor mixed(const QColor& from, const QColor& to, double share) {
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * share),
                            static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * share),
                            static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * share));
}

class ReadablePlaceholder final : public QObject {
public:
    explicit ReadablePlaceholder(QLineEdit* box)
        : QObject(box) {
        box->installEventFilter(this);
        apply(box);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange)
            apply(static_cast<QLineEdit*>(watched));
        return false;
    }

private:
    static void apply(QLineEdit* box) {
        QPalette palette = box->palette();
        const QColor base = palette.color(QPalette::Base);
        const QColor text = palette.color(QPalette::Text);
        // Half way from the box to its text is the usual placeholder grey; closer to the text where that is faint.
        QColor placeholder = mixed(base, text, 0.5);
        for (double share = 0.5; share < 1.0 && contrastRatio(placeholder, base) < smallTextContrast; share += 0.05)
            placeholder = mixed(base, text, share);
        if (palette.color(QPalette::PlaceholderText) == placeholder)
            return; // no change: setting it again would come back here
        palette.setColor(QPalette::PlaceholderText, placeholder);
        box->setPalette(palette);
    }
};

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& colour) {
        const auto channel = [](double value) {
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor captionBlue(const QColor& background) {
    QColor blue(0, 0, 255);
    const bool light = contrastRatio(background, Qt::black) > contrastRatio(background, Qt::white);
    // Lighter on a dark background, deeper on a light one that is too grey for pure blue.
    for (int step = 5; contrastRatio(blue, background) < smallTextContrast && step <= 255; step += 5)
        blue = light ? QColor(0, 0, 255 - step) : QColor(step, step, 255);
    return blue;
}

void keepPlaceholderReadable(QLineEdit* box) {
    new ReadablePlaceholder(box);
}

} // namespace velmora
