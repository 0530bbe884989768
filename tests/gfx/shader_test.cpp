/*
 * Draws a small square with programs from the shader cache, or with one built from source, and
 * reads pixels back to check what the program computes. A test sets the program's own uniforms and
 * passes it to drawSquare, which sends the built-in ones and draws. The matrix stack and
 * renderStats are shared state that a draw picks up, so a test changes them before it draws.
 */
#include "gfx/gl_state.h"
#include "gfx/matrix_stack.h"
#include "gfx/purge_hooks.h"
#include "gfx/render_stats.h"
#include "gfx/shader_cache.h"
#include "support/geometry_checks.h"
#include "support/gfx/gl_context.h"
#include "support/log_capture.h"

namespace curtain::test {
namespace {

CCGLProgram* cached(const char* key)
{
    return CCShaderCache::sharedShaderCache()->programForKey(key);
}

GlTexture textureOf(const std::vector<ccColor4B>& row, GLuint unit = 0)
{
    auto texture = GlTexture::make();
    glStateBindTexture2DOnUnit(unit, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, row.size(), 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
    // GL's default minifying filter reads mipmaps, and this texture has none, so without this line
    // it would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    return texture;
}

class Shaders : public testing::Test {
protected:
    /// A square of 32 pixels in the corner, with vertex colour (1, 0.5, 0, 0.5) and texture coordinates from
    /// (left, 0) to (right, 1).
    void drawSquare(CCGLProgram* program, float left = 0, float right = 1)
    {
        const float corners[] = {0, 0, 32, 0, 0, 32, 32, 32};
        const float coordinates[] = {left, 0, right, 0, left, 1, right, 1};
        m_context.clear({0, 0, 0, 0});
        program->use();
        program->setBuiltinUniforms();
        glStateEnableVertexAttribs(kCCVertexAttribFlag_Position | kCCVertexAttribFlag_TexCoords);
        glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, corners);
        glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, 0, coordinates);
        // The colour's array is left disabled, so this one constant value serves all four corners.
        glVertexAttrib4f(kCCVertexAttrib_Color, 1, 0.5f, 0, 0.5f);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }

private:
    GlContext m_context;
};

TEST_F(Shaders, EachBuiltInProgramColoursAsItsKeySays)
{
    // The picture times the vertex colour gives (200, 50, 0, 80), and times u_color (0, 100, 20,
    // 40). Gray is 0.299 * 200 + 0.587 * 100 + 0.114 * 40 = 123. The mask's alpha of 64 cuts 80
    // down to 20 in the last case.
    const std::pair<const char*, ccColor4B> cases[] = {
        {"ShaderPositionTextureColor", {200, 50, 0, 80}},
        {"ShaderPositionTextureGray", {123, 123, 123, 160}},
        {"ShaderPositionTextureColorAlphaTest", {200, 50, 0, 80}},
        {"ShaderPositionColor", {255, 128, 0, 128}},
        {"ShaderPositionTexture", {200, 100, 40, 160}},
        {"ShaderPositionTexture_uColor", {0, 100, 20, 40}},
        {"ShaderPositionTextureA8Color", {255, 128, 0, 80}},
        {"ShaderPosition_uColor", {0, 255, 128, 64}},
        {"ShaderPositionLengthTextureColor", {128, 64, 0, 128}},
        {"Shader_ControlSwitch", {200, 50, 0, 20}},
    };
    const GlTexture picture = textureOf({{200, 100, 40, 160}});
    const GlTexture mask = textureOf({{0, 0, 0, 64}}, 1);
    for (const auto& [key, expected] : cases) {
        CCGLProgram* program = cached(key);
        program->use();
        program->setUniform4f(program->getUniformLocation("u_color"), 0, 1, 0.5f, 0.25f);
        program->setUniform1i(program->getUniformLocation("u_mask"), 1);
        drawSquare(program);
        EXPECT_TRUE(isNear(pixelAt(8, 8), {expected.r, expected.g, expected.b})) << key;
        EXPECT_NEAR(pixelWithAlphaAt(8, 8).a, expected.a, 2) << key;
        EXPECT_EQ(pixelWithAlphaAt(40, 8), ccColor4B()) << key;
    }
}

TEST_F(Shaders, TheDiscAndTheAlphaTestLeavePixelsOut)
{
    // At pixel (28, 28) both texture coordinates are about 0.89, a length of 1.26, which is past
    // 1. At (8, 8) the length is 0.38.
    drawSquare(cached(kCCShader_PositionLengthTextureColor));
    EXPECT_EQ(pixelWithAlphaAt(28, 28), ccColor4B());

    const GlTexture picture = textureOf({{200, 100, 40, 160}});
    CCGLProgram* program = cached(kCCShader_PositionTextureColorAlphaTest);
    // The picture's alpha is 160 / 255, about 0.63, and so below this threshold.
    program->setUniform1f(program->getUniformLocation("CC_alpha_value"), 0.7f);
    drawSquare(program);
    EXPECT_EQ(pixelWithAlphaAt(8, 8), ccColor4B());
}

TEST_F(Shaders, TheFarEndOfALargeSheetIsSampledExactly)
{
    std::vector<ccColor4B> stripes(2048, {0, 0, 0, 255});
    for (std::size_t x = 1; x < stripes.size(); x += 2)
        stripes[x].r = 255;
    const GlTexture sheet = textureOf(stripes);
    // The last 32 texels cover 32 pixels, one each: pixel 20 shows texel 2036, which is black, and
    // pixel 21 shows 2037, which is red. A 16-bit float steps by 1/2048 here, a whole texel, and
    // could not hit their centres.
    drawSquare(cached(kCCShader_PositionTextureColor), 2016 / 2048.f, 1);
    EXPECT_TRUE(isNear(pixelAt(20, 8), {0, 0, 0}));
    EXPECT_TRUE(isNear(pixelAt(21, 8), {255, 0, 0}));
}

TEST_F(Shaders, AUniformIsSentOnlyWhenItChangesOrTheProgramIsLinkedAgain)
{
    CCGLProgram* program = cached(kCCShader_Position_uColor);
    const GLint color = program->getUniformLocation("u_color");
    program->setUniform4f(color, 1, 0, 0, 1);
    // Changes GL's value without the program knowing, so the repeated red below counts as
    // unchanged and the square stays blue.
    glUniform4f(color, 0, 0, 1, 1);
    program->setUniform4f(color, 1, 0, 0, 1);
    drawSquare(program);
    EXPECT_EQ(pixelAt(8, 8), ccc3(0, 0, 255)) << "the repeated value reached GL";

    // Linking sets the uniforms in GL back to zero. The values remembered from before must be
    // forgotten with it, or the same red would be skipped and the square drawn black.
    ASSERT_TRUE(program->link());
    program->locateBuiltinUniforms();
    program->setUniform4f(color, 1, 0, 0, 1);
    drawSquare(program);
    EXPECT_EQ(pixelAt(8, 8), ccc3(255, 0, 0));

    matrixStackTranslate(32, 0, 0);
    drawSquare(program);
    EXPECT_EQ(pixelAt(8, 8), ccBLACK);
    EXPECT_EQ(pixelAt(40, 8), ccc3(255, 0, 0));
}

TEST_F(Shaders, AProgramOfOnesOwnGetsTheBuiltInUniforms)
{
    CCGLProgram* program = CCGLProgram::createWithSources(
        "attribute vec4 a_position; void main() { gl_Position = CC_PMatrix * CC_MVMatrix * a_position; }",
        "#extension GL_OES_standard_derivatives : enable\n"
        "void main() { gl_FragColor = vec4(CC_Time.x, CC_SinTime.w, -CC_CosTime.w, CC_Random01.w); }");
    ASSERT_TRUE(program);
    // At time 2 the red is 0.2 * 255 = 51, the green sin 2 * 255 = 232 and the blue -cos 2 * 255 =
    // 106. The cosine is negated in the shader because a negative colour would be clamped to 0.
    renderStats.shaderTime = 2;
    matrixStackTranslate(32, 0, 0);
    drawSquare(program);
    EXPECT_TRUE(isNear(pixelAt(40, 8), {51, 232, 106}));

    const auto firstDraw = pixelWithAlphaAt(40, 8).a;
    drawSquare(program);
    EXPECT_NE(pixelWithAlphaAt(40, 8).a, firstDraw);
}

TEST_F(Shaders, AFailureToCompileOrToLinkIsAnsweredAndLogged)
{
    const LogCapture log;
    EXPECT_FALSE(CCGLProgram::createWithSources(kPositionTextureColorVertexShader, "void main() { nonsense; }"));
    EXPECT_TRUE(log.contains("nonsense"));

    const auto program = makeRef<CCGLProgram>();
    // Each shader compiles by itself. That no vertex shader writes v_unfed comes out only when the
    // two are linked.
    ASSERT_TRUE(program->initWithSources(kPositionTextureColorVertexShader,
                                         "varying vec4 v_unfed; void main() { gl_FragColor = v_unfed; }"));
    EXPECT_FALSE(program->link());
    EXPECT_TRUE(log.contains("v_unfed"));
}

TEST_F(Shaders, TheCacheKeepsItsProgramsUntilTheDirectorEnds)
{
    const Ref first = cached(kCCShader_PositionTexture);
    EXPECT_EQ(cached(kCCShader_PositionTexture), first);
    CCShaderCache::sharedShaderCache()->addProgram(first, "mine");
    EXPECT_EQ(cached("mine"), first);

    runPurgeHooks(Purge::ShutDown);
    // The cache held this program under two keys and has to let go of both.
    EXPECT_TRUE(first->isSingleReference());
    EXPECT_EQ(cached("mine"), nullptr);
    // The old program is still alive in first, so a new one cannot have the same address by
    // chance.
    EXPECT_NE(cached(kCCShader_PositionTexture), first);
}

} // namespace
} // namespace curtain::test
