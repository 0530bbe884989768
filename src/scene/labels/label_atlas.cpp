/*
 * Draws a text from a picture cut into items of equal size, with one quad for each byte. The ways
 * to set up a label all end in the initWithString that takes a texture, which prepares the atlas
 * and then calls setString. That makes room, has updateAtlasValues write the quads, and sets the
 * size and the number of quads to draw.
 */
#include "scene/labels/label_atlas.h"

#include "base/boxed.h"
#include "base/log.h"
#include "files/file_utils.h"
#include "files/property_list.h"
#include "gfx/render_stats.h"
#include "gfx/texture_atlas.h"
#include "gfx/texture_cache.h"

namespace curtain {

CCLabelAtlas* CCLabelAtlas::create(const std::string& text, const std::string& charMapFile, unsigned itemWidth,
                                   unsigned itemHeight, unsigned firstChar)
{
    return createWith<CCLabelAtlas>(
        [&](CCLabelAtlas& label) { return label.initWithString(text, charMapFile, itemWidth, itemHeight, firstChar); });
}

CCLabelAtlas* CCLabelAtlas::create(const std::string& text, const std::string& propertyListFile)
{
    return createWith<CCLabelAtlas>([&](CCLabelAtlas& label) { return label.initWithString(text, propertyListFile); });
}

bool CCLabelAtlas::initWithString(const std::string& text, const std::string& charMapFile, unsigned itemWidth,
                                  unsigned itemHeight, unsigned firstChar)
{
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(charMapFile);
    return initWithString(text, texture, itemWidth, itemHeight, firstChar);
}

bool CCLabelAtlas::initWithString(const std::string& text, CCTexture2D* texture, unsigned itemWidth,
                                  unsigned itemHeight, unsigned firstChar)
{
    // The set-up has to come first, as the items in a row are only known after it. A picture
    // without room for a single item in a row is refused.
    if (!initWithTexture(texture, itemWidth, itemHeight, static_cast<unsigned>(text.size())) || getItemsPerRow() <= 0)
        return false;
    // Must be set before setString, which already picks items by their distance from it.
    m_firstChar = firstChar;
    setString(text);
    return true;
}

bool CCLabelAtlas::initWithString(const std::string& text, const std::string& propertyListFile)
{
    const std::string path = CCFileUtils::sharedFileUtils()->fullPathForFilename(propertyListFile);
    const CCDictionary* map = createDictionaryWithContentsOfFile(path);
    if (!map)
        return false;

    const auto* picture = map->get<CCString>("textureFilename");
    const auto* width = map->get<CCString>("itemWidth");
    const auto* height = map->get<CCString>("itemHeight");
    const auto* firstChar = map->get<CCString>("firstChar");
    // All four entries are required, and there are no defaults.
    if (!picture || !width || !height || !firstChar)
        return false;

    // The list gives the item's size in pixels: 32 at a scale factor of 2 becomes 16 points.
    const auto inPoints = [](const CCString* pixels) {
        return saturate<unsigned>(static_cast<float>(pixels->intValue()) / contentScaleFactor());
    };
    // The picture's name is relative to the folder of the property list.
    return initWithString(text, folderOfFile(path) + picture->text(), inPoints(width), inPoints(height),
                          firstChar->uintValue());
}

void CCLabelAtlas::setString(const std::string& text)
{
    const auto length = static_cast<unsigned>(text.size());
    CCTextureAtlas* atlas = getTextureAtlas();
    // The atlas grows when needed and is not made smaller here. This comes before any change, so
    // on failure the label keeps its old text, size and quads.
    if (!atlas || (length > atlas->getCapacity() && !atlas->resizeCapacity(length))) {
        CCEngineLog("CCLabelAtlas: no room for a text of {} bytes", length);
        return;
    }
    m_text = text;
    updateAtlasValues();
    setContentSize({static_cast<float>(length) * static_cast<float>(m_itemWidth), static_cast<float>(m_itemHeight)});
    // After a longer text, the quads beyond the new length are not rewritten, and this count keeps
    // them from being drawn.
    setQuadsToDraw(length);
}

void CCLabelAtlas::updateAtlasValues()
{
    CCTextureAtlas* atlas = getTextureAtlas();
    if (!atlas)
        return;
    for (unsigned index = 0; index < m_text.size(); ++index) {
        // The cast back to a byte makes the result the same whether char is signed or not. With a
        // first character of 48, "7" (55) gives item 7, and byte 233 gives item 185. A byte below
        // the first character wraps round: 32 gives item 240.
        const auto item = static_cast<std::uint8_t>(static_cast<unsigned>(m_text[index]) - m_firstChar);
        atlas->updateQuad(itemQuad(item, static_cast<float>(index), 0), index);
    }
}

} // namespace curtain
