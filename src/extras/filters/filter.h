#pragma once

#include "base/ref.h"
#include "gfx/gl.h"
#include "gfx/quad.h"

#include <array>
#include <string>

namespace curtain {

class CCFilteredSprite;
class CCGLProgram;
class CCSprite;
struct FilterShader;

/// The part of a texture that a filter reads, in whatever way it is turned there.
struct FilterPicture {
    static FilterPicture of(const CCSprite& sprite);

    GLuint texture;
    /// Its texture coordinates mark the corners.
    ccTexturedQuad corners;
    float pixelsWide;
    float pixelsHigh;
    bool premultiplied;
};

/// A fragment shader with up to four numbers, through which a CCFilteredSprite draws. Sprites may share one, and a
/// change of its numbers shows in the next frame.
class CCFilter : public CCObject {
public:
    /// The key of its program in the shader cache.
    virtual const char* shaderName() const;

    /// Called when a sprite takes the filter.
    virtual void initSprite(CCFilteredSprite& /*sprite*/) {}

    /// Draws the picture onto the quad, with the current matrices and blending. Its kind of alpha is kept.
    void draw(const FilterPicture& picture, ccTexturedQuad quad);

protected:
    using Values = std::array<float, 4>;

    explicit CCFilter(const FilterShader& shader);

    /// For a filter that reads more than its numbers. The program is current.
    virtual void setUniforms(CCGLProgram& /*program*/) {}

    /// Makes the picture known to the program under a name: "u_picture" or "u_mask".
    static void bindPicture(CCGLProgram& program, const std::string& name, GLuint unit, const FilterPicture& picture);

    Values m_values;

private:
    CCGLProgram* program() const;

    const FilterShader* m_shader;
};

} // namespace curtain
