#pragma once

// Case folding for names, such as schemes, extensions and font families. It ignores the locale, and leaves every byte
// outside ASCII, such as those of UTF-8, as it is.

#include <string>

namespace curtain {

inline std::string asciiLowered(std::string text)
{
    for (char& letter : text)
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    return text;
}

inline std::string asciiUppered(std::string text)
{
    for (char& letter : text)
        if (letter >= 'a' && letter <= 'z')
            letter -= 'a' - 'A';
    return text;
}

} // namespace curtain
