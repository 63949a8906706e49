#pragma once

#include "core/record/ByteStore.h"

#include <algorithm>
#include <system_error>

namespace velmora::test {

// Another store that fails with `error` once an access reaches `failAt`: what lies before that place is read or
// written, the rest is not, as when a disk fails part-way.
class FailingStore final : public ByteStore {
public:
    FailingStore(ByteStore& inner, std::uint64_t failAt, std::errc error)
        : m_inner(inner)
        , m_failAt(failAt)
        , m_error(error) {}
    [[nodiscard]] std::uint64_t size() const override { return m_inner.size(); }
    void readAt(std::uint64_t offset, std::span<std::uint8_t> out) const override {
        const auto first = passing(offset, out.size());
        m_inner.readAt(offset, out.first(first));
        if (first < out.size())
            throw std::system_error(std::make_error_code(m_error), "cannot read file");
    }
    void writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
        const auto first = passing(offset, bytes.size());
        m_inner.writeAt(offset, bytes.first(first));
        if (first < bytes.size())
            throw std::system_error(std::make_error_code(m_error), "cannot write file");
    }

private:
    // How many bytes from `offset` may pass before the failure.
    [[nodiscard]] std::size_t passing(std::uint64_t offset, std::size_t size) const {
        return offset >= m_failAt ? 0 : static_cast<std::size_t>(std::min<std::uint64_t>(size, m_failAt - offset));
    }

    ByteStore& m_inner;
    std::uint64_t m_failAt;
    std::errc m_error;
};

} // namespace velmora::test
