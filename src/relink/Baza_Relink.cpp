/*
 * Reads a table of fixed 228-byte records that follows a header in one file, and hands out each
 * record's fields by index. Wczytaj must run first: until it succeeds the table is empty, so every
 * getter returns empty text or zero. Each getter goes through record(), which clamps the index
 * into the table, then reads its field at a fixed offset inside that record.
 */
#include "relink/Baza_Relink.h"

#include "platform/RawFile.h"
#include "record/LittleEndian.h"
#include "record/SaveRecord.h"

#include <algorithm>
#include <system_error>

namespace velmora {

namespace {

// Places inside one 228-byte record.
constexpr std::size_t nameAt = 0, nameWidth = 46;
constexpr std::size_t shirtNameAt = 46, shirtNameWidth = 71;
constexpr std::size_t idAt = 117;
constexpr std::size_t faceAt = 118;
constexpr std::size_t hairAt = 120;
constexpr std::size_t tailAt = 122, tailWidth = 106;
static_assert(tailAt + tailWidth == Baza_Relink::recordSize);

std::string text(const std::uint8_t* record, std::size_t at, std::size_t width) {
    return {reinterpret_cast<const char*>(record + at), width};
}

} // namespace

bool Baza_Relink::File_Exists(const std::filesystem::path& Str_Path) const {
    return pathExists(Str_Path);
}

// An empty path reuses the one given to an earlier call. The table is emptied before the read, so
// a failed read leaves Count() at zero instead of the old records.
bool Baza_Relink::Wczytaj(const std::filesystem::path& Str_Path) {
    if (!Str_Path.empty())
        m_path = Str_Path;
    if (!File_Exists(m_path))
        return false;
    m_table.clear();
    m_loaded = true;
    try {
        const RawFile file(m_path, RawFile::Mode::Read);
        file.readAt(0, m_header);
        // The records go into a local vector first, so m_table only takes them once the whole read
        // has succeeded.
        std::vector<std::uint8_t> table(recordSize * recordCount);
        file.readAt(headerSize, table);
        m_table = std::move(table);
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

std::int32_t Baza_Relink::Count() const {
    return static_cast<std::int32_t>(m_table.size() / recordSize);
}

const std::uint8_t* Baza_Relink::record(std::int32_t Index) const {
    if (!m_loaded || Count() < 1)
        return nullptr;
    // An index out of range is pulled to the nearest record: -3 gives record 0 and Count() gives
    // the last one. Record 2 starts at byte 2 * 228 = 456.
    const auto checked = std::clamp(Index, 0, Count() - 1);
    return m_table.data() + static_cast<std::size_t>(checked) * recordSize;
}

std::string Baza_Relink::Get_Nazwa(std::int32_t Index) const {
    const auto* r = record(Index);
    if (!r)
        return {};
    // The name ends at its first zero byte, or fills all 46 bytes when there is none.
    const auto* end = std::find(r + nameAt, r + nameAt + nameWidth, std::uint8_t{0});
    return text(r, nameAt, static_cast<std::size_t>(end - (r + nameAt)));
}

std::string Baza_Relink::Get_SNazwa(std::int32_t Index) const {
    const auto* r = record(Index);
    // Unlike Get_Nazwa, the shirt name keeps all 71 bytes, padding included.
    return r ? text(r, shirtNameAt, shirtNameWidth) : std::string{};
}

std::uint8_t Baza_Relink::Get_ID(std::int32_t Index) const {
    const auto* r = record(Index);
    return r ? r[idAt] : 0;
}

std::int16_t Baza_Relink::Get_Relink(std::int32_t Index) const {
    const auto* r = record(Index);
    return r ? decodeLE<std::int16_t>(r + faceAt) : 0;
}

std::int16_t Baza_Relink::Get_Relink2(std::int32_t Index) const {
    const auto* r = record(Index);
    return r ? decodeLE<std::int16_t>(r + hairAt) : 0;
}

std::string Baza_Relink::Get_Koniec(std::int32_t Index) const {
    const auto* r = record(Index);
    return r ? text(r, tailAt, tailWidth) : std::string{};
}

} // namespace velmora
