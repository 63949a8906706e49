#include "gui/widgets/ControlTable.h"

#include "gui/widgets/Accessibility.h"
#include "gui/widgets/Contrast.h"
#include "save/common/TextCodec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTabWidget>
#include <QTreeView>
#include <QValidator>
#include <algorithm>
#include <cmath>
#include <utility>

namespace velmora {

namespace {

// Controls on a tab page are placed relative to the whole tab control, whose tab row is about 360 twips high.
constexpr int tabRowTwips = 360;
constexpr int tabBorderTwips = 30;

// A typing limit only: text set by the program may be longer, and the user may always shorten it.
class TypingLimit final : public QValidator {
public:
    TypingLimit(int limit, QLineEdit* box)
        : QValidator(box)
        , m_limit(limit) {
        // The box's text before an edit; validation sees only the text after it.
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { m_length = text.size(); });
    }
    State validate(QString& input, int&) const override {
        return input.size() > m_limit && input.size() > m_length ? Invalid : Acceptable;
    }

private:
    int m_limit;
    qsizetype m_length = 0;
};

} // namespace

namespace {

// A frame whose caption may be blue. The caption is centred in the style's caption place, in the blue of every
// colour group, so a disabled window keeps it blue; the controls inside keep their own text colours.
class CaptionFrame final : public QGroupBox {
public:
    CaptionFrame(const QString& caption, bool blue, QWidget* parent)
        : QGroupBox(caption, parent)
        , m_blue(blue) {
        setProperty("blueCaption", blue);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!m_blue) {
            QGroupBox::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        const QRect captionPlace =
            style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
        option.subControls &= ~QStyle::SC_GroupBoxLabel;
        painter.drawComplexControl(QStyle::CC_GroupBox, option);
        int alignment = Qt::AlignCenter | Qt::TextShowMnemonic;
        if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
            alignment |= Qt::TextHideMnemonic;
        QPalette palette = option.palette;
        palette.setColor(QPalette::WindowText, captionBlue(palette.color(QPalette::Window)));
        style()->drawItemText(&painter, captionPlace, alignment, palette, isEnabled(), title(), QPalette::WindowText);
    }

private:
    bool m_blue;
};

// One completer, lent to each code box's line edit while the box takes the edit, and taken back at once. It lives
// as long as the application object.
QCompleter* lentCompleter() {
    static QPointer<QCompleter> completer;
    if (!completer)
        completer = new QCompleter(QCoreApplication::instance());
    return completer;
}

QStringList& missingControls() {
    static QStringList missing;
    return missing;
}

QWidget* create(const ControlRow& row, QWidget* parent, const char* context) {
    QString caption = translatedText(context, row.caption);
    // "&" is shown as it stands, never taken as a keyboard accelerator, unless it marks the control's Alt key.
    if ((row.kind == ControlKind::Frame || row.kind == ControlKind::CheckBox || row.kind == ControlKind::Button) &&
        !(row.flags & AltKey))
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    switch (row.kind) {
    case ControlKind::TabControl:
        return new QTabWidget(parent);
    case ControlKind::TabPage: {
        auto* page = new QWidget;
        static_cast<QTabWidget*>(parent)->addTab(page, caption);
        // A screen reader names the page as the focus enters it, as after a switch of tabs.
        page->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
        return page;
    }
    case ControlKind::Frame: {
        return new CaptionFrame(caption, row.flags & BlueCaption, parent);
    }
    case ControlKind::Label:
        return new QLabel(caption, parent);
    case ControlKind::CheckBox:
        return new QCheckBox(caption, parent);
    case ControlKind::ComboBox: {
        auto* combo = new NamedComboBox(parent);
        // Editable through its own line edit: setEditable(true) would also build the list's popup now, a third of
        // the box's cost at start-up; the popup is built when it first opens and looks the same.
        auto* edit = new QLineEdit(combo);
        // A line edit without a completer gets a new one built over the box's list, only to be removed below.
        // Lending it one for the moment spares building and connecting one per box.
        edit->setCompleter(lentCompleter());
        combo->setLineEdit(edit);
        combo->setInsertPolicy(QComboBox::NoInsert);
        // Only an entry's exact text may write its code: no completion while typing, and without a completer
        // Enter matches entries case-sensitively.
        combo->setCompleter(nullptr);
        return combo;
    }
    case ControlKind::TextBox: {
        auto* box = row.flags & StatusText ? new StatusLine(caption, parent) : new QLineEdit(caption, parent);
        // A line that only reports is read where it stands (a screen reader reads it with its window); a click
        // still selects its text for copying.
        if (row.flags & StatusText)
            box->setFocusPolicy(Qt::ClickFocus);
        if (row.flags & Centered)
            box->setAlignment(Qt::AlignCenter);
        if (row.flags & ReadOnly)
            box->setReadOnly(true);
        if (row.flags & MaxLength8)
            box->setValidator(new TypingLimit(8, box));
        return box;
    }
    case ControlKind::Button:
        return new QPushButton(caption, parent);
    case ControlKind::Picture:
        return new QLabel(parent);
    case ControlKind::ListBox: {
        auto* list = new QListView(parent);
        list->setUniformItemSizes(true);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        return list;
    }
    case ControlKind::Table: {
        auto* table = new QTreeView(parent);
        table->setRootIsDecorated(false);
        table->setItemsExpandable(false);
        table->setUniformRowHeights(true);
        table->setAllColumnsShowFocus(true);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        return table;
    }
    case ControlKind::MultiLineText: {
        auto* box = new QPlainTextEdit(caption, parent);
        box->setLineWrapMode(QPlainTextEdit::NoWrap);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return box;
    }
    }
    return nullptr;
}

// How much taller the style's title band is than the classic frame caption. That caption was one line of text
// with the border line across its middle, and the layout puts children just below it; the style reserves a
// band above the frame's contents for its title and border line instead.
int titleBandExcess(QGroupBox* frame) {
    frame->ensurePolished(); // the style the frame paints with
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.textAlignment = frame->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxContents;
    if (!option.text.isEmpty())
        option.subControls |= QStyle::SC_GroupBoxLabel;
    const QRect contents =
        frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, frame);
    return std::max(0, contents.top() - frame->fontMetrics().height());
}

