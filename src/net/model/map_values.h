#pragma once

#include <vector>

namespace curtain::net {

/// The values of a map that pass a test, in the map's order.
template <class Map, class Test>
auto valuesOf(const Map& map, Test passes)
{
    std::vector<typename Map::mapped_type> values;
    for (const auto& [key, value] : map) {
        if (passes(value))
            values.push_back(value);
    }
    return values;
}

template <class Map>
auto valuesOf(const Map& map)
{
    return valuesOf(map, [](const auto&) { return true; });
}

/// A copy of the value under a key; null or zero when there is none.
template <class Map>
typename Map::mapped_type valueAt(const Map& map, const typename Map::key_type& key)
{
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type() : found->second;
}

} // namespace curtain::net
