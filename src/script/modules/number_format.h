#pragma once

// Script numbers to and from fixed-width bytes, for the modules that name such forms by a letter.

#include "base/byte_reader.h"
#include "script/binder/convert.h"

namespace curtain {

struct NumberFormat {
    /// An integer is truncated and saturated; one narrower than 32 bits then keeps its low bits.
    template <class Number>
    static constexpr NumberFormat of(char letter)
    {
        return {letter,
                [](Bytes& out, double number, std::endian order) {
                    appendNumber(out, binder::toNumber<Number>(number), order);
                },
                [](ByteReader& reader) { return static_cast<double>(reader.read<Number>()); }};
    }

    /// Null when no format has that letter.
    static const NumberFormat* find(std::span<const NumberFormat> formats, int letter)
    {
        const auto found = std::ranges::find(formats, letter, &NumberFormat::letter);
        return found == formats.end() ? nullptr : &*found;
    }

    char letter;
    void (*append)(Bytes& out, double number, std::endian order);
    double (*read)(ByteReader& reader);
};

} // namespace curtain
