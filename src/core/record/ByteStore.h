#pragma once

#include "core/file/RawFile.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <system_error>
#include <vector>

namespace velmora {

// Bytes at positions, under the records and the catalogue: a file or a block of memory (the tests add one that
// fails on purpose). Reading past the end gives 0; writing never changes the size. Every failure throws
// std::system_error carrying the reason.
class ByteStore {
public:
    virtual ~ByteStore() = default;
    [[nodiscard]] virtual std::uint64_t size() const = 0;
    virtual void readAt(std::uint64_t offset, std::span<std::uint8_t> out) const = 0;
    virtual void writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) = 0;
};

// A file, opened for as long as the store lives.
class FileStore final : public ByteStore {
public:
    FileStore(const std::filesystem::path& path, RawFile::Mode mode, std::uint64_t largest = anySize)
        : m_file(path, mode, largest) {}
    [[nodiscard]] std::uint64_t size() const override { return m_file.size(); }
    void readAt(std::uint64_t offset, std::span<std::uint8_t> out) const override { m_file.readAt(offset, out); }
    void writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override;
    // Closes now, so that a failure the system reports only at close reaches the caller.
    void close() { m_file.close(); }

private:
    RawFile m_file;
};

// Bytes held by the caller; their number never changes.
class MemoryStore final : public ByteStore {
public:
    explicit MemoryStore(std::span<std::uint8_t> bytes)
        : m_bytes(bytes) {}
    [[nodiscard]] std::uint64_t size() const override { return m_bytes.size(); }
    void readAt(std::uint64_t offset, std::span<std::uint8_t> out) const override;
    void writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override;

private:
    std::span<std::uint8_t> m_bytes;
};

// Another store, read only, that remembers what each read returned, so that a later pass over the same file can
// confirm that every place read then still held those bytes.
class RecordingStore final : public ByteStore {
public:
    explicit RecordingStore(const ByteStore& inner)
        : m_inner(inner) {}
    [[nodiscard]] std::uint64_t size() const override { return m_inner.size(); }
    void readAt(std::uint64_t offset, std::span<std::uint8_t> out) const override;
    void writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override;
    // True when `piece`, the bytes found at `offset`, agrees with every remembered read that overlaps it.
    [[nodiscard]] bool agrees(std::uint64_t offset, std::span<const std::uint8_t> piece) const;
    // Why a read failed, for a caller that only learns that the load failed.
    [[nodiscard]] std::error_code failure() const { return m_failure; }

private:
    struct Read {
        std::uint64_t offset;
        std::vector<std::uint8_t> bytes;
    };
    const ByteStore& m_inner;
    mutable std::vector<Read> m_reads;
    mutable std::error_code m_failure;
};

} // namespace velmora
