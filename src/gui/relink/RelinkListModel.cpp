/*
 * Presents a catalogue's names as list rows and narrows them by a folded substring match.
 * setCatalogue resets the model and drops any filter. setFilterText folds every name once, on the
 * first non-empty filter, then keeps the matching entry numbers in ascending order, which rowOf
 * relies on for its binary search. entryAt and rowOf translate between rows and catalogue entries.
 */
#include "gui/relink/RelinkListModel.h"

#include "core/relink/Baza_Relink.h"
#include "save/common/NameFolding.h"
#include "save/common/TextCodec.h"

#include <algorithm>
#include <array>

namespace velmora {

RelinkListModel::RelinkListModel(QObject* parent)
    : QAbstractListModel(parent) {}

void RelinkListModel::setCatalogue(const Baza_Relink& catalogue) {
    beginResetModel();
    m_catalogue = &catalogue;
    m_count = catalogue.Count();
    m_foldedNames.clear(); // folded at the first filter: opening the window does not wait for it
    m_visible.clear();
    m_filtered = false;
    endResetModel();
}

void RelinkListModel::setFilterText(const QString& text) {
    // A text that folds to nothing turns the filter off, so every entry shows again.
    const std::string needle = foldedText(text);
    beginResetModel();
    m_filtered = !needle.empty();
    m_visible.clear();
    if (m_filtered) {
        // The folded names are built once and reused by later filters; only setCatalogue clears
        // them.
        if (m_foldedNames.empty() && m_catalogue) {
            m_foldedNames.reserve(static_cast<std::size_t>(m_count));
            for (int entry = 0; entry < m_count; ++entry)
                m_foldedNames.push_back(foldedName(m_catalogue->Get_Nazwa(entry)));
        }
        // Entries are pushed in increasing order, which keeps m_visible sorted.
        for (std::size_t entry = 0; entry < m_foldedNames.size(); ++entry)
            if (m_foldedNames[entry].find(needle) != std::string::npos)
                m_visible.push_back(static_cast<int>(entry));
    }
    endResetModel();
}

int RelinkListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return m_filtered ? static_cast<int>(m_visible.size()) : m_count;
}

int RelinkListModel::entryAt(int row) const {
    if (row < 0 || row >= rowCount())
        return -1;
    return m_filtered ? m_visible[static_cast<std::size_t>(row)] : row;
}

int RelinkListModel::rowOf(int entry) const {
    if (!m_filtered)
        return entry >= 0 && entry < rowCount() ? entry : -1;
    // The binary search is valid because m_visible is ascending. An entry the filter hides gives
    // -1.
    const auto found = std::lower_bound(m_visible.begin(), m_visible.end(), entry);
    return found != m_visible.end() && *found == entry ? static_cast<int>(found - m_visible.begin()) : -1;
}

QVariant RelinkListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !m_catalogue)
        return {};
    const int entry = entryAt(index.row());
    if (entry < 0)
        return {};
    return fromCodePage(m_catalogue->Get_Nazwa(entry));
}

} // namespace velmora
