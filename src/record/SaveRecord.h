#pragma once

#include "platform/RawFile.h"
#include "record/FieldLayout.h"

#include <array>
#include <filesystem>
#include <span>
#include <system_error>

namespace velmora {

// True when something (a file or a folder) exists at the path; nothing is opened.
bool pathExists(const std::filesystem::path& Str_Path);

// The common life of the three save records: a set of typed values at fixed places of one file.
// A load takes all values over at once or none; a save writes only the record's places, in place.
template <class Values> class SaveRecord {
public:
    [[nodiscard]] bool File_Exists(const std::filesystem::path& Str_Path) const { return pathExists(Str_Path); }

    // False, with the record unchanged, when the path names nothing or the file cannot be read.
    bool Wczytaj(const std::filesystem::path& Str_Path) {
        if (!File_Exists(Str_Path))
            return false;
        try {
            const RawFile file(Str_Path, RawFile::Mode::Read);
            Values loaded{};
            std::array<std::uint8_t, maxFieldWidth> bytes{};
            for (const auto& row : m_layout) {
                if (row.copy != Copy::Read)
                    continue;
                file.readAt(row.offset, std::span(bytes.data(), row.width));
                row.decode(loaded, bytes.data());
            }
            m_values = loaded;
            m_loaded = true;
            return true;
        } catch (const std::system_error&) {
            return false;
        }
    }

    // False when nothing has been loaded yet (no file is touched then). Writes only into an existing file
    // that already reaches past the record's last byte: a save is never created, grown or shrunk. A missing
    // or short file and any disk failure throw std::system_error; the file is closed either way.
    bool Zapisz(const std::filesystem::path& Str_Path) const {
        if (!m_loaded)
            return false;
        RawFile file(Str_Path, RawFile::Mode::ReadWrite);
        if (file.size() < fileSizeNeeded())
            throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                                    "the file is shorter than the record");
        std::array<std::uint8_t, maxFieldWidth> bytes{};
        for (const auto& row : m_layout) {
            row.encode(m_values, bytes.data());
            file.writeAt(row.offset, std::span<const std::uint8_t>(bytes.data(), row.width));
        }
        file.close();
        return true;
    }

    [[nodiscard]] bool Loaded() const { return m_loaded; }
    // The least size of a file of this kind: the end of the record's last field.
    [[nodiscard]] std::uint64_t fileSizeNeeded() const { return layoutEnd(m_layout); }
    [[nodiscard]] std::span<const FieldRow<Values>> layout() const { return m_layout; }

protected:
    explicit SaveRecord(std::span<const FieldRow<Values>> layout)
        : m_layout(layout) {}

    Values m_values{};

private:
    std::span<const FieldRow<Values>> m_layout;
    bool m_loaded = false;
};

} // namespace velmora
