/*
 * Builds a GL program from two sources and sends its uniforms, leaving out values that GL already
 * has. Building runs in a fixed order: compile and attach, bind attributes, link, then look up the
 * built-in uniforms. For drawing, use() must come before setBuiltinUniforms and the setters,
 * because glUniform calls write to whichever program is in use. The values sent are remembered per
 * location in m_sent, which is valid only for the current link.
 */
#include "gfx/gl_program.h"

#include "base/log.h"
#include "base/random.h"
#include "base/ref.h"
#include "gfx/gl_state.h"
#include "gfx/matrix_stack.h"
#include "gfx/render_stats.h"

#include <algorithm>
#include <cstring>

namespace curtain {

namespace {

// Goes in front of both stages, so sources can use these names without declaring them. One that a
// program does not use gets location -1. CC_Texture0 is not here, so a source that samples it
// declares it itself.
constexpr const char* kBuiltinDeclarations = "uniform mat4 CC_PMatrix;\n"
                                             "uniform mat4 CC_MVMatrix;\n"
                                             "uniform mat4 CC_MVPMatrix;\n"
                                             "uniform vec4 CC_Time;\n"
                                             "uniform vec4 CC_SinTime;\n"
                                             "uniform vec4 CC_CosTime;\n"
                                             "uniform vec4 CC_Random01;\n"
                                             "//CC INCLUDES END\n\n";

/// Whether a step on a shader or a program went well. If not, GL's account of it is logged.
bool succeeded(GLuint object, GLenum status, PFNGLGETSHADERIVPROC query, PFNGLGETSHADERINFOLOGPROC readLog)
{
    // Starts as false, so a query that writes nothing counts as a failure.
    GLint done = GL_FALSE;
    query(object, status, &done);
    if (done)
        return true;
    char account[4096] = "";
    readLog(object, sizeof account, nullptr, account);
    CCEngineLog("Failed to {}: {}", status == GL_LINK_STATUS ? "link program" : "compile shader", account);
    return false;
}

/// Compiles and attaches one stage. GL keeps an attached shader for as long as its program lives.
template <GlKind kind>
bool compileShader(GLuint program, const char* precision, const char* source)
{
    const auto shader = GlName<kind>::make();
    // The precision must come first, because GLSL ES gives fragment stages no default for floats,
    // and the declarations already use them. A source may still set its own precision, which holds
    // from there on.
    const char* const texts[] = {precision, kBuiltinDeclarations, source};
    glShaderSource(shader, std::size(texts), texts, nullptr);
    glCompileShader(shader);
    if (!succeeded(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog))
        return false;
    glAttachShader(program, shader);
    return true;
}

} // namespace

CCGLProgram* CCGLProgram::createWithSources(const char* vertexSource, const char* fragmentSource)
{
    return createWith(&CCGLProgram::build, vertexSource, fragmentSource);
}

bool CCGLProgram::build(const char* vertexSource, const char* fragmentSource)
{
    if (!initWithSources(vertexSource, fragmentSource))
        return false;
    // A binding takes effect at the next link, so these stand before link(). Names that the shader
    // does not have are ignored by GL, so one set of bindings serves all sources.
    bindAttribute("a_position", kCCVertexAttrib_Position);
    bindAttribute("a_color", kCCVertexAttrib_Color);
    bindAttribute("a_texCoord", kCCVertexAttrib_TexCoords);
    if (!link())
        return false;
    locateBuiltinUniforms();
    return true;
}

bool CCGLProgram::initWithSources(const char* vertexSource, const char* fragmentSource)
{
    // Assigning the new name deletes the program held before. The remembered values go too, as
    // they describe the old one.
    m_program = decltype(m_program)::make();
    m_sent.clear();
    // A null source leaves its stage out and is no failure here.
    if (vertexSource && !compileShader<GlKind::VertexShader>(m_program, "precision highp float;\n", vertexSource))
        return false;
    return !fragmentSource
        || compileShader<GlKind::FragmentShader>(m_program, "precision mediump float;\n", fragmentSource);
}

void CCGLProgram::bindAttribute(const char* name, GLuint index)
{
    glBindAttribLocation(m_program, index, name);
}

bool CCGLProgram::link()
{
    glLinkProgram(m_program);
    // Linking sets the uniforms back to zero and may move their locations. With the old values
    // kept, updateUniformCache would hold back ones that GL no longer has.
    m_sent.clear();
    return succeeded(m_program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

void CCGLProgram::locateBuiltinUniforms()
{
    // The order must match the indices kPMatrix to kTexture0, by which the locations are read
    // later.
    constexpr std::array<const char*, kBuiltinCount> kNames{"CC_PMatrix", "CC_MVMatrix", "CC_MVPMatrix", "CC_Time",
                                                            "CC_SinTime", "CC_CosTime",  "CC_Random01",  "CC_Texture0"};
    for (int builtin = 0; builtin < kBuiltinCount; ++builtin)
        m_builtins[builtin] = getUniformLocation(kNames[builtin]);
    // A missing uniform has location -1, so the largest of the three is negative only when all are
    // missing: -1, -1 and 3 give true.
    m_usesTime = std::max({m_builtins[kTime], m_builtins[kSinTime], m_builtins[kCosTime]}) >= 0;
    // Needed before the sampler is set below, and it leaves this program in use.
    use();
    setUniform1i(m_builtins[kTexture0], 0);
}

void CCGLProgram::use()
{
    glStateUseProgram(m_program);
}

void CCGLProgram::setBuiltinUniforms()
{
    if (m_builtins[kPMatrix] >= 0)
        setUniformMatrix4fv(m_builtins[kPMatrix], matrixStackGetMatrix(MatrixMode::Projection).m, 1);
    if (m_builtins[kMVMatrix] >= 0)
        setUniformMatrix4fv(m_builtins[kMVMatrix], matrixStackGetMatrix(MatrixMode::ModelView).m, 1);
    // Has no test of its own, as updateUniformCache turns location -1 away.
    setUniformMatrix4fv(m_builtins[kMVPMatrix], matrixStackModelViewProjection().m, 1);
    if (m_usesTime)
        setTimeUniforms();
    if (m_builtins[kRandom01] >= 0) {
        // Drawn anew on each call, so programs with this uniform get different numbers from draw
        // to draw.
        const float random[] = {randomUnit(), randomUnit(), randomUnit(), randomUnit()};
        setUniform4fv(m_builtins[kRandom01], random, 1);
    }
}

void CCGLProgram::setTimeUniforms()
{
    const float time = renderStats.shaderTime;
    // At a time of 2 this sends (0.2, 2, 4, 8).
    setUniform4f(m_builtins[kTime], time / 10, time, time * 2, time * 4);
    setUniform4f(m_builtins[kSinTime], time / 8, time / 4, time / 2, std::sin(time));
    setUniform4f(m_builtins[kCosTime], time / 8, time / 4, time / 2, std::cos(time));
}

GLint CCGLProgram::getUniformLocation(const char* name) const
{
    return m_program ? glGetUniformLocation(m_program, name) : -1;
}

void CCGLProgram::setUniform1i(GLint location, GLint value)
{
    if (updateUniformCache(location, &value, sizeof value))
        glUniform1i(location, value);
}

void CCGLProgram::setUniform1f(GLint location, float value)
{
    if (updateUniformCache(location, &value, sizeof value))
        glUniform1f(location, value);
}

void CCGLProgram::setUniform2f(GLint location, float x, float y)
{
    // Packed into an array so that both numbers are compared and remembered as one value.
    const float vector[] = {x, y};
    if (updateUniformCache(location, vector, sizeof vector))
        glUniform2f(location, x, y);
}

void CCGLProgram::setUniform4f(GLint location, float x, float y, float z, float w)
{
    const float vector[] = {x, y, z, w};
    // Shares the path of setUniform4fv, so the same four numbers sent either way count as one
    // value.
    setUniform4fv(location, vector, 1);
}

void CCGLProgram::setUniform4fv(GLint location, const float* vectors, unsigned count)
{
    if (updateUniformCache(location, vectors, sizeof(float[4]) * count))
        glUniform4fv(location, count, vectors);
}

void CCGLProgram::setUniformMatrix4fv(GLint location, const float* matrices, unsigned count)
{
    // The length relies on Mat4 being nothing but its 16 floats, so two matrices make 128 bytes.
    // OpenGL ES 2.0 accepts only GL_FALSE for the transpose.
    if (updateUniformCache(location, matrices, sizeof(Mat4) * count))
        glUniformMatrix4fv(location, count, GL_FALSE, matrices);
}

// Returns true when the caller must send the value, and records it as sent at once. The program
// therefore has to be in use already, and a uniform set by a direct GL call would leave the record
// out of date.
bool CCGLProgram::updateUniformCache(GLint location, const void* value, std::size_t length)
{
    if (location < 0 || length == 0)
        return false;
    auto sent = std::find_if(m_sent.begin(), m_sent.end(), [&](const auto& old) { return old.location == location; });
    // A location seen for the first time gets an empty entry and is sent even when its value is
    // zero.
    if (sent == m_sent.end())
        sent = m_sent.insert(sent, {location, {}});
    else if (sent->value.size() == length && std::memcmp(sent->value.data(), value, length) == 0)
        return false;
    const auto* bytes = static_cast<const std::uint8_t*>(value);
    sent->value.assign(bytes, bytes + length);
    return true;
}

} // namespace curtain
