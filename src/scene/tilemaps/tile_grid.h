#pragma once

#include "base/geometry.h"
#include "base/saturate.h"

#include <cstdint>
#include <optional>

namespace curtain {

/// The number of the cell at a column and a row, counted row after row. Nothing outside the grid.
inline std::optional<std::uint32_t> cellOfGrid(const CCPoint& coordinate, double width, std::size_t cellCount)
{
    const auto [x, y] = coordinate;
    const auto cell = saturate<std::uint32_t>(x + y * width);
    return x >= 0 && x < width && y >= 0 && cell < cellCount ? std::optional(cell) : std::nullopt;
}

} // namespace curtain
