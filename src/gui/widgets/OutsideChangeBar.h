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
// neither the focus nor the keyboard from a box being typed in, and stays until it is dismissed or answered.
class OutsideChangeBar final : public QFrame {
public:
    struct Action {
        QString text;       // "&Reload"
        QString objectName; // "cmdReload"
        std::function<void()> run;
    };
    // The bar covers the top of `page`, over its first row of captions, while it shows.
    explicit OutsideChangeBar(QWidget* page);

    // Shows `text` with a button for each action, and one that dismisses the bar; `detail` (the file's whole
    // path, say) is its tool tip.
    void say(const QString& text, const std::vector<Action>& actions = {}, const QString& detail = {});
    void dismiss();
    [[nodiscard]] QString text() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QLabel* m_text;
    QHBoxLayout* m_buttons;
};

} // namespace velmora
