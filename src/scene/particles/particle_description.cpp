// How a particle system is set up from a particle editor's property list. A key that is missing reads as 0.

#include "base/base64.h"
#include "base/boxed.h"
#include "base/compression.h"
#include "files/file_utils.h"
#include "files/property_list.h"
#include "gfx/image.h"
#include "gfx/texture_cache.h"
#include "scene/particles/particle_system.h"

namespace curtain {

namespace {

// Reads typed values by key and builds compound keys by suffix: point("gravity") takes gravityx
// and gravityy, color("startColor") takes startColorRed to startColorAlpha. It keeps only a
// reference, so the dictionary has to outlive it.
class Description {
public:
    explicit Description(const CCDictionary& dictionary)
        : m_dictionary(dictionary)
    {
    }

    // The other readers all come down to this lookup. It dereferences the result, so it relies on
    // valueForKey returning an object for a missing key too.
    const CCString& operator[](const std::string& key) const { return *m_dictionary.valueForKey(key); }

    float number(const std::string& key) const { return (*this)[key].floatValue(); }
    CCPoint point(const std::string& key) const { return {number(key + "x"), number(key + "y")}; }
    ccColor4F color(const std::string& key) const
    {
        return {number(key + "Red"), number(key + "Green"), number(key + "Blue"), number(key + "Alpha")};
    }

