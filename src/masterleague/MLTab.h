#pragma once

namespace velmora {
class MainWindow;
}

// The Master League tab's lists: names for the codes in txt 15 to 22 and back.
namespace velmora::ML {

void FillMLLists(MainWindow& window);
void ShowMLCodes(MainWindow& window);
// The ...ToCode procedure of setting `setting` (0 = Level ... 7 = Tran, in the order of the code tables).
void SettingToCode(MainWindow& window, int setting);

} // namespace velmora::ML
