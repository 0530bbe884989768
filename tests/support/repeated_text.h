#pragma once

#include <string>
#include <string_view>

namespace curtain::test {

/// The piece, so many times over.
inline std::string repeated(std::string_view piece, int times)
{
    std::string text;
    text.reserve(piece.size() * static_cast<std::size_t>(times > 0 ? times : 0));
    for (int time = 0; time < times; ++time)
        text += piece;
    return text;
}

} // namespace curtain::test
