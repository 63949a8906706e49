// A save record loads whatever bytes it is given; a save of what it loaded writes only the record's places,
// and bytes too short for the record are refused untouched.
#include "FuzzInput.h"
#include "core/legend/Baza_BL.h"
#include "core/masterleague/Baza_ML.h"
#include "core/option/Baza_Option.h"

#include <algorithm>
#include <cstdlib>

using Record = VELMORA_FUZZ_RECORD;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Record record;
    const auto end = record.fileSizeNeeded();
    const velmora::fuzz::PatternStore input(data, size, end + 64);
    if (!record.Wczytaj(input))
        std::abort(); // any bytes load

    velmora::fuzz::OverlayStore saved(input);
    if (input.size() < end) {
        try {
            record.Zapisz(saved);
        } catch (const std::system_error&) {
            if (!saved.writes().empty())
                std::abort();
            return 0;
        }
        std::abort(); // a short file must be refused
    }
    record.Zapisz(saved);
    // Each write is exactly one of the record's places.
    const auto layout = record.layout();
    for (const auto& write : saved.writes()) {
        const bool isARow = std::any_of(layout.begin(), layout.end(), [&](const auto& row) {
            return row.offset == write.first && row.width == write.second.size();
        });
        if (!isARow)
            std::abort();
    }
    // Loading what it saved and saving again writes the same bytes.
    Record reread;
    if (!reread.Wczytaj(saved))
        std::abort();
    velmora::fuzz::OverlayStore again(input);
    reread.Zapisz(again);
    if (again.writes() != saved.writes())
        std::abort();
    return 0;
}
