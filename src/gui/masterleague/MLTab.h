#pragma once

#include "core/masterleague/Baza_ML.h"
#include "gui/RecordTab.h"

namespace velmora {

// The Master League tab: money, the eight settings as lists, and the save the user opened.
class MLTab : public RecordTab {
public:
    // Fills the tab's lists and wires them.
    MLTab(const TabServices& services);

    // Loads the save named in Lokalizacja_ML and, when that succeeds, fills the tab; a failure shows nothing.
    void LoadML() { load(); }

private:
    void showControls() override;
};

// The tab's lists: names for the codes in its setting boxes and back.
namespace ML {

void FillMLLists(const MainControls& ui);
void ShowMLCodes(const MainControls& ui, const TxtBoxes& boxes);
// The ...ToCode procedure of the list in row `list` of fieldLists (Combo4 to Combo11).
void SettingToCode(const MainControls& ui, TxtBoxes& boxes, std::size_t list);

} // namespace ML

} // namespace velmora
