#include "core/relink/Baza_Relink.h"

#include "core/record/ByteStore.h"
#include "core/record/FieldLayout.h"
#include "core/record/SaveRecord.h"

#include <algorithm>
#include <system_error>

namespace velmora {

namespace {

// One 228-byte entry of the catalogue, described with the same rows as the save records.
struct Entry {
    std::array<char, 46> Name{};
    std::array<char, 71> ShirtName{};
    std::uint8_t ID = 0;
    std::int16_t Face = 0;
    std::int16_t Hair = 0;
    std::array<char, 106> Tail{};
};

constexpr auto nameRow = field<&Entry::Name>(0);
constexpr auto shirtNameRow = field<&Entry::ShirtName>(46);
constexpr auto idRow = field<&Entry::ID>(117);
constexpr auto faceRow = field<&Entry::Face>(118);
constexpr auto hairRow = field<&Entry::Hair>(120);
constexpr auto tailRow = field<&Entry::Tail>(122);
constexpr std::array<FieldRow<Entry>, 6> entryLayout{nameRow, shirtNameRow, idRow, faceRow, hairRow, tailRow};
static_assert(layoutEnd<Entry>(entryLayout) == Baza_Relink::recordSize);
static_assert(rowsAreDisjoint<Entry>(entryLayout));

// The value of one row of the entry at `record`.
template <auto Member> auto read(const std::uint8_t* record, const FieldRow<Entry>& row) {
    Entry entry;
    row.decode(entry, record + row.offset);
    return entry.*Member;
}

template <std::size_t N> std::string text(const std::array<char, N>& bytes) {
    return {bytes.begin(), bytes.end()};
}

} // namespace

bool Baza_Relink::File_Exists(const std::filesystem::path& Str_Path) const {
    return pathExists(Str_Path);
}

bool Baza_Relink::Wczytaj(const std::filesystem::path& Str_Path) {
    if (!Str_Path.empty())
        m_path = Str_Path;
    if (!File_Exists(m_path)) {
        m_lastError = std::make_error_code(std::errc::no_such_file_or_directory);
        return false;
    }
    // A file that cannot even be opened (on Windows, a folder) leaves the catalogue empty, as a failed read does.
    m_table.clear();
    m_count = 0;
    m_loaded = true;
    try {
        const FileStore file(m_path, RawFile::Mode::Read);
        return Wczytaj(file);
    } catch (const std::system_error& error) {
        m_lastError = error.code();
        return false;
    }
}

bool Baza_Relink::Wczytaj(const ByteStore& bytes) {
    m_count = 0;
    m_loaded = true;
    try {
        // One read takes the header and the entries the file reaches, kept in that order; the rest of a short
        // file's entries read as zeros. The table keeps its memory from an earlier load.
        const std::uint64_t present = bytes.size() > headerSize ? bytes.size() - headerSize : 0;
        const auto reached = std::min<std::uint64_t>(recordCount, (present + recordSize - 1) / recordSize);
        m_table.resize(headerSize + static_cast<std::size_t>(reached) * recordSize);
        bytes.readAt(0, m_table);
        m_count = recordCount;
        m_lastError.clear();
        return true;
    } catch (const std::system_error& error) {
        m_table.clear();
        m_lastError = error.code();
        return false;
    }
}

std::int32_t Baza_Relink::Count() const {
    return m_count;
}

const std::uint8_t* Baza_Relink::record(std::int32_t Index) const {
    if (!m_loaded || Count() < 1)
        return nullptr;
    static constexpr std::array<std::uint8_t, recordSize> zeros{};
    const auto at = headerSize + static_cast<std::size_t>(std::clamp(Index, 0, Count() - 1)) * recordSize;
    return at < m_table.size() ? m_table.data() + at : zeros.data();
}

std::string Baza_Relink::Get_Nazwa(std::int32_t Index) const {
    const auto* r = record(Index);
    if (!r)
        return {};
    const auto name = read<&Entry::Name>(r, nameRow);
    return {name.begin(), std::find(name.begin(), name.end(), '\0')};
}

std::string Baza_Relink::Get_SNazwa(std::int32_t Index) const {
    const auto* r = record(Index);
    return r ? text(read<&Entry::ShirtName>(r, shirtNameRow)) : std::string{};
}

std::uint8_t Baza_Relink::Get_ID(std::int32_t Index) const {
    const auto* r = record(Index);
    return r ? read<&Entry::ID>(r, idRow) : std::uint8_t{0};
}

std::int16_t Baza_Relink::Get_Relink(std::int32_t Index) const {
    const auto* r = record(Index);
    return r ? read<&Entry::Face>(r, faceRow) : std::int16_t{0};
}

std::int16_t Baza_Relink::Get_Relink2(std::int32_t Index) const {
    const auto* r = record(Index);
    return r ? read<&Entry::Hair>(r, hairRow) : std::int16_t{0};
}

std::string Baza_Relink::Get_Koniec(std::int32_t Index) const {
    const auto* r = record(Index);
    return r ? text(read<&Entry::Tail>(r, tailRow)) : std::string{};
}

} // namespace velmora
