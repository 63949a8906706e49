// A save record loads whatever bytes it is given; a save of what it loaded changes only the record's places,
// and bytes too short for the record are refused untouched.
#include "FuzzFile.h"
#include "legend/Baza_BL.h"
#include "masterleague/Baza_ML.h"
#include "option/Baza_Option.h"

#include <algorithm>
#include <cstdlib>

using Record = VELMORA_FUZZ_RECORD;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Record record;
    const auto end = record.fileSizeNeeded();
    auto input = velmora::fuzz::stretched(data, size, end + 64);
    const velmora::MemoryStore inputStore(input);
    if (!record.Wczytaj(inputStore))
        std::abort(); // any bytes load

    auto saved = input;
    velmora::MemoryStore savedStore(saved);
    if (saved.size() < end) {
        try {
            record.Zapisz(savedStore);
        } catch (const std::system_error&) {
            if (saved != input)
                std::abort();
            return 0;
        }
        std::abort(); // a short file must be refused
    }
    record.Zapisz(savedStore);
    // Expected: the input with the record's places taken from what was saved.
    auto expected = input;
    for (const auto& row : record.layout())
        std::copy_n(saved.begin() + static_cast<std::ptrdiff_t>(row.offset), row.width,
                    expected.begin() + static_cast<std::ptrdiff_t>(row.offset));
    if (expected != saved)
        std::abort();
    // Loading what it saved gives back the same values.
    Record reread;
    if (!reread.Wczytaj(savedStore))
        std::abort();
    auto again = input;
    velmora::MemoryStore againStore(again);
    reread.Zapisz(againStore);
    if (again != saved)
        std::abort();
    return 0;
}
