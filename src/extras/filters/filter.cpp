/*
 * Draws a sprite's picture through a fragment shader onto a quad. FilterPicture::of collects what
 * the shader must know of the sprite's texture, and draw hands it over together with the filter's
 * numbers. The program is fetched from the shader cache at each draw, and the numbers are sent
 * each time, so sprites can share a filter.
 */
#include "extras/filters/filter.h"

#include "extras/filters/filter_shaders.h"
#include "gfx/gl_state.h"
#include "gfx/render_stats.h"
#include "gfx/shader_cache.h"
#include "gfx/texture.h"
#include "scene/sprites/sprite.h"

namespace curtain {

FilterPicture FilterPicture::of(const CCSprite& sprite)
{
    const CCTexture2D& texture = *sprite.getTexture();
    const CCSize size = sprite.getTextureRect().size * contentScaleFactor();
    return {texture.getName(), sprite.getQuad(), size.width, size.height, texture.hasPremultipliedAlpha()};
}

// Copies the default numbers but keeps a pointer to the shader, which must outlive the filter.
CCFilter::CCFilter(const FilterShader& shader)
    : m_values(shader.defaults)
    , m_shader(&shader)
{
}

const char* CCFilter::shaderName() const
{
    return m_shader->name;
}

CCGLProgram* CCFilter::program() const
{
    CCShaderCache& cache = *CCShaderCache::sharedShaderCache();
    // Compiled at first use and then found by name, so two different shaders must not have the
    // same name.
    if (!cache.programForKey(m_shader->name)) {
        const std::string source = fragmentSource(*m_shader);
        cache.addProgram(CCGLProgram::createWithSources(kPositionTextureColorVertexShader, source.c_str()),
                         m_shader->name);
    }
    return cache.programForKey(m_shader->name);
}

void CCFilter::bindPicture(CCGLProgram& program, const std::string& name, GLuint unit, const FilterPicture& picture)
{
    // "u_picture" becomes "u_pictureTexture" for the sampler and "u_picture.origin" for a field of
    // the struct.
    const auto location = [&](const char* field) { return program.getUniformLocation((name + field).c_str()); };
    const auto& [topLeft, origin, topRight, bottomRight] = picture.corners;
    glStateBindTexture2DOnUnit(unit, picture.texture);
    program.setUniform1i(location("Texture"), static_cast<GLint>(unit));
    program.setUniform2f(location(".origin"), origin.u, origin.v);
    // The picture's right and up edges in texture coordinates. For one stored turned by a quarter,
    // the right edge runs along v, and the shader needs no special case.
    program.setUniform4f(location(".axes"), bottomRight.u - origin.u, bottomRight.v - origin.v, topLeft.u - origin.u,
                         topLeft.v - origin.v);
    program.setUniform2f(location(".size"), picture.pixelsWide, picture.pixelsHigh);
    program.setUniform1i(location(".premultiplied"), picture.premultiplied);
}

void CCFilter::draw(const FilterPicture& picture, ccTexturedQuad quad)
{
    const Ref<CCGLProgram> shader = program();
    if (!shader)
        return;
    shader->use();
    shader->setBuiltinUniforms();
    shader->setUniform4fv(shader->getUniformLocation("u_values"), m_values.data(), 1);
    setUniforms(*shader);
    bindPicture(*shader, "u_picture", 0, picture);

    // The quad is a copy, so its coordinates can become plain places from 0 to 1, which the shader
    // maps into the texture by origin and axes.
    quad.setTextureCoords(0, 0, 1, 1);
    glStateEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
    setQuadVertexPointers(&quad);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    countDrawCalls();
}

} // namespace curtain
