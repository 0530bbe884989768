/*
 * Makes and deletes GL objects by kind for the GlName owners, and reaches the vertex array
 * extension through pointers looked up at run time. Deleting goes through the state cache for
 * textures, vertex arrays and programs, so that it does not take a reused name for one still
 * bound.
 */
#include "gfx/gl.h"

#include "gfx/gl_state.h"
#include "platform/window.h"

namespace curtain {

namespace {

// The caller's static pointer keeps the address after the first successful lookup. A failed lookup
// is tried again on the next call, and meanwhile the result is an empty value.
template <class Result, class... Params, class... Args>
Result callExtension(Result (*&entry)(Params...), const char* name, Args... args)
{
    if (!entry)
        entry = reinterpret_cast<Result (*)(Params...)>(platform::glProcAddress(name));
    return entry ? entry(args...) : Result();
}

GLuint generateWith(void (*generate)(GLsizei, GLuint*))
{
    // Stays 0 when the function writes nothing, as with a missing extension, and GlName treats 0
    // as empty.
    GLuint name = 0;
    generate(1, &name);
    return name;
}

} // namespace

void glGenVertexArraysOES(GLsizei count, GLuint* arrays)
{
    static PFNGLGENVERTEXARRAYSOESPROC entry;
    // __func__ is the name looked up in the driver, so these wrappers must be called exactly what
    // GL calls the functions.
    callExtension(entry, __func__, count, arrays);
}

void glDeleteVertexArraysOES(GLsizei count, const GLuint* arrays)
{
    static PFNGLDELETEVERTEXARRAYSOESPROC entry;
    callExtension(entry, __func__, count, arrays);
}

void glBindVertexArrayOES(GLuint array)
{
    static PFNGLBINDVERTEXARRAYOESPROC entry;
    callExtension(entry, __func__, array);
}

GLuint makeGlName(GlKind kind)
{
    switch (kind) {
    case GlKind::Texture:
        return generateWith(glGenTextures);
    case GlKind::Buffer:
        return generateWith(glGenBuffers);
    case GlKind::VertexArray:
        return generateWith(glGenVertexArraysOES);
    case GlKind::Framebuffer:
        return generateWith(glGenFramebuffers);
    case GlKind::Renderbuffer:
        return generateWith(glGenRenderbuffers);
    case GlKind::Program:
        return glCreateProgram();
    case GlKind::VertexShader:
        return glCreateShader(GL_VERTEX_SHADER);
    case GlKind::FragmentShader:
        return glCreateShader(GL_FRAGMENT_SHADER);
    }
    return 0;
}

void deleteGlName(GlKind kind, GLuint name)
{
    switch (kind) {
    case GlKind::Texture:
        return glStateDeleteTexture(name);
    case GlKind::Buffer:
        return glDeleteBuffers(1, &name);
    case GlKind::VertexArray:
        return glStateDeleteVAO(name);
    case GlKind::Framebuffer:
        return glDeleteFramebuffers(1, &name);
    case GlKind::Renderbuffer:
        return glDeleteRenderbuffers(1, &name);
    case GlKind::Program:
        return glStateDeleteProgram(name);
    case GlKind::VertexShader:
    case GlKind::FragmentShader:
        return glDeleteShader(name);
    }
}

GLint glInteger(GLenum state)
{
    GLint value = 0;
    glGetIntegerv(state, &value);
    return value;
}

} // namespace curtain