// The width a label or check box needs to show its caption whole: its size hint, which counts the advance of the
// letters, and the ink of a last letter that reaches past its advance ("k", "f" in some faces).
int captionWidth(QWidget* widget) {
    QString caption;
    if (auto* label = qobject_cast<QLabel*>(widget))
        caption = label->text();
    else if (auto* check = qobject_cast<QCheckBox*>(widget))
        caption = check->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
    const QFontMetrics metrics = widget->fontMetrics();
    const int overhang = metrics.tightBoundingRect(caption).right() + 1 - metrics.horizontalAdvance(caption);
    return widget->sizeHint().width() + std::max(0, overhang);
}

// The pixels a caption keeps clear of the control beside it.
constexpr int captionClearance = 3;

// A caption longer than the layout was drawn for (another language, another face) would run into the box or list
// beside it: the box gives up the room on its left, keeping its right edge, so that the caption reads whole.
void makeRoomBesideCaptions(const QList<QWidget*>& captions) {
    for (QWidget* caption : captions) {
        const int needed = caption->x() + captionWidth(caption) + captionClearance;
        QWidget* beside = nullptr;
        for (QWidget* sibling : caption->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const bool sameRow =
                sibling->y() < caption->geometry().bottom() && sibling->geometry().bottom() > caption->y();
            const bool hidden = sibling->isHidden() && sibling->testAttribute(Qt::WA_WState_ExplicitShowHide);
            if (sibling != caption && !hidden && sameRow && sibling->x() > caption->x() &&
                (!beside || sibling->x() < beside->x()))
                beside = sibling;
        }
        const bool yields = qobject_cast<QLineEdit*>(beside) || qobject_cast<QComboBox*>(beside);
        if (!yields || beside->x() >= needed)
            continue;
        const int right = beside->geometry().right();
        if (right - needed + 1 >= beside->width() / 2)
            beside->setGeometry(needed, beside->y(), right - needed + 1, beside->height());
    }
}

} // namespace