    Spread<float> spread(const std::string& key) const { return {number(key), number(key + "Variance")}; }
    // Variance goes in front of the channel, so the red variance of startColor is read from
    // startColorVarianceRed.
    Spread<ccColor4F> colorSpread(const std::string& key) const { return {color(key), color(key + "Variance")}; }

private:
    const CCDictionary& m_dictionary;
};

void readCommonSettings(const Description& description, EmitterSettings& settings)
{
    settings.angle = description.spread("angle");
    settings.duration = description.number("duration");
    settings.startColor = description.colorSpread("startColor");
    settings.endColor = description.colorSpread("finishColor");
    settings.startSize = description.spread("startParticleSize");
    settings.endSize = description.spread("finishParticleSize");
    // Only the variance goes into the settings. readDescription makes sourcePosition the node's
    // own position, so source.value stays as it was.
    settings.source.variance = description.point("sourcePositionVariance");
    settings.startSpin = description.spread("rotationStart");
    settings.endSpin = description.spread("rotationEnd");
}

void readGravitySettings(const Description& description, EmitterSettings& settings)
{
    settings.gravity = description.point("gravity");
    settings.speed = description.spread("speed");
    // These variance keys shorten Acceleration to Accel, so spread() would look under the wrong
    // name and read 0.
    settings.radialAccel = {description.number("radialAcceleration"), description.number("radialAccelVariance")};
    settings.tangentialAccel = {description.number("tangentialAcceleration"),
                                description.number("tangentialAccelVariance")};
    settings.rotationIsDir = description["rotationIsDir"].boolValue();
}

void readRadiusSettings(const Description& description, EmitterSettings& settings)
{
    settings.startRadius = description.spread("maxRadius");
    // No variance is read for the inner radius. pickOrbit still draws a random number for it, but
    // 0 times that number leaves minRadius itself.
    settings.endRadius = {description.number("minRadius"), 0};
    settings.rotatePerSecond = description.spread("rotatePerSecond");
}

/// Base64 text of a packed image file. With an empty key the texture stays out of the cache. The description's path
/// names the picture in the log.
Ref<CCTexture2D> embeddedTexture(std::string_view text, const std::string& key, const std::string& descriptionPath)
{
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    if (CCTexture2D* cached = key.empty() ? nullptr : cache->textureForKey(key))
        return cached;

    // No picture file that may be decoded is larger than the pixels it may decode to.
    const std::optional<Bytes> packed = base64Decode(text);
    const auto largest = static_cast<std::size_t>(platform::largestPictureBytes());
    // Text that does not decode gives no file either, so both failures end in the null return
    // below.
    const std::optional<Bytes> file = packed ? ZipUtils::inflateMemory(*packed, largest) : std::nullopt;
    const std::string name =
        (descriptionPath.empty() ? "A particle description" : descriptionPath) + "'s textureImageData";
    CCImage image;
    if (!file || !image.initWithFileData(*file, name))
        return nullptr;
    // The cache does not hold a texture without a key, so the returned Ref takes over its
    // ownership instead of sharing it.
    if (key.empty())
        return Ref<CCTexture2D>::adopt(cache->addUIImage(&image, nullptr));
    return cache->addUIImage(&image, key.c_str());
}

/// Having no texture at all is no failure; an embedded one that does not decode is.
bool readTexture(CCParticleSystem& system, const Description& description, const std::string& folder,
                 const std::string& descriptionPath)
{
    // Editors write the folder of the author's machine, so only the file's own name counts.
    const std::string written = description["textureFileName"].getCString();
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole text.
    // "art/fire.png" gives "fire.png".
    const std::string name = written.substr(written.rfind('/') + 1);

    // A picture file in the folder wins; the embedded data is tried only when there is no name or
    // the file gives no texture.
    Ref<CCTexture2D> texture = name.empty() ? nullptr : CCTextureCache::sharedTextureCache()->addImage(folder + name);
    if (!texture) {
        const std::string_view data = description["textureImageData"].getCString();
        if (data.empty())
            return true;
        // An embedded picture is cached under the path its file would have had, or under the
        // description's path if it has no name. After initWithDictionary that path is empty, so a
        // nameless picture gets no key.
        texture = embeddedTexture(data, name.empty() ? descriptionPath : folder + name, descriptionPath);
    }
    if (texture)
        system.setTexture(texture);
    return texture != nullptr;
}

} // namespace

bool CCParticleSystem::initWithFile(const std::string& file)
{
    const std::string fullPath = CCFileUtils::sharedFileUtils()->fullPathForFilename(file);
    const Ref<CCDictionary> description = createDictionaryWithContentsOfFileThreadSafe(fullPath);
    // The folder as the caller wrote it, so that the texture is found through the search paths too.
    return description && readDescription(*description, folderOfFile(file), fullPath);
}

bool CCParticleSystem::initWithDictionary(const CCDictionary* description, const std::string& folder)
{
    return description && readDescription(*description, folder, "");
}

bool CCParticleSystem::readDescription(const CCDictionary& dictionary, const std::string& folder,
                                       const std::string& fullPath)
{
    const Description description(dictionary);
    const int total = description["maxParticles"].intValue();
    // The sign has to be tested before the call, whose parameter is unsigned: -1 would become a
    // huge number and be cut to kMaxParticles instead of failing. The call also comes before the
    // reading below, because it resets the blend function and the emitter mode.
    if (total < 0 || !initWithTotalParticles(total))
        return false;

    readCommonSettings(description, m_settings);
    // Written directly, not through setBlendFunc: the texture that it must fit is set only at the
    // end, and setTexture does the fitting.
    m_blendFunc = {description["blendFuncSource"].uintValue(), description["blendFuncDestination"].uintValue()};
    setPosition(description.point("sourcePosition"));

    m_emitterMode = description["emitterType"].intValue();
    if (m_emitterMode == kCCParticleModeGravity)
        readGravitySettings(description, m_settings);
    else if (m_emitterMode == kCCParticleModeRadius)
        readRadiusSettings(description, m_settings);
    else
        return false;

    m_settings.life = description.spread("particleLifespan");
    // Births then balance deaths when the system is full: 100 particles that live 2 seconds are
    // born at 50 a second. The total is asked for again because initWithTotalParticles may have
    // cut it.
    m_settings.emissionRate = static_cast<float>(getTotalParticles()) / m_settings.life.value;
    // A batched system is drawn with its batch node's texture, so none is loaded for it.
    if (m_batchNode)
        return true;

    // This is what holds without a texture. Setting a new one works the flag out again in
    // refreshBlendFunc.
    m_opacityModifyRGB = false;
    return readTexture(*this, description, folder, fullPath);
}

} // namespace curtain
