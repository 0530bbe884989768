/*
 * Describes the interleaved layout of a quad vertex to GL, one call per attribute.
 */
#include "gfx/quad.h"

#include "gfx/gl_state.h"

#include <cstddef>

namespace curtain {

void setQuadVertexPointers(const void* vertices)
{
    constexpr GLsizei stride = sizeof(ccQuadVertex);
    const auto field = [&](std::size_t offset) {
        // Added as integers, because the base may be an offset such as 0: the colour is then at 12
        // and u at 16.
        return reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(vertices) + offset);
    };
    glVertexAttribPointer(kCCVertexAttrib_Position, 3, GL_FLOAT, GL_FALSE, stride, field(offsetof(ccQuadVertex, x)));
    // GL_TRUE scales the colour bytes from 0..255 to 0..1.
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          field(offsetof(ccQuadVertex, color)));
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, stride, field(offsetof(ccQuadVertex, u)));
}

} // namespace curtain
