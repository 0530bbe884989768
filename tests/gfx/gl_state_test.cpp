/*
 * Compares the cached view of the glState functions with what OpenGL itself reports: a test
 * changes state through the functions and reads it back with direct GL queries. In places it
 * alters GL behind the cache, to show whether a repeated call was skipped. Ownership of GL objects
 * and the order of purge hooks are checked at the end.
 */
#include "gfx/gl_state.h"
#include "gfx/purge_hooks.h"
#include "support/gfx/gl_context.h"

#include <gtest/gtest.h>

namespace curtain::test {
namespace {

class GlState : public testing::Test {
    GlContext m_context;
};

GLuint textureOnUnit(GLuint unit)
{
    const GLint active = glInteger(GL_ACTIVE_TEXTURE);
    glActiveTexture(GL_TEXTURE0 + unit);
    const GLint texture = glInteger(GL_TEXTURE_BINDING_2D);
    // Restored with a raw call, or the cache would be wrong about the active unit from here on.
    glActiveTexture(active);
    return texture;
}

unsigned enabledAttributes()
{
    unsigned flags = 0;
    for (GLuint index = 0; index < 3; ++index) {
        GLint enabled = 0;
        glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
        flags |= enabled << index;
    }
    return flags;
}

TEST_F(GlState, BlendingIsSetOnlyWhenThePairChanges)
{
    glStateBlendFunc(GL_SRC_ALPHA, GL_ONE);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(glInteger(GL_BLEND_SRC_RGB), GL_SRC_ALPHA);
    glStateBlendFunc(GL_ONE, GL_ZERO);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));

    glEnable(GL_BLEND);
    glStateBlendFunc(GL_ONE, GL_ZERO);
    EXPECT_TRUE(glIsEnabled(GL_BLEND)) << "the repeated pair reached GL";
    glStateInvalidateCache();
    glStateBlendFunc(GL_ONE, GL_ZERO);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST_F(GlState, ADeletedTextureIsForgottenOnEveryUnit)
{
    constexpr GLuint kName = 7;
    // Deleting a bound texture resets its bindings to 0, so in the second round a cache still
    // holding 7 would skip the bind and GL would report 0.
    for (int life = 0; life < 2; ++life) {
        glStateBindTexture2D(kName);
        glStateBindTexture2DOnUnit(3, kName);
        EXPECT_EQ(textureOnUnit(0), kName);
        EXPECT_EQ(textureOnUnit(3), kName);
        glStateDeleteTexture(kName);
    }
}

TEST_F(GlState, ParameterCallsReachTheTextureThatWasJustBound)
{
    const auto picture = GlTexture::make();
    const auto mask = GlTexture::make();
    glStateBindTexture2D(picture);
    glStateBindTexture2DOnUnit(1, mask);

    glStateBindTexture2DOnUnit(0, picture);
    EXPECT_EQ(glInteger(GL_ACTIVE_TEXTURE), GL_TEXTURE1);
    // Unit 1 is still active here. Though the texture is already on unit 0, the call must switch
    // units, or later parameter calls would change the mask.
    glStateBindTexture2D(picture);
    EXPECT_EQ(GLuint(glInteger(GL_TEXTURE_BINDING_2D)), picture);
}

TEST_F(GlState, AttributeFlagsApplyOutsideAnyVertexArray)
{
    glStateEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
    const auto array = GlVertexArray::make();
    glStateBindVAO(array);
    EXPECT_EQ(enabledAttributes(), 0u);

    glStateEnableVertexAttribs(kCCVertexAttribFlag_Position | kCCVertexAttribFlag_TexCoords);
    EXPECT_EQ(glInteger(GL_VERTEX_ARRAY_BINDING_OES), 0);
    EXPECT_EQ(enabledAttributes(), 5u);

    // After this the cache no longer knows that attributes 0 and 2 are on, yet the next call must
    // switch them off: 5 becomes 2.
    glStateInvalidateCache();
    glStateEnableVertexAttribs(kCCVertexAttribFlag_Color);
    EXPECT_EQ(enabledAttributes(), 2u);
}

TEST_F(GlState, AnOwnerDeletesItsObjectWhenItIsReplaced)
{
    auto buffer = GlBuffer::make();
    const GLuint name = buffer;
    // A generated name is no buffer to glIsBuffer until it has been bound.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    GlBuffer heir = std::move(buffer);
    buffer = {};
    EXPECT_TRUE(glIsBuffer(name));
    heir = {};
    EXPECT_FALSE(glIsBuffer(name));
}

TEST(PurgeHooks, RunOnceEachInTheOrderOfTheirCaches)
{
    static std::string calls;
    const auto textures = +[] { calls += "textures "; };
    // Textures go in first and twice, yet run last and once; the unary plus above gives one
    // function pointer, so both calls pass the same hook.
    addPurgeHook(Purge::CachedData, PurgeOrder::Textures, textures);
    addPurgeHook(Purge::CachedData, PurgeOrder::SpriteFrames, [] { calls += "frames "; });
    addPurgeHook(Purge::CachedData, PurgeOrder::Textures, textures);
    addPurgeHook(Purge::ShutDown, PurgeOrder::Fonts, [] { calls += "fonts "; });

    runPurgeHooks(Purge::CachedData);
    EXPECT_EQ(calls, "frames textures ");
}

} // namespace
} // namespace curtain::test
