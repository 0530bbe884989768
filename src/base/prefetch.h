#pragma once

#include <cstddef>

namespace curtain {

/// Asks for the memory of an object to be brought into the cache, without waiting for it. A loop over objects that lie
/// apart in memory calls it for one a few steps ahead, so that its loads find their lines there. It never faults.
inline void prefetchObject(const void* object, std::size_t size)
{
    constexpr std::size_t kLine = 64;
    const auto* bytes = static_cast<const char*>(object);
    for (std::size_t offset = 0; offset < size; offset += kLine)
        __builtin_prefetch(bytes + offset);
}

} // namespace curtain
