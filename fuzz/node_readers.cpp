// Files that become textures and nodes, which are then run and drawn. Each input lies beside the showcase's files of
// its kind, so that it can name their pictures.

#include "authoring/documents/node_loader_library.h"
#include "authoring/documents/reader.h"
#include "files/property_list.h"
#include "fuzz/readers.h"
#include "gfx/animation_cache.h"
#include "gfx/sprite_frame_cache.h"
#include "gfx/texture_pvr.h"
#include "gfx/tga.h"
#include "scene/actions/sprite_actions.h"
#include "scene/labels/bm_font_configuration.h"
#include "scene/labels/label_atlas.h"
#include "scene/labels/label_bm_font.h"
#include "scene/labels/label_ttf.h"
#include "scene/particles/particle_system_quad.h"
#include "scene/sprites/sprite.h"
#include "scene/tilemaps/tile_map_atlas.h"
#include "scene/tilemaps/tmx_layer.h"
#include "scene/tilemaps/tmx_tiled_map.h"
#include "ui/text/rich_text.h"
#include "ui/text/stroke_label.h"
#include "ui/widgets/gui_reader.h"
#include "ui/widgets/rich_text.h"

#include <array>

namespace curtain::fuzz {

namespace {

std::vector<std::string> keysUnder(const CCDictionary* dictionary, const std::string& key)
{
    std::vector<std::string> keys;
    if (const CCDictionary* members = dictionary ? dictionary->get<CCDictionary>(key) : nullptr) {
        for (const auto& element : *members)
            keys.push_back(element.getStrKey());
    }
    return keys;
}

} // namespace

/// The input is also read as a packed file of either kind, which is inflated as far as its header allows.
bool readPvr(Rig& rig, ByteView input)
{
    rig.openStage();
    bool isPacked = false;
    for (const char* name : {"input.pvr.ccz", "input.pvr.gz"})
        isPacked |= CCTexturePVR().initWithContentsOfFile(rig.file(name, input));
    CCTexturePVR container;
    if (!container.initWithData(toBytes(input), {.pvrtc = true, .bgra = true, .npot = true}))
        return isPacked;
    // GL reads the levels where the sanitizers cannot see it.
    for (const CCTexturePVR::Level& level : container.getLevels())
        require(level.offset <= input.size() && level.size <= input.size() - level.offset, "a level is in the file");
    container.createGLTexture();
    return true;
}

bool readTga(Rig& rig, ByteView input)
{
    rig.openStage();
    const TGAImageRecord image = readTGAImage(input);
    if (image.status != TGAImageRecord::kOk)
        return false;
    require(std::ssize(image.pixels) == std::int64_t{image.bytesPerPixel()} * image.width * image.height,
            "an image has all its pixels");
    rig.show(CCTileMapAtlas::create("tilemaps/tiles.png", rig.file("tilemaps/input.tga", input), 16, 16));
    return true;
}

/// A sheet of frames, a list of animations, or a character map.
bool readSpriteSheet(Rig& rig, ByteView input)
{
    rig.openStage();
    CCSpriteFrameCache::purgeSharedSpriteFrameCache();
    CCAnimationCache::purgeSharedAnimationCache();
    CCSpriteFrameCache& frames = *CCSpriteFrameCache::sharedSpriteFrameCache();
    CCAnimationCache& animations = *CCAnimationCache::sharedAnimationCache();

    const std::string file = rig.file("sprites/input.plist", input);
    const CCDictionary* description = createDictionaryWithContentsOfFile(file);
    if (!description)
        return false;
    frames.addSpriteFramesWithFile(file);
    frames.addSpriteFramesWithFile(file, "sprites/treasure.png");
    animations.addAnimationsWithFile(file);

    CCNode* all = CCNode::create();
    for (const std::string& name : keysUnder(description, "frames")) {
        if (CCSpriteFrame* frame = frames.spriteFrameByName(name))
            all->addChild(CCSprite::createWithSpriteFrame(frame));
    }
    for (const std::string& name : keysUnder(description, "animations")) {
        if (CCAnimation* animation = animations.animationByName(name)) {
            CCSprite* sprite = CCSprite::create();
            sprite->runAction(CCAnimate::create(animation));
            all->addChild(sprite);
        }
    }
    if (CCNode* label = CCLabelAtlas::create("0123 AZ", file))
        all->addChild(label);
    const bool hasAny = all->getChildrenCount() > 0;
    rig.show(all);
    frames.removeSpriteFramesFromFile(file);
    return hasAny;
}

/// The font, and perhaps a text to set in it.
bool readBitmapFont(Rig& rig, ByteView input)
{
    rig.openStage();
    purgeFontConfigurations();
    const std::vector<std::string_view> pieces = piecesOf(input);
    const std::string text(pieces.size() > 1 ? pieces[1] : "AVA A\nBAD CAB ABBA");
    CCLabelBMFont* label = CCLabelBMFont::create(text, rig.file("labels/input.fnt", asBytes(pieces[0])), 60,
                                                 static_cast<CCTextAlignment>(input.size() % 3));
    if (label)
        label->setLineBreakWithoutSpace(input.size() % 2);
    return rig.show(label);
}

/// The map, and perhaps the tile set "input.tsx".
bool readTileMap(Rig& rig, ByteView input)
{
    rig.openStage();
    const std::vector<std::string_view> pieces = piecesOf(input);
    rig.file("tilemaps/input.tsx", asBytes(pieces.back()));
    CCTMXTiledMap* map = CCTMXTiledMap::create(rig.file("tilemaps/input.tmx", asBytes(pieces.front())));
    if (auto* layer = map ? dynamic_cast<CCTMXLayer*>(map->getChildByTag(0)) : nullptr) {
        layer->tileAt({0, 0});
        layer->setTileGID(1, {1, 0});
        layer->removeTileAt({0, 1});
    }
    return rig.show(map);
}

bool readParticles(Rig& rig, ByteView input)
{
    rig.openStage();
    return rig.show(CCParticleSystemQuad::create(rig.file("particles/input.plist", input)));
}

/// The first byte is the width of the lines. The rest is shown as markup, and by the widget with a run for each segment
/// of the markup of each piece.
bool readRichText(Rig& rig, ByteView input)
{
    rig.openStage();
    if (input.empty())
        return false;
    const int width = input[0];
    const ByteView text = input.subspan(1);

    ui::RichText* widget = ui::RichText::create();
    widget->ignoreContentAdaptWithSize(width == 0);
    widget->setSize(CCSize(width, 30));
    for (const std::string_view piece : piecesOf(text)) {
        for (const TextInfo& run : parseMarkup({std::string(piece), "Helvetica", 10, ccWHITE}))
            widget->pushBackElement(ui::RichElementText::create(0, run.color, 255, run.text, run.family, run.size));
    }
    return rig.show(widget)
        && rig.show(KVRichText::createWithString(std::string(asText(text)), "Helvetica", ccWHITE, 10, width));
}

/// Three bytes of settings, and a text. The first two are the box's width and height (255 for one wider or higher
/// than any bitmap), the third the font size, the alignments and whether there is an outline or a shadow. A label
/// with an outline also shows in a stroke label, which draws its text many times. The vertical alignment has a fourth
/// value, which stands for the first and takes the font size and the outline's width from a set of extremes.
bool readLabel(Rig& rig, ByteView input)
{
    rig.openStage();
    if (input.size() < 3)
        return false;
    const auto side = [](std::uint8_t value, float unit) { return value == 255 ? 100'000.f : value * unit; };
    const CCSize box(side(input[0], 1), side(input[1], 4));
    const std::uint8_t settings = input[2];
    const bool isExtreme = ((settings >> 4) & 3) == 3;
    const float fontSize =
        (isExtreme ? std::array{1.f, 1024.f, 20.f, 48.f} : std::array{12.f, 7.f, 20.f, 48.f})[settings & 3];
    const float outline = isExtreme ? std::array{3.f, 5.f, 10.f, 2.f}[settings & 3] : 2.f;
    const std::string text(asText(input.subspan(3)));

    CCLabelTTF* label =
        CCLabelTTF::create(text, "Helvetica", fontSize, box, static_cast<CCTextAlignment>((settings >> 2) % 3),
                           static_cast<CCVerticalTextAlignment>((settings >> 4) % 3));
    if (!label)
        return false;
    const bool hasOutline = settings & 0x40;
    if (hasOutline)
        label->enableStroke(ccBLACK, outline);
    if (settings & 0x80)
        label->enableShadow({3, -2}, 0.5f, 1);
    if (!rig.show(label))
        return false;
    if (!hasOutline)
        return true;
    CStrokeLabel* outlined = CStrokeLabel::create(text, "Helvetica", ccWHITE, fontSize);
    outlined->setDimensions(box);
    outlined->setStroke(1, ccBLACK);
    outlined->showStroke(true);
    return rig.show(outlined);
}

bool readWidgets(Rig& rig, ByteView input)
{
    rig.openStage();
    return rig.show(ui::GUIReader::shareReader()->widgetFromJsonFile(rig.file("widgets/input.json", input)));
}

/// A document may name itself, as "documents/input".
bool readDocument(Rig& rig, ByteView input)
{
    rig.openStage();
    const Ref<CCBReader> reader = makeRef<CCBReader>(CCNodeLoaderLibrary::sharedLibrary());
    const Ref<CCNode> root = reader->load(rig.file("documents/input.ccbi", input));
    if (!root)
        return false;
    CCBAnimationManager* timelines = reader->getAnimationManager();
    for (const int id : {0, 1, 2}) {
        timelines->runAnimationsForSequenceIdTweenDuration(id, 0.1f * id);
        rig.show(root);
    }
    return true;
}

} // namespace curtain::fuzz
