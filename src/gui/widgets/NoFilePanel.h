#pragma once

#include <QFrame>
#include <QStringList>
#include <functional>

class QLabel;
class QVBoxLayout;

namespace velmora {

// What a tab shows in place of its values while no file of its kind is open: that none is, and one button per
// save of the kind in the save folder, which opens it; a save that cannot be read is greyed, with the system's
// reason beside it. Without it the boxes would show numbers that are in no file. It covers its page above the
// page's location row and follows the page's size.
class NoFilePanel final : public QFrame {
public:
    struct Texts {
        QString noFile;    // "No Master League save is open."
        QString found;     // "In the save folder:"
        QString noneFound; // "The save folder holds no Master League save. Choose one with Open ML below."
    };
    // `above` is the page's lowest row (its location box): the panel covers the page above it.
    NoFilePanel(const Texts& texts, QWidget* above, std::function<void(const QString& file)> open);

    // Shows the saves `files` (full paths) as buttons, the first one `Open ML01.bin`. A click on a save that has
    // stopped being readable greys it with the reason instead of opening it.
    void offer(const QStringList& files);
    [[nodiscard]] QStringList offered() const { return m_files; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cover();

    Texts m_texts;
    QWidget* m_above;
    std::function<void(const QString&)> m_open;
    QLabel* m_status;
    QVBoxLayout* m_buttons;
    QStringList m_files;
};

} // namespace velmora
