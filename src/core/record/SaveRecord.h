#pragma once

#include "core/record/ByteStore.h"
#include "core/record/FieldLayout.h"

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
    using ValueSet = Values;

    [[nodiscard]] bool File_Exists(const std::filesystem::path& Str_Path) const { return pathExists(Str_Path); }

    // False, with the record unchanged, when the path names nothing or the file cannot be read; lastError()
    // then tells why.
    bool Wczytaj(const std::filesystem::path& Str_Path) {
        if (!File_Exists(Str_Path)) {
            m_lastError = std::make_error_code(std::errc::no_such_file_or_directory);
            return false;
        }
        try {
            const FileStore file(Str_Path, RawFile::Mode::Read);
            return Wczytaj(file);
        } catch (const std::system_error& error) {
            m_lastError = error.code();
            return false;
        }
    }

    // Takes all values from `bytes`, or none (false, lastError() tells why). Places past the end read as 0.
    bool Wczytaj(const ByteStore& bytes) {
        try {
            Values loaded{};
            std::array<std::uint8_t, maxFieldWidth> field{};
            for (const auto& row : m_layout) {
                if (row.copy != Copy::Read)
                    continue;
                bytes.readAt(row.offset, std::span(field.data(), row.width));
                row.decode(loaded, field.data());
            }
            m_values = loaded;
            m_loaded = true;
            m_lastError.clear();
            return true;
        } catch (const std::system_error& error) {
            m_lastError = error.code();
            return false;
        }
    }

    // False when nothing has been loaded yet (no file is touched then). Writes only into an existing file
    // that already reaches past the record's last byte: a save is never created, grown or shrunk. A missing
    // or short file and any disk failure throw std::system_error; the file is closed either way.
    bool Zapisz(const std::filesystem::path& Str_Path) const {
        if (!m_loaded)
            return false;
        FileStore file(Str_Path, RawFile::Mode::ReadWrite);
        Zapisz(file);
        file.close();
        return true;
    }

    // As above, into `bytes`; a failure part-way leaves the rows before it written.
    bool Zapisz(ByteStore& bytes) const {
        if (!m_loaded)
            return false;
        if (bytes.size() < fileSizeNeeded())
            throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                                    "the file is shorter than the record");
        std::array<std::uint8_t, maxFieldWidth> field{};
        for (const auto& row : m_layout) {
            row.encode(m_values, field.data());
            bytes.writeAt(row.offset, std::span<const std::uint8_t>(field.data(), row.width));
        }
        return true;
    }

    // All values at once, to tell whether anything changed since a moment remembered.
    [[nodiscard]] const Values& values() const { return m_values; }

    // Why the last load failed.
    [[nodiscard]] std::error_code lastError() const { return m_lastError; }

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
    std::error_code m_lastError;
};

} // namespace velmora
