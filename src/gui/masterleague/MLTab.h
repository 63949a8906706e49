#pragma once

#include "core/masterleague/Baza_ML.h"
#include "gui/RecordTab.h"

namespace velmora {

// The Master League tab: money, the eight settings as lists, and the save the user opened.
class MLTab : public RecordTab {
public:
    // Fills the tab's lists and wires them.
    MLTab(const TabServices& services);

    void cmd_OpenML_Click() { open(); }
    // Loads the save named in Lokalizacja_ML and, when that succeeds, fills the tab; a failure shows nothing.
    void LoadML() { load(); }
    void cmd_SaveML_Click() { save(); }

private:
    void showControls() override;
};

// The tab's lists: names for the codes in its setting boxes and back.
namespace ML {

void FillMLLists(const MainControls& ui);
void ShowMLCodes(const MainControls& ui, const TxtBoxes& boxes);
// The ...ToCode procedure of setting `setting` (0 = Level ... 7 = Tran, in the order of the code tables).
void SettingToCode(const MainControls& ui, TxtBoxes& boxes, int setting);

} // namespace ML

} // namespace velmora
