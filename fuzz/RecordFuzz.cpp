// A save record loads whatever file it is given; a save of what it loaded changes only the record's places.
#include "FuzzFile.h"
#include "legend/Baza_BL.h"
#include "masterleague/Baza_ML.h"
#include "option/Baza_Option.h"

#include <algorithm>
#include <cstdlib>

using Record = VELMORA_FUZZ_RECORD;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto input = velmora::fuzz::scratch("input.bin");
    static const auto copy = velmora::fuzz::scratch("copy.bin");
    Record record;
    const auto end = velmora::layoutEnd(record.layout());
    const auto bytes = velmora::fuzz::stretched(data, size, end + 64);
    velmora::fuzz::writeFile(input, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    if (!record.Wczytaj(input))
        std::abort(); // any existing file loads

    velmora::fuzz::writeFile(copy, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    record.Zapisz(copy);
    const auto saved = velmora::fuzz::readFile(copy);
    if (saved.size() != std::max<std::size_t>(bytes.size(), end))
        std::abort();
    // Expected: the input, zero-extended, with the record's places taken from what was saved.
    std::string expected = bytes;
    expected.resize(saved.size(), '\0');
    for (const auto& row : record.layout())
        expected.replace(row.offset, row.width, saved, row.offset, row.width);
    if (expected != saved)
        std::abort();
    // Loading the file it saved gives back the same values.
    Record reread;
    if (!reread.Wczytaj(copy))
        std::abort();
    reread.Zapisz(input);
    if (velmora::fuzz::readFile(input) != saved.substr(0, std::max<std::size_t>(bytes.size(), end)))
        std::abort();
    return 0;
}
