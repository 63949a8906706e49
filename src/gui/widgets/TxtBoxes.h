#pragma once

#include "core/fields/FieldSweep.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace velmora {

// The number format of the user's locale, as the boxes show and read numbers.
NumberFormat localNumberFormat();

// The `txt` boxes of the three tabs over the three records. Any change of any box runs the field sweep,
// which carries every box's text into its field.
class TxtBoxes : public QObject {
public:
    // `swept` is called after every sweep.
    TxtBoxes(const std::array<QLineEdit*, txtCount>& boxes, Records records, std::function<void()> swept,
             QObject* parent);

    [[nodiscard]] QLineEdit* box(int index) const { return m_boxes[static_cast<std::size_t>(index)]; }
    [[nodiscard]] QString text(int index) const;
    [[nodiscard]] const Records& records() const { return m_records; }
    // Sets a box from the program; the change runs the sweep as typing does.
    void set(int index, const QString& text);
    void sweep();

    // Shows a tab's boxes from its record, then its lists and check boxes (`showControls`). While they change
    // nothing is swept and no list or check box rule runs, so no box still holding an earlier file's text can
    // reach the record; one sweep at the end applies the edit rules to the loaded values.
    void fill(TxtRange range, const std::function<void()>& showControls = {});
    // A list's rule runs on every change of its text and on every choice of an entry, except during a fill.
    void onListChange(QComboBox* combo, const std::function<void()>& rule);
    // A check box's rule runs when it is toggled, except during a fill.
    void onToggle(QCheckBox* check, const std::function<void()>& rule);

private:
    std::array<QLineEdit*, txtCount> m_boxes;
    Records m_records;
    std::function<void()> m_swept;
    bool m_filling = false;
};

} // namespace velmora
