/*
 * Sets up ready-made particle effects from a table whose rows hold a total, a blending, a
 * placement and emitter settings. init passes the row's total to initWithTotalParticles, which
 * lets the base class initialise first and then puts the row's values over its defaults. What a
 * row leaves open, such as the emission rate, is worked out from the total in use and the window's
 * size. The effects share one texture, which is computed when the cache does not have it.
 */
#include "scene/particles/particle_presets.h"

#include "gfx/image.h"
#include "gfx/texture_cache.h"
#include "stage/director.h"

namespace curtain {

namespace {

// Normal leaves it to setBlendAdditive(false) to choose by the texture's alpha. The other two both
// end up additive and differ in whether m_opacityModifyRGB is set on the way.
enum class Blending {
    Normal,
    Additive,
    /// Additive before the texture is set, so that colours are not multiplied by their alpha.
    AdditiveStraight,
};

/// The emitter stands in the middle of the window's width.
struct Placement {
    // The height is window height * heightFraction + above. Snow, with 1 and 10, starts at 330 in
    // a window 320 high, just past the edge.
    float heightFraction = 0.5f;
    float above = 0;
    /// Particles start anywhere along the window's width.
    bool acrossWindow = false;
};

struct Recipe {
    // Used by init only; createWithTotalParticles brings its own number.
    unsigned total;
    Blending blending = Blending::Normal;
    Placement placement;
    /// Without a duration it never stops. Without an emission rate, it has the one that just fills it.
    EmitterSettings settings;
};

constexpr ccColor4F kBlack{0, 0, 0, 1};
constexpr ccColor4F kFlame{0.76f, 0.25f, 0.12f, 1};
constexpr ccColor4F kGrey{0.5f, 0.5f, 0.5f, 1};
// Serves as a variance: the three colour channels vary, while the 0 leaves alpha at the value it
// is paired with.
constexpr ccColor4F kAnyHue{0.5f, 0.5f, 0.5f, 0};
constexpr Spread<float> kAnyAngle{90, 360};

// In the order of ParticlePreset.
// clang-format off
constexpr Recipe kRecipes[] = {
    // Fire
    {.total = 250, .blending = Blending::Additive, .placement = {.heightFraction = 0, .above = 60}, .settings = {
        .life = {3, 0.25f}, .source = {.variance = {40, 20}}, .angle = {90, 10}, .startSize = {54, 10},
        .startColor = {kFlame}, .endColor = {kBlack},
        .speed = {60, 20}}},
    // Fireworks
    {.total = 1500, .settings = {
        .life = {3.5f, 1}, .angle = {90, 20}, .startSize = {8, 2},
        .startColor = {kGrey, {0.5f, 0.5f, 0.5f, 0.1f}}, .endColor = {{0.1f, 0.1f, 0.1f, 0.2f}, {0.1f, 0.1f, 0.1f, 0.2f}},
        .gravity = {0, -90}, .speed = {180, 50}}},
    // Sun
    {.total = 350, .blending = Blending::AdditiveStraight, .settings = {
        .life = {1, 0.5f}, .angle = kAnyAngle, .startSize = {30, 10},
        .startColor = {kFlame}, .endColor = {kBlack},
        .speed = {20, 5}}},
    // Galaxy
    {.total = 200, .blending = Blending::Additive, .settings = {
        .life = {4, 1}, .angle = kAnyAngle, .startSize = {37, 10},
        .startColor = {{0.12f, 0.25f, 0.76f, 1}}, .endColor = {kBlack},
        .speed = {60, 10}, .radialAccel = {-80}, .tangentialAccel = {80}}},
    // Flower
    {.total = 250, .blending = Blending::Additive, .settings = {
        .life = {4, 1}, .angle = kAnyAngle, .startSize = {30, 10},
        .startColor = {kGrey, {0.5f, 0.5f, 0.5f, 0.5f}}, .endColor = {kBlack},
        .speed = {80, 10}, .radialAccel = {-60}, .tangentialAccel = {15}}},
    // Meteor
    {.total = 150, .blending = Blending::Additive, .settings = {
        .life = {2, 1}, .angle = kAnyAngle, .startSize = {60, 10},
        .startColor = {{0.2f, 0.4f, 0.7f, 1}, {0, 0, 0.2f, 0.1f}}, .endColor = {kBlack},
        .gravity = {-200, 200}, .speed = {15, 5}}},
    // Spiral
    {.total = 500, .settings = {
        .life = {12}, .angle = {90}, .startSize = {20},
        .startColor = {kGrey, kAnyHue}, .endColor = {kGrey, kAnyHue},
        .speed = {150}, .radialAccel = {-380}, .tangentialAccel = {45}}},
    // Explosion
    {.total = 700, .settings = {
        .duration = 0.1f, .life = {5, 2}, .angle = kAnyAngle, .startSize = {15, 10},
        .startColor = {{0.7f, 0.1f, 0.2f, 1}, kAnyHue}, .endColor = {{0.5f, 0.5f, 0.5f, 0}, kAnyHue},
        .speed = {70, 40}}},
    // Smoke
    {.total = 200, .placement = {.heightFraction = 0}, .settings = {
        .life = {4, 1}, .source = {.variance = {20, 0}}, .angle = {90, 5}, .startSize = {60, 10},
        .startColor = {{0.8f, 0.8f, 0.8f, 1}, {0.02f, 0.02f, 0.02f, 0}}, .endColor = {kBlack},
        .speed = {25, 10}}},
    // Snow
    {.total = 700, .placement = {.heightFraction = 1, .above = 10, .acrossWindow = true}, .settings = {
        .emissionRate = 10, .life = {45, 15}, .angle = {-90, 5}, .startSize = {10, 5},
        .startColor = {{1, 1, 1, 1}}, .endColor = {{1, 1, 1, 0}},
        .gravity = {0, -1}, .speed = {5, 1}, .radialAccel = {0, 1}, .tangentialAccel = {0, 1}}},
    // Rain
    {.total = 1000, .placement = {.heightFraction = 1, .acrossWindow = true}, .settings = {
        .emissionRate = 20, .life = {4.5f}, .angle = {-90, 5}, .startSize = {4, 2},
        .startColor = {{0.7f, 0.8f, 1, 1}}, .endColor = {{0.7f, 0.8f, 1, 0.5f}},
        .gravity = {10, -10}, .speed = {130, 30}, .radialAccel = {0, 1}, .tangentialAccel = {0, 1}}},
};
// clang-format on

static_assert(std::size(kRecipes) == static_cast<std::size_t>(ParticlePreset::Rain) + 1);

// The preset is the index, so a new one needs its row at the same place as its enumerator. The
// assertion above checks the number of rows, not their order.
const Recipe& recipeOf(ParticlePreset preset)
{
    return kRecipes[static_cast<std::size_t>(preset)];
}

// Works on a copy of the row, which is constant. The total is passed in because it may differ from
// the row's.
EmitterSettings settingsOf(const Recipe& recipe, unsigned total, const CCSize& window)
{
    EmitterSettings settings = recipe.settings;
    // Has to be read before the duration is overwritten below, since 0 means endless only in the
    // table.
    const bool endless = settings.duration == 0;
    // Fire gets 250 / 3, about 83 a second, and fills up within one life. Explosion gets 700 /
    // 0.1, or 7000 a second, and so emits its total within its duration. Snow keeps its own 10.
    if (settings.emissionRate == 0)
        settings.emissionRate = static_cast<float>(total) / (endless ? settings.life.value : settings.duration);
    if (endless)
        settings.duration = kCCParticleDurationInfinity;
    // The emitter is in the middle, so half the width to either side reaches both edges: 240 each
    // way in a window 480 wide.
    if (recipe.placement.acrossWindow)
        settings.source.variance.x = window.width / 2;
    // pickLooks takes this value as a sign to keep the start size. It replaces whatever end size a
    // row might give.
    settings.endSize.value = kCCParticleStartSizeEqualToEndSize;
    return settings;
}

/// White, opaque in the middle and fading out toward the border.
platform::Bitmap softSpot()
{
    constexpr int kSide = 32;
    // This is 15.5, halfway between pixels 15 and 16, which makes the spot symmetric.
    constexpr float kMiddle = (kSide - 1) / 2.f;
    Bytes pixels;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Falls from 1 at a distance of 1 to 0 at 15.5. The four middle pixels, 0.7 away,
            // would come to 1.02 and the corners below 0, hence the clamp.
            const float inward = clampf((kMiddle - std::hypot(x - kMiddle, y - kMiddle)) / (kMiddle - 1), 0, 1);
            // Smooths the ramp so that it is flat at both ends: 0.25 becomes about 0.16 and 0.5
            // stays 0.5.
            const float alpha = inward * inward * (3 - 2 * inward);
            // Premultiplied white has its alpha in every channel, so the same byte is written four
            // times.
            pixels.insert(pixels.end(), 4, saturate<std::uint8_t>(255 * alpha));
        }
    }
    return {kSide, kSide, std::move(pixels), platform::Bitmap::Alpha::Premultiplied};
}

