#pragma once

// What a reader sees of each text a window shows: captions of labels, check boxes, buttons and frames, and the
// placeholder texts of empty boxes. Each text is measured where the style draws it, whole (punctuation and
// trailing colons included), in the font it is drawn with; it must lie inside the place that shows it, inside
// every frame around it, and at least `clearance` pixels from the edges of its frames, from its place's own box,
// and from every other control.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QWidget>

namespace velmora::test {

struct ShownText {
    QWidget* widget = nullptr;
    QString text;
    QRect drawn; // the text's box, in the window's coordinates
    QRect room;  // where it must stay, in the window's coordinates
};

namespace shown {

inline QRect inWindow(const QWidget* widget, const QRect& rect, const QWidget* window) {
    return rect.translated(widget->mapTo(window, QPoint(0, 0)));
}

inline QString withoutMnemonics(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// A box of `text` placed in `area` as the style places it: as wide as its advance, or its ink where a letter
// reaches past the advance; as high as its ink, so that a caption's empty line space above and below may touch.
inline QRect placed(const QWidget* widget, const QString& text, const QRect& area, Qt::Alignment alignment) {
    const QFontMetrics metrics = widget->fontMetrics();
    const QRect ink = metrics.tightBoundingRect(text);
    const QSize line(std::max(metrics.horizontalAdvance(text), ink.right() + 1), metrics.height());
    const QRect box = QStyle::alignedRect(widget->layoutDirection(),
                                          QStyle::visualAlignment(widget->layoutDirection(), alignment), line, area);
    const int baseline = box.top() + metrics.ascent();
    return QRect(QPoint(box.left() + std::min(0, ink.left()), baseline + ink.top()),
                 QPoint(box.right(), baseline + ink.bottom()));
}

// A control's inner part that is drawn as part of it: a line edit inside a list box, a scroll area's viewport.
inline bool partOfAControl(const QWidget* widget, const QWidget* window) {
    for (const QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget())
        if (qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractScrollArea*>(up) ||
            qobject_cast<const QLineEdit*>(up))
            return true;
    return false;
}

inline QString nameOf(const QWidget* widget) {
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

} // namespace shown

// Every visible text of `window` with where it is drawn and the room it has.
inline QList<ShownText> shownTexts(QWidget* window) {
    QList<ShownText> texts;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || widget->window() != window || shown::partOfAControl(widget, window))
            continue;
        QStyle* style = widget->style();
        const QRect whole = widget->rect();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText)
                continue;
            const QString text = label->buddy() ? shown::withoutMnemonics(label->text()) : label->text();
            const QRect drawn = shown::placed(label, text, label->contentsRect(), label->alignment());
            texts.append({label, text, shown::inWindow(label, drawn, window), shown::inWindow(label, whole, window)});
        } else if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) {
            auto* button = static_cast<QAbstractButton*>(widget);
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const auto element =
                qobject_cast<QCheckBox*>(widget) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
            const QRect contents = style->subElementRect(element, &option, button);
            const QString text = shown::withoutMnemonics(button->text());
            const QRect drawn = shown::placed(button, text, contents, Qt::AlignLeft | Qt::AlignVCenter);
            texts.append(
                {button, text, shown::inWindow(button, drawn, window), shown::inWindow(button, whole, window)});
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            if (button->text().isEmpty())
                continue;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            option.features = button->isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
            const QRect contents = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const QString text = shown::withoutMnemonics(button->text());
            const QRect drawn = shown::placed(button, text, contents, Qt::AlignCenter);
            texts.append(
                {button, text, shown::inWindow(button, drawn, window), shown::inWindow(button, contents, window)});
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            if (frame->title().isEmpty())
                continue;
            QStyleOptionGroupBox option;
            option.initFrom(frame);
            option.text = frame->title();
            option.textAlignment = frame->alignment();
            option.lineWidth = 1;
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxContents;
            const QRect place = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
            const QString text = shown::withoutMnemonics(frame->title());
            const QRect drawn = shown::placed(frame, text, place, Qt::AlignCenter);
            texts.append({frame, text, shown::inWindow(frame, drawn, window), shown::inWindow(frame, whole, window)});
        } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            if (!box->text().isEmpty() || box->placeholderText().isEmpty())
                continue;
            // Where the box draws its text: the style's contents, less the box's text margins and the two pixels
            // a line edit keeps on each side.
            QStyleOptionFrame option;
            option.initFrom(box);
            option.lineWidth = box->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
            QRect area = style->subElementRect(QStyle::SE_LineEditContents, &option, box);
            area = area.marginsRemoved(box->textMargins()).adjusted(2, 0, -2, 0);
            const QRect drawn = shown::placed(box, box->placeholderText(), area, box->alignment());
            texts.append(
                {box, box->placeholderText(), shown::inWindow(box, drawn, window), shown::inWindow(box, area, window)});
        }
    }
    return texts;
}

// Each text a reader cannot see whole, or sees touching something, one line each: "Frame16/Label_Speed "Speed":
// 1 px from txt_30".
inline QStringList unreadableTexts(QWidget* window, int clearance = 2) {
    QStringList found;
    const QList<ShownText> texts = shownTexts(window);
    QList<QWidget*> controls;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (widget->isVisibleTo(window) && widget->window() == window && !shown::partOfAControl(widget, window))
            controls.append(widget);
    for (const ShownText& shownText : texts) {
        const QString where = shown::nameOf(shownText.widget) + " \"" + shownText.text + "\"";
        if (!shownText.room.contains(shownText.drawn)) {
            found << where + ": cut by its own place";
            continue;
        }
        const QRect margin = shownText.drawn.adjusted(-clearance, -clearance, clearance, clearance);
        for (QWidget* up = shownText.widget->parentWidget(); up; up = up == window ? nullptr : up->parentWidget()) {
            QRect inside = shown::inWindow(up, up->rect(), window);
            if (qobject_cast<QGroupBox*>(up))
                inside.adjust(1 + clearance, 0, -1 - clearance, 0); // off the side borders
            if (!inside.contains(QRect(margin.left(), shownText.drawn.top(), margin.width(), shownText.drawn.height())))
                found << where + ": cut by " + shown::nameOf(up);
        }
        for (QWidget* other : controls) {
            if (other == shownText.widget || other->isAncestorOf(shownText.widget) ||
                shownText.widget->isAncestorOf(other))
                continue;
            const QRect otherRect = shown::inWindow(other, other->rect(), window);
            if (otherRect.intersects(margin)) {
                const int gap = std::max(
                    {otherRect.left() - shownText.drawn.right() - 1, shownText.drawn.left() - otherRect.right() - 1,
                     otherRect.top() - shownText.drawn.bottom() - 1, shownText.drawn.top() - otherRect.bottom() - 1});
                found << where + (gap < 0 ? QStringLiteral(": under ") : QStringLiteral(": %1 px from ").arg(gap)) +
                             shown::nameOf(other);
            }
        }
    }
    return found;
}

} // namespace velmora::test
