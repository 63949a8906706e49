// The catalogue reads any edit data file and answers every question without failing.
#include "FuzzInput.h"
#include "core/record/ByteStore.h"
#include "core/relink/Baza_Relink.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const velmora::fuzz::PatternStore store(data, size, 2316946 + 64);
    static velmora::Baza_Relink catalogue; // one catalogue loads every input, as the relink window reloads one
    if (!catalogue.Wczytaj(store) || catalogue.Count() != 10160)
        std::abort();
    for (const std::int32_t index : {-1, 0, 1, 4000, 10159, 10160})
        if (catalogue.Get_Nazwa(index).size() > 46 || catalogue.Get_SNazwa(index).size() != 71 ||
            catalogue.Get_Koniec(index).size() != 106)
            std::abort();
    // Any index answers, clamped into the table.
    if (catalogue.Get_Relink(-static_cast<std::int32_t>(size)) != catalogue.Get_Relink(0))
        std::abort();
    return 0;
}
