/*
 * Remembers the program, texture unit, textures, blend function, vertex array and attribute flags
 * last sent to GL, and calls GL when a new value differs. The setters share one cache, mostly
 * through change(), which compares and stores in one step. Deleting an object also corrects the
 * cache, because GL may hand the same name out again.
 */
#include "gfx/gl_state.h"

#include "gfx/matrix_stack.h"

#include <algorithm>
#include <array>

namespace curtain {

namespace {

constexpr GLuint kUnknown = ~0u;
constexpr GLuint kAttributeCount = 3;

struct Cache {
    constexpr Cache() { textures.fill(kUnknown); }

    // Starting as unknown makes the first real value differ, so it reaches GL.
    GLuint program = kUnknown;
    GLuint activeUnit = kUnknown;
    std::array<GLuint, 16> textures{};
    ccBlendFunc blend{kUnknown, kUnknown};
    GLuint vertexArray = 0;
    unsigned attributes = kCCVertexAttribFlag_None;
};

constinit Cache cache;

/// Stores the value, and answers whether GL has to hear of it.
template <class T>
bool change(T& cached, const T& value)
{
    return std::exchange(cached, value) != value;
}

void activateUnit(GLuint unit)
{
    if (change(cache.activeUnit, unit))
        glActiveTexture(GL_TEXTURE0 + unit);
}

void glStateApplyBlendFunc(const ccBlendFunc& blend)
{
    if (blend == kCCBlendFuncDisable) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(blend.src, blend.dst);
}

} // namespace

void glStateUseProgram(GLuint program)
{
    if (change(cache.program, program))
        glUseProgram(program);
}

void glStateDeleteProgram(GLuint program)
{
    if (cache.program == program)
        cache.program = kUnknown;
    glDeleteProgram(program);
}

void glStateBlendFunc(GLenum source, GLenum destination)
{
    if (change(cache.blend, {source, destination}))
        glStateApplyBlendFunc(cache.blend);
}

void glStateBindTexture2D(GLuint texture)
{
    // The unit is activated first, since the call below returns early when unit 0 already holds
    // the texture, and an upload would then reach another unit.
    activateUnit(0);
    glStateBindTexture2DOnUnit(0, texture);
}

void glStateBindTexture2DOnUnit(GLuint unit, GLuint texture)
{
    if (unit >= cache.textures.size() || !change(cache.textures[unit], texture))
        return;
    activateUnit(unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void glStateDeleteTexture(GLuint texture)
{
    std::replace(cache.textures.begin(), cache.textures.end(), texture, kUnknown);
    glDeleteTextures(1, &texture);
}

void glStateBindVAO(GLuint array)
{
    if (change(cache.vertexArray, array))
        glBindVertexArrayOES(array);
}

void glStateDeleteVAO(GLuint array)
{
    // GL itself falls back to object 0 when the bound one is deleted.
    if (cache.vertexArray == array)
        cache.vertexArray = 0;
    glDeleteVertexArraysOES(1, &array);
}

void glStateEnableVertexAttribs(unsigned flags)
{
    // Enabled arrays belong to the bound vertex array object, and the cached flags describe object
    // 0.
    glStateBindVAO(0);
    // XOR leaves the bits that differ: going from 7 to 1 gives 6, so arrays 1 and 2 are disabled
    // and 0 is untouched.
    const unsigned changed = std::exchange(cache.attributes, flags) ^ flags;
    for (GLuint index = 0; index < kAttributeCount; ++index) {
        if (changed & (1u << index))
            (flags & (1u << index) ? glEnableVertexAttribArray : glDisableVertexAttribArray)(index);
    }
}

void glStateInvalidateCache()
{
    matrixStackFreeAll();
    // The fresh cache states object 0 and no enabled arrays, so the calls below bring GL to that
    // state.
    cache = {};
    // An array left enabled would have the next draw read vertices that may be long gone.
    glBindVertexArrayOES(0);
    for (GLuint index = 0; index < kAttributeCount; ++index)
        glDisableVertexAttribArray(index);
}

} // namespace curtain
