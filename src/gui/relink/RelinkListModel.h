#pragma once

#include <QAbstractListModel>
#include <string>
#include <vector>

namespace velmora {

class Baza_Relink;

// The catalogue's names as list lines, optionally narrowed to the names that contain a text, ignoring case
// and accents. Without a filter, line k is catalogue entry k.
class RelinkListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit RelinkListModel(QObject* parent = nullptr);

    // Takes the names of every entry of `catalogue` (which must outlive the model) and clears the filter.
    void setCatalogue(const Baza_Relink& catalogue);
    void setFilterText(const QString& text);

    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

    [[nodiscard]] int entryAt(int row) const;
    // The line that shows `entry`, or -1 when the filter hides it.
    [[nodiscard]] int rowOf(int entry) const;

private:
    const Baza_Relink* m_catalogue = nullptr;
    int m_count = 0;
    std::vector<std::string> m_foldedNames; // one per entry once a filter has been typed, else none
    std::vector<int> m_visible;             // entries shown, in file order
    bool m_filtered = false;
};

} // namespace velmora
