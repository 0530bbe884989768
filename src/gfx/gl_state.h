#pragma once

// The GL state cache, which skips calls that would change nothing. Every change of program, texture unit, bound
// texture, blend function, vertex array object and enabled attributes has to go through it. Main thread only.

#include "gfx/gl.h"

namespace curtain {

/// The attribute indices of every program.
enum : GLuint { kCCVertexAttrib_Position, kCCVertexAttrib_Color, kCCVertexAttrib_TexCoords };

enum : unsigned {
    kCCVertexAttribFlag_None = 0,
    kCCVertexAttribFlag_Position = 1,
    kCCVertexAttribFlag_Color = 2,
    kCCVertexAttribFlag_TexCoords = 4,
    kCCVertexAttribFlag_PosColorTex = 7,
};

void glStateUseProgram(GLuint program);
void glStateDeleteProgram(GLuint program);

/// (GL_ONE, GL_ZERO) switches blending off.
void glStateBlendFunc(GLenum source, GLenum destination);
inline void glStateBlendFunc(const ccBlendFunc& blend)
{
    glStateBlendFunc(blend.src, blend.dst);
}

/// Binds on unit 0 and leaves that unit active, so that the glTex* calls that follow reach this texture.
void glStateBindTexture2D(GLuint texture);

/// For sampling only: the unit, 0 to 15, does not become active when it already holds the texture.
void glStateBindTexture2DOnUnit(GLuint unit, GLuint texture);
void glStateDeleteTexture(GLuint texture);

void glStateBindVAO(GLuint array);
void glStateDeleteVAO(GLuint array);

/// Unbinds any vertex array object, and enables exactly the attribute arrays of the flags.
void glStateEnableVertexAttribs(unsigned flags);

/// Forgets all that is cached, and resets the matrix stacks.
void glStateInvalidateCache();

} // namespace curtain
