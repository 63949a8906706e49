#pragma once

#include "core/record/LittleEndian.h"

#include <cstdint>
#include <span>

namespace velmora {

// Some values are stored more than once; only the first place is read, a save writes all of them.
enum class Copy { Read, WriteOnly };

// Enough for the widest value any row holds (the 106-byte tail of a catalogue entry).
inline constexpr std::size_t maxFieldWidth = 128;

// One row of a record's layout: where a member of `Values` lies in the file and how it is coded.
// Load and save walk the same rows, so the two can never disagree.
template <class Values> struct FieldRow {
    std::uint64_t offset;
    std::size_t width;
    Copy copy;
    void (*decode)(Values&, const std::uint8_t*);
    void (*encode)(const Values&, std::uint8_t*);
};

namespace detail {
template <class> struct MemberOf;
template <class Class, class Type> struct MemberOf<Type Class::*> {
    using Owner = Class;
    using Value = Type;
};
} // namespace detail

template <auto Member>
constexpr FieldRow<typename detail::MemberOf<decltype(Member)>::Owner> field(std::uint64_t offset,
                                                                             Copy copy = Copy::Read) {
    using Values = typename detail::MemberOf<decltype(Member)>::Owner;
    using Value = typename detail::MemberOf<decltype(Member)>::Value;
    static_assert(storedWidth<Value>() <= maxFieldWidth);
    return {offset, storedWidth<Value>(), copy,
            [](Values& values, const std::uint8_t* in) { values.*Member = decodeLE<Value>(in); },
            [](const Values& values, std::uint8_t* out) { encodeLE(values.*Member, out); }};
}

// The highest byte any row touches, plus one: the size of a complete file.
template <class Values> constexpr std::uint64_t layoutEnd(std::span<const FieldRow<Values>> rows) {
    std::uint64_t end = 0;
    for (const auto& row : rows)
        end = row.offset + row.width > end ? row.offset + row.width : end;
    return end;
}

// True when no two rows share a byte, unless one of them is a stored copy: each byte of a file belongs to one
// value, so that no save can write two values over each other.
template <class Values> constexpr bool rowsAreDisjoint(std::span<const FieldRow<Values>> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            const bool overlap =
                rows[i].offset < rows[j].offset + rows[j].width && rows[j].offset < rows[i].offset + rows[i].width;
            if (overlap && rows[i].copy == Copy::Read && rows[j].copy == Copy::Read)
                return false;
        }
    return true;
}

} // namespace velmora
