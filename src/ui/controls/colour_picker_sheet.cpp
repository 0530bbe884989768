/*
 * Registers the colour picker's frames from one of two sources and answers the texture they lie
 * on. A frame list in the bundle is used as a whole, with its own texture. Without it, the
 * embedded image is decoded into the texture cache and cut up by `kBuiltInFrames`.
 */
#include "ui/controls/colour_picker_sheet.h"

#include "files/file_utils.h"
#include "gfx/image.h"
#include "gfx/sprite_frame_cache.h"
#include "gfx/texture_cache.h"

namespace curtain {

extern const std::string_view kColourPickerSheet;

namespace {

constexpr const char* kFrameList = "extensions/CCControlColourPickerSpriteSheet.plist";
constexpr const char* kTextureFile = "extensions/CCControlColourPickerSpriteSheet.png";
constexpr const char* kBuiltInTextureKey = "built-in colour picker sheet";

/// In pixels, as tools/showcase_art/colour_picker.py paints them.
constexpr std::pair<const char*, CCRect> kBuiltInFrames[] = {
    {kPickerPanelFrame, {0, 0, 206, 186}},      {kHueRingFrame, {208, 0, 170, 170}},
    {kPickerSliderFrame, {380, 0, 16, 16}},     {kFieldFrame, {0, 188, 130, 130}},
    {kFieldOverlayFrame, {132, 188, 130, 130}}, {kFieldShadowFrame, {264, 188, 130, 130}},
};

CCTexture2D* builtInTexture()
{
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    // The image is decoded only while the cache has no texture under this key, so repeated calls
    // share one texture.
    if (CCTexture2D* texture = cache->textureForKey(kBuiltInTextureKey))
        return texture;
    const auto image = makeRef<CCImage>();
    image->initWithImageData(asBytes(kColourPickerSheet));
    return cache->addUIImage(image, kBuiltInTextureKey);
}

} // namespace

CCTexture2D* loadColourPickerSheet()
{
    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    if (files->isFileExist(files->fullPathForFilename(kFrameList))) {
        frames->addSpriteFramesWithFile(kFrameList);
        return CCTextureCache::sharedTextureCache()->addImage(kTextureFile);
    }

    CCTexture2D* texture = builtInTexture();
    // Each frame is unrotated and untrimmed: no offset, and an original size equal to its
    // rectangle, such as 206 by 186 for the panel.
    for (const auto& [name, rect] : kBuiltInFrames)
        frames->addSpriteFrame(CCSpriteFrame::createWithTexture(texture, rect, false, CCPointZero, rect.size), name);
    return texture;
}

} // namespace curtain
