#pragma once

#include "base/bytes.h"

#include <string>

namespace curtain::test {

/// Bytes from pairs of hexadecimal digits. Blanks may stand anywhere.
inline Bytes fromHex(std::string digits)
{
    std::erase(digits, ' ');
    Bytes bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

} // namespace curtain::test
