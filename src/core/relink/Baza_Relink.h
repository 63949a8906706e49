#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace velmora {

// Makes growing a byte vector leave the new bytes as they are: a read fills every one of them at once (a byte
// store fills past the end of its bytes with zeros), so zeroing them first would only cost time.
template <class T> struct FilledByReadAllocator : std::allocator<T> {
    template <class U> struct rebind { using other = FilledByReadAllocator<U>; };
    template <class U> void construct(U* place) noexcept { ::new (static_cast<void*>(place)) U; }
    template <class U, class... Arguments> void construct(U* place, Arguments&&... arguments) {
        ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }
};

class ByteStore;

// Read-only catalogue of the players in the edit data file EDIT.bin: 10160 records of 228 bytes after a
// 466-byte header. The table is kept as read and each answer is decoded from it on demand.
class Baza_Relink {
public:
    static constexpr std::size_t headerSize = 466;
    static constexpr std::size_t recordSize = 228;
    static constexpr std::int32_t recordCount = 10160;

    [[nodiscard]] const std::filesystem::path& Path() const { return m_path; }
    void setPath(std::filesystem::path value) { m_path = std::move(value); }

    // Out-of-range indexes answer for the first or last entry; before a load every answer is empty or 0.
    [[nodiscard]] std::string Get_Nazwa(std::int32_t Index) const;
    [[nodiscard]] std::string Get_SNazwa(std::int32_t Index) const;
    [[nodiscard]] std::uint8_t Get_ID(std::int32_t Index) const;
    [[nodiscard]] std::int16_t Get_Relink(std::int32_t Index) const;
    [[nodiscard]] std::int16_t Get_Relink2(std::int32_t Index) const;
    [[nodiscard]] std::string Get_Koniec(std::int32_t Index) const;

    // Reads the whole table in one pass. An empty path loads the path set before. Bytes beyond the end of a
    // short file read as 0. A file that passes the existence test but cannot be read leaves the catalogue
    // empty and marked loaded.
    bool Wczytaj(const std::filesystem::path& Str_Path);
    // The same from bytes at hand (the path stays as it was).
    bool Wczytaj(const ByteStore& bytes);
    // Why the last load failed.
    [[nodiscard]] std::error_code lastError() const { return m_lastError; }
    [[nodiscard]] bool File_Exists(const std::filesystem::path& Str_Path) const;
    [[nodiscard]] std::int32_t Count() const;
    [[nodiscard]] bool Loaded() const { return m_loaded; }

private:
    [[nodiscard]] const std::uint8_t* record(std::int32_t Index) const;

    std::filesystem::path m_path;
    bool m_loaded = false;
    std::vector<std::uint8_t, FilledByReadAllocator<std::uint8_t>> m_table; // the header, then the entries read
    std::int32_t m_count = 0;
    std::error_code m_lastError;
};

} // namespace velmora