CCTexture2D* defaultTexture()
{
    // Only a name in the cache; the pixels come from softSpot.
    constexpr const char* kKey = "__firePngData";
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    if (CCTexture2D* cached = cache->textureForKey(kKey))
        return cached;
    CCImage image;
    image.initWithBitmap(softSpot());
    return cache->addUIImage(&image, kKey);
}

} // namespace

// preset() is answered by the derived class, so this must not be called from a constructor of this
// class.
bool PresetParticleSystem::init()
{
    return initWithTotalParticles(recipeOf(preset()).total);
}

bool PresetParticleSystem::initWithTotalParticles(unsigned total)
{
    // Goes first because it resets the blend function and cuts the total, which getTotalParticles
    // then reports to settingsOf.
    if (!CCParticleSystemQuad::initWithTotalParticles(total))
        return false;

    const Recipe& recipe = recipeOf(preset());
    const CCSize window = CCDirector::sharedDirector()->getWinSize();
    m_settings = settingsOf(recipe, getTotalParticles(), window);
    setPosition(window.width / 2, window.height * recipe.placement.heightFraction + recipe.placement.above);

    // With an additive function already in place, setTexture leaves m_opacityModifyRGB off.
    // Otherwise it finds the premultiplied default and turns the flag on for a texture with
    // premultiplied alpha.
    if (recipe.blending == Blending::AdditiveStraight)
        setBlendAdditive(true);
    setTexture(defaultTexture());
    // Comes last because it changes the blend function alone and keeps the flag that setTexture
    // has just worked out.
    setBlendAdditive(recipe.blending != Blending::Normal);
    return true;
}

} // namespace curtain
