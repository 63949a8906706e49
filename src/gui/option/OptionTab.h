#pragma once

#include "core/option/Baza_Option.h"
#include "gui/RecordTab.h"

namespace velmora {

// The OPTION tab: the unlock check boxes, the match setting lists and the option file's boxes. Its file is
// OPTION.bin of the save folder.
class OptionTab : public RecordTab {
public:
    // Fills the tab's lists and wires its check boxes and lists.
    OptionTab(const TabServices& services);

    // Opens the option file named in Spd_Zapis_txt; without one the tab's frames and Save are switched off.
    void LoadOption();

private:
    void showControls() override;
};

// The tab's translations between codes in the txt boxes and its check boxes and lists. They only write
// into boxes; each box's change goes to the option file's document.
namespace Extra {

void FillOptionLists(const MainControls& ui);
void ShowOptionCodes(const MainControls& ui, const TxtBoxes& boxes);
// `check` is 1 to 8 (Check1 to Check8).
void CheckToCode(const MainControls& ui, TxtBoxes& boxes, int check);
// `list` is the list's row in fieldLists (Combo2: Level, Combo3: Time).
void ListToCode(const MainControls& ui, TxtBoxes& boxes, std::size_t list);

} // namespace Extra

} // namespace velmora
