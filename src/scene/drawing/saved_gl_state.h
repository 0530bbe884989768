#pragma once

// For code that saves some of GL's state and puts it back.

#include "gfx/gl.h"

#include <array>

namespace curtain {

inline void glSetEnabled(GLenum capability, bool enabled)
{
    (enabled ? glEnable : glDisable)(capability);
}

/// The viewport or the scissor box: x, y, width and height.
inline std::array<GLint, 4> glBox(GLenum state)
{
    std::array<GLint, 4> box{};
    glGetIntegerv(state, box.data());
    return box;
}

} // namespace curtain
