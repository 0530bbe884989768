#pragma once

#include "base/bytes.h"
#include "base/object.h"
#include "gfx/gl.h"

#include <array>

namespace curtain {

/// A shader program, which remembers its uniforms and sends only those that change.
/// It is usable after initWithSources, bindAttribute, link and locateBuiltinUniforms, in this order.
class CCGLProgram : public CCObject {
public:
    /// An autoreleased, built program, or null.
    static CCGLProgram* createWithSources(const char* vertexSource, const char* fragmentSource);
    /// All of those steps, with the three standard attributes.
    bool build(const char* vertexSource, const char* fragmentSource);

    /// Either source may be null. They are compiled behind a precision line and the declarations of the built-in
    /// uniforms, all but the sampler CC_Texture0. The compiler's complaints go to the log.
    bool initWithSources(const char* vertexSource, const char* fragmentSource);
    void bindAttribute(const char* name, GLuint index);
    /// May be repeated. Every uniform is zero afterwards.
    bool link();
    /// Leaves the program current.
    void locateBuiltinUniforms();

    void use();
    /// Sends the matrices, and the time and random numbers if the program wants them. Follows use() in every draw.
    void setBuiltinUniforms();

    GLuint getProgram() const { return m_program; }
    /// -1 when the program has no such uniform, which the setters ignore.
    GLint getUniformLocation(const char* name) const;

    // The program has to be current.
    void setUniform1i(GLint location, GLint value);
    void setUniform1f(GLint location, float value);
    void setUniform2f(GLint location, float x, float y);
    void setUniform4f(GLint location, float x, float y, float z, float w);
    void setUniform4fv(GLint location, const float* vectors, unsigned count);
    void setUniformMatrix4fv(GLint location, const float* matrices, unsigned count);

    /// Records the value, and answers whether GL has yet to be sent it.
    bool updateUniformCache(GLint location, const void* value, std::size_t length);

private:
    enum Builtin { kPMatrix, kMVMatrix, kMVPMatrix, kTime, kSinTime, kCosTime, kRandom01, kTexture0, kBuiltinCount };

    struct SentUniform {
        GLint location;
        Bytes value;
    };

    void setTimeUniforms();

    GlName<GlKind::Program> m_program;
    std::array<GLint, kBuiltinCount> m_builtins{-1, -1, -1, -1, -1, -1, -1, -1};
    std::vector<SentUniform> m_sent;
    bool m_usesTime = false;
};

} // namespace curtain
