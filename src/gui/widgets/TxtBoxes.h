#pragma once

#include "core/fields/NumberText.h"
#include "gui/widgets/FieldControls.h"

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

// The `txt` boxes of the three tabs over the three records. A change of a box's text, typed or set, goes to the
// handler of its record's kind (its tab), unless the program is showing values in the boxes.
class TxtBoxes : public QObject {
public:
    using EditHandler = std::function<void(const Field& field, const QString& text)>;

    TxtBoxes(const std::array<QLineEdit*, txtCount>& boxes, Records records, QObject* parent);

    [[nodiscard]] QLineEdit* box(int txt) const { return m_boxes[static_cast<std::size_t>(txt)]; }
    [[nodiscard]] QLineEdit* box(const Field& field) const;
    [[nodiscard]] QString text(int txt) const;
    [[nodiscard]] QString text(const Field& field) const;
    [[nodiscard]] const Records& records() const { return m_records; }
    // Sets a box from the program; its handler takes the change as it takes typing.
    void set(int txt, const QString& text);
    void set(const Field& field, const QString& text);
    // Where the changes of the boxes of `kind` go.
    void onEdit(RecordKind kind, EditHandler handler);

    // Shows values: while `show` runs, the boxes' changes reach no handler and no list or check box rule runs.
    void showing(const std::function<void()>& show);
    // A list's rule runs on every change of its text and on every choice of an entry, except while showing.
    void onListChange(QComboBox* combo, const std::function<void()>& rule);
    // A check box's rule runs when it is toggled, except while showing.
    void onToggle(QCheckBox* check, const std::function<void()>& rule);

private:
    std::array<QLineEdit*, txtCount> m_boxes;
    Records m_records;
    std::array<EditHandler, 3> m_handlers; // by RecordKind
    bool m_showing = false;
};

} // namespace velmora
