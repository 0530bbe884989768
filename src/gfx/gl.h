#pragma once

// OpenGL ES 2.0, the extensions that the engine uses, and owners for GL names.

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <utility>

namespace curtain {

/// The default suits colours that are premultiplied by their alpha.
struct ccBlendFunc {
    GLenum src = GL_ONE;
    GLenum dst = GL_ONE_MINUS_SRC_ALPHA;
    bool operator==(const ccBlendFunc&) const = default;
};

inline constexpr ccBlendFunc kCCBlendFuncPremultiplied{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
inline constexpr ccBlendFunc kCCBlendFuncStraightAlpha{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
inline constexpr ccBlendFunc kCCBlendFuncAdditive{GL_SRC_ALPHA, GL_ONE};
inline constexpr ccBlendFunc kCCBlendFuncDisable{GL_ONE, GL_ZERO};

// Extension entry points, looked up on first use. Without a driver they do nothing, as the core functions do.
void glGenVertexArraysOES(GLsizei count, GLuint* arrays);
void glDeleteVertexArraysOES(GLsizei count, const GLuint* arrays);
void glBindVertexArrayOES(GLuint array);

enum class GlKind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program, VertexShader, FragmentShader };

GLuint makeGlName(GlKind kind);

/// Also tells the state cache, since GL hands the name out again.
void deleteGlName(GlKind kind, GLuint name);

/// Owns one GL object, and reads as its name: `m_buffer = GlBuffer::make()`. Empty, it reads as 0.
template <GlKind kind>
class GlName {
public:
    GlName() = default;
    GlName(GlName&& other) noexcept
        : m_name(std::exchange(other.m_name, 0))
    {
    }
    GlName& operator=(GlName other) noexcept
    {
        std::swap(m_name, other.m_name);
        return *this;
    }
    ~GlName()
    {
        if (m_name)
            deleteGlName(kind, m_name);
    }

    static GlName make()
    {
        GlName made;
        made.m_name = makeGlName(kind);
        return made;
    }

    operator GLuint() const { return m_name; }

private:
    GLuint m_name = 0;
};

using GlTexture = GlName<GlKind::Texture>;
using GlBuffer = GlName<GlKind::Buffer>;
using GlVertexArray = GlName<GlKind::VertexArray>;
using GlFramebuffer = GlName<GlKind::Framebuffer>;
using GlRenderbuffer = GlName<GlKind::Renderbuffer>;

/// The value of a GL state that is one integer.
GLint glInteger(GLenum state);

} // namespace curtain
