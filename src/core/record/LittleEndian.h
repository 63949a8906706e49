/*
 * Converts integers to and from little-endian bytes, lowest byte first, through their unsigned
 * form, and copies fixed-size arrays byte for byte; storedWidth gives how many bytes each one
 * occupies.
 */
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace velmora {

// Whole numbers are stored little-endian whatever the host; fixed-width text is copied as it stands.
template <std::integral T> void encodeLE(T value, std::uint8_t* out) {
    // The unsigned copy makes each right shift bring in zeros, so a negative value gives its
    // two's-complement bytes.
    auto bits = static_cast<std::make_unsigned_t<T>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        out[i] = static_cast<std::uint8_t>(bits & 0xFFu);
        bits = static_cast<std::make_unsigned_t<T>>(bits >> 8);
    }
}

template <std::integral T> T decodeLE(const std::uint8_t* in) {
    std::make_unsigned_t<T> bits = 0;
    // Walks from the highest byte down, shifting the bytes taken so far up: bytes 0x34 0x12 give
    // 0x1234.
    for (std::size_t i = sizeof(T); i-- > 0;)
        bits = static_cast<std::make_unsigned_t<T>>((bits << 8) | in[i]);
    return static_cast<T>(bits);
}

template <class Byte, std::size_t N> void encodeLE(const std::array<Byte, N>& value, std::uint8_t* out) {
    std::memcpy(out, value.data(), N);
}

template <class Array>
requires(!std::integral<Array>) Array decodeLE(const std::uint8_t* in) {
    Array value{};
    std::memcpy(value.data(), in, value.size());
    return value;
}

template <class T> constexpr std::size_t storedWidth() {
    if constexpr (std::integral<T>)
        return sizeof(T);
    else
        return std::tuple_size_v<T>;
}

} // namespace velmora