void noteMissingControl(const QString& name, const char* kind) {
    missingControls() << QStringLiteral("%1 of kind %2").arg(name, QLatin1String(kind));
}

QStringList takeMissingControls() {
    return std::exchange(missingControls(), {});
}

QHash<QString, QWidget*> buildControls(QWidget* client, std::span<const ControlRow> table,
                                       std::span<const ControlName> names, const char* context) {
    QHash<QString, QWidget*> controls;
    QList<QWidget*> captions;
    for (const auto& row : table) {
        QWidget* parent = row.parent.empty() ? client : controls.value(qtText(row.parent));
        Q_ASSERT(parent);
        QWidget* widget = create(row, parent, context);
        widget->setObjectName(qtText(row.name));
        controls.insert(widget->objectName(), widget);
        if (row.kind == ControlKind::TabPage)
            continue;

        int left = row.left;
        int top = row.top;
        if (parent->parentWidget() && qobject_cast<QTabWidget*>(parent->parentWidget()->parentWidget())) {
            left -= tabBorderTwips;
            top -= tabRowTwips;
        }
        int width = twipsToPixels(row.width);
        // Captions are never cut: a face wider than the one the layout was drawn with grows the control.
        const bool showsCaption = row.kind == ControlKind::Label || row.kind == ControlKind::CheckBox;
        if (row.flags & FitCaption)
            width = captionWidth(widget);
        else if (showsCaption)
            width = std::max(width, captionWidth(widget));
        widget->setGeometry(twipsToPixels(left), twipsToPixels(top), width, twipsToPixels(row.height));
        if (row.flags & Hidden)
            widget->setVisible(false);
        else if (showsCaption)
            captions.append(widget);
        if (row.flags & Disabled)
            widget->setEnabled(false);
    }
    makeRoomBesideCaptions(captions);
    for (const auto& name : names) {
        QWidget* widget = requireControl<QWidget>(controls, qtText(name.control));
        if (!widget)
            continue;
        widget->setAccessibleName(translatedText(context, name.name));
        if (!name.description.empty())
            widget->setAccessibleDescription(translatedText(context, name.description));
        if (!name.label.empty())
            if (auto* label = qobject_cast<QLabel*>(controls.value(qtText(name.label)))) {
                label->setBuddy(widget);
                // A screen reader reads a control by the label beside it: the control's name, not the caption
                // with its colon ("Match Level :").
                label->setAccessibleName(widget->accessibleName());
            }
    }
    // Children keep their arrangement but move below the style's title band, off the border line; a frame grows
    // only as far as its lowest child then needs. Inner frames first, so that outer ones see them grown.
    QList<QGroupBox*> frames;
    for (QWidget* widget : std::as_const(controls))
        if (auto* frame = qobject_cast<QGroupBox*>(widget))
            frames.append(frame);
    const auto depth = [](const QWidget* widget) {
        int levels = 0;
        for (; widget; widget = widget->parentWidget())
            ++levels;
        return levels;
    };
    std::sort(frames.begin(), frames.end(), [&](QGroupBox* a, QGroupBox* b) { return depth(a) > depth(b); });
    for (QGroupBox* frame : frames) {
        const int excess = titleBandExcess(frame);
        int lowest = 0;
        for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            child->move(child->x(), child->y() + excess);
            lowest = std::max(lowest, child->geometry().bottom() + 1);
        }
        constexpr int borderRoom = 3;
        if (excess > 0 && lowest + borderRoom > frame->height())
            frame->resize(frame->width(), lowest + borderRoom);
    }
    return controls;
}

} // namespace velmora
