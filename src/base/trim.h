#pragma once

#include <string>
#include <string_view>

namespace curtain {

/// The text without the blanks, tabs and line ends around it.
inline std::string trimmed(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(kSpace) + 1 - first));
}

} // namespace curtain
