#pragma once

#include "base/geometry.h"

#include <array>

namespace curtain {

/// Confines drawing to an upright rectangle until the end of the scope. Inside another, it leaves what both allow.
///
///     const ScissorClip clip(worldRect);
///     CCNode::visitContents();
class ScissorClip {
public:
    /// In world space. A negative width or height reaches left of or below the origin.
    explicit ScissorClip(const CCRect& rect);
    ScissorClip(const ScissorClip&) = delete;
    ~ScissorClip();

private:
    bool m_nested;
    std::array<int, 4> m_outerBox;
};

} // namespace curtain
