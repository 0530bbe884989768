#pragma once

#include "base/bytes.h"

#include <algorithm>
#include <array>
#include <bit>

namespace curtain {

/// The bounded reader behind every binary format. A read past the end gives zero or nothing and marks the reader as
/// failed for good, so a parser may read a whole record and ask `ok()` once.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes, std::endian order = std::endian::little)
        : m_bytes(bytes)
        , m_order(order)
    {
    }

    bool ok() const { return m_ok; }
    std::size_t position() const { return m_position; }
    std::size_t remaining() const { return m_bytes.size() - m_position; }

    /// For a parser that finds nonsense in bytes that were there.
    void fail()
    {
        m_ok = false;
        m_position = m_bytes.size();
    }

    ByteView take(std::size_t count)
    {
        if (count > remaining()) {
            fail();
            return {};
        }
        m_position += count;
        return m_bytes.subspan(m_position - count, count);
    }

    void skip(std::size_t count) { take(count); }
    ByteView rest() { return take(remaining()); }

    /// An integer or a floating-point number in the reader's byte order.
    template <class Number>
    Number read()
    {
        std::array<std::uint8_t, sizeof(Number)> raw{};
        const ByteView bytes = take(raw.size());
        if (m_order == std::endian::native)
            std::copy(bytes.begin(), bytes.end(), raw.begin());
        else
            std::copy(bytes.rbegin(), bytes.rend(), raw.begin());
        return std::bit_cast<Number>(raw);
    }

private:
    ByteView m_bytes;
    std::endian m_order;
    std::size_t m_position = 0;
    bool m_ok = true;
};

/// The reader's counterpart: appends a number in the given byte order.
template <class Number>
void appendNumber(Bytes& out, Number value, std::endian order = std::endian::little)
{
    auto raw = std::bit_cast<std::array<std::uint8_t, sizeof(Number)>>(value);
    if (order != std::endian::native)
        std::reverse(raw.begin(), raw.end());
    for (const std::uint8_t byte : raw)
        out.push_back(byte);
}

} // namespace curtain
