#pragma once

#include "core/record/ByteStore.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace velmora::fuzz {

// The checksum tool works on files, so its inputs go through a real one.
inline std::filesystem::path scratch(const char* name) {
    return std::filesystem::temp_directory_path() / ("velmora-fuzz-" + std::to_string(::getpid()) + "-" + name);
}

inline void writeFile(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// A fuzz input as the bytes of a file, read on demand, never copied. Mostly the input as it is; one input in
// sixteen is stretched to any length below `limit` (the first three bytes choose the length, the rest
// repeats), so that far fields, full-size files and files too short for a record are all reached.
class PatternStore final : public ByteStore {
public:
    PatternStore(const std::uint8_t* data, std::size_t size, std::uint64_t limit)
        : m_data(data)
        , m_period(size)
        , m_length(size) {
        if (size >= 4 && (data[0] & 0x0F) == 0) {
            m_data = data + 3;
            m_period = size - 3;
            m_length = (data[0] | data[1] << 8 | data[2] << 16) % limit;
        }
    }
    [[nodiscard]] std::uint64_t size() const override { return m_length; }
    void readAt(std::uint64_t offset, std::span<std::uint8_t> out) const override {
        const auto wanted = offset < m_length ? std::min<std::uint64_t>(out.size(), m_length - offset) : 0;
        std::size_t done = 0;
        // One period from the input, then copies of what is already there, doubling each time.
        while (done < wanted && done < m_period) {
            const auto at = static_cast<std::size_t>((offset + done) % m_period);
            const auto piece = std::min<std::size_t>(wanted - done, m_period - at);
            std::copy_n(m_data + at, piece, out.begin() + static_cast<std::ptrdiff_t>(done));
            done += piece;
        }
        while (done < wanted) {
            const auto repeat = done / m_period * m_period;
            const auto piece = std::min<std::size_t>(wanted - done, repeat);
            std::copy_n(out.begin() + static_cast<std::ptrdiff_t>(done - repeat), piece,
                        out.begin() + static_cast<std::ptrdiff_t>(done));
            done += piece;
        }
        std::fill(out.begin() + static_cast<std::ptrdiff_t>(done), out.end(), std::uint8_t{0});
    }
    void writeAt(std::uint64_t, std::span<const std::uint8_t>) override {
        throw std::system_error(std::make_error_code(std::errc::read_only_file_system), "the input is read-only");
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_period;
    std::uint64_t m_length;
};

// Writes over another store, kept aside: what a save changed, and where.
class OverlayStore final : public ByteStore {
public:
    explicit OverlayStore(const ByteStore& base)
        : m_base(base) {}
    [[nodiscard]] std::uint64_t size() const override { return m_base.size(); }
    void readAt(std::uint64_t offset, std::span<std::uint8_t> out) const override {
        m_base.readAt(offset, out);
        for (const auto& [at, bytes] : m_writes) {
            for (std::size_t i = 0; i < bytes.size(); ++i)
                if (at + i >= offset && at + i < offset + out.size())
                    out[static_cast<std::size_t>(at + i - offset)] = bytes[i];
        }
    }
    void writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
        if (offset + bytes.size() > size())
            throw std::system_error(std::make_error_code(std::errc::invalid_argument), "past the end");
        m_writes[offset].assign(bytes.begin(), bytes.end());
    }
    [[nodiscard]] const std::map<std::uint64_t, std::vector<std::uint8_t>>& writes() const { return m_writes; }

private:
    const ByteStore& m_base;
    std::map<std::uint64_t, std::vector<std::uint8_t>> m_writes;
};

} // namespace velmora::fuzz
