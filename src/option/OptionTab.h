#pragma once

namespace velmora {
class MainWindow;
}

// The OPTION tab's translations between codes in the txt boxes and its check boxes and lists. They only
// write into boxes; the field sweep carries the boxes into the option record.
namespace velmora::Extra {

void FillOptionLists(MainWindow& window);
void ShowOptionCodes(MainWindow& window);
// `check` is 1 to 8 (Check1 to Check8).
void CheckToCode(MainWindow& window, int check);
void LevelToCode(MainWindow& window);
void TimeToCode(MainWindow& window);

} // namespace velmora::Extra
