/*
 * Backs the byte stores: file and memory writes throw std::system_error for any range that ends
 * past the current size, memory reads copy what lies inside and fill the rest of the output with
 * zeros, and the recording store forwards reads to its inner store, keeping each result so that
 * agrees can compare later bytes with it.
 */
#include "core/record/ByteStore.h"

#include <algorithm>

namespace velmora {

namespace {

[[noreturn]] void refuseGrowth() {
    throw std::system_error(std::make_error_code(std::errc::invalid_argument), "a write past the end of the bytes");
}

} // namespace

void FileStore::writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    if (offset + bytes.size() > m_file.size())
        refuseGrowth();
    m_file.writeAt(offset, bytes);
}

void MemoryStore::readAt(std::uint64_t offset, std::span<std::uint8_t> out) const {
    // Counts the bytes that lie inside the store: with 10 bytes, offset 8 and four wanted, min(4,
    // 2) gives 2 to copy and two zeros; an offset at or past the end copies none.
    const std::size_t available =
        offset < m_bytes.size() ? static_cast<std::size_t>(std::min<std::uint64_t>(out.size(), m_bytes.size() - offset))
                                : 0;
    if (available > 0)
        std::copy_n(m_bytes.begin() + static_cast<std::ptrdiff_t>(offset), available, out.begin());
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(available), out.end(), std::uint8_t{0});
}

void MemoryStore::writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    if (offset + bytes.size() > m_bytes.size())
        refuseGrowth();
    std::copy(bytes.begin(), bytes.end(), m_bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

void RecordingStore::readAt(std::uint64_t offset, std::span<std::uint8_t> out) const {
    try {
        m_inner.readAt(offset, out);
    } catch (const std::system_error& error) {
        // The code is kept before rethrowing, so that failure() can explain a load the caller only
        // sees fail; a failed read is not remembered.
        m_failure = error.code();
        throw;
    }
    m_reads.push_back({offset, {out.begin(), out.end()}});
}

void RecordingStore::writeAt(std::uint64_t, std::span<const std::uint8_t>) {
    throw std::system_error(std::make_error_code(std::errc::operation_not_permitted), "a write into a read-only store");
}

bool RecordingStore::agrees(std::uint64_t offset, std::span<const std::uint8_t> piece) const {
    const std::uint64_t pieceEnd = offset + piece.size();
    return std::all_of(m_reads.begin(), m_reads.end(), [&](const Read& read) {
        // Clips the piece to one remembered read, and from >= to means they do not overlap, which
        // counts as agreeing; a read of 4 bytes at 10 against a piece of 4 at 12 compares read
        // bytes 2 to 3 with piece bytes 0 to 1.
        const std::uint64_t from = std::max(offset, read.offset);
        const std::uint64_t to = std::min<std::uint64_t>(pieceEnd, read.offset + read.bytes.size());
        return from >= to || std::equal(read.bytes.begin() + static_cast<std::ptrdiff_t>(from - read.offset),
                                        read.bytes.begin() + static_cast<std::ptrdiff_t>(to - read.offset),
                                        piece.begin() + static_cast<std::ptrdiff_t>(from - offset));
    });
}

} // namespace velmora
