#pragma once

#include <QFrame>
#include <QString>
#include <functional>
#include <vector>

class QHBoxLayout;
class QLabel;

namespace velmora {

// A line across the top of a tab that tells of something the player did not do (another program changed the
// tab's file, a game runs in its Wine prefix) and offers what can be done about it. It is no dialog: it takes
// neither the focus nor the keyboard from a box being typed in, and stays until it is dismissed or answered. It
// covers nothing: while it shows, the tab's controls move down by its height and the window grows with them.
class OutsideChangeBar final : public QFrame {
    Q_OBJECT

public:
    struct Action {
        QString text;       // "&Reload"
        QString objectName; // "cmdReload"
        std::function<void()> run;
    };
    // The bar stands at the top of `page`, whose controls it moves down while it shows.
    explicit OutsideChangeBar(QWidget* page);

    // Shows `text` with a button for each action, and one that dismisses the bar; `detail` (the file's whole
    // path, say) is its tool tip. The text is announced to assistive technology, and the buttons come first in the
    // page's Tab order.
    void say(const QString& text, const std::vector<Action>& actions = {}, const QString& detail = {});
    void dismiss();
    [[nodiscard]] QString text() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    // Moves the page's controls down by `shift` pixels in all, and grows what holds the page with them.
    void shiftPageBy(int shift);
    void putButtonsFirstInTabOrder();

    QLabel* m_text;
    QHBoxLayout* m_buttons;
    int m_shift = 0; // how far the page's controls are moved down now
};

} // namespace velmora
