/*
 * Turns skeleton and atlas XML into plain data. The parser's events build a tree of elements, and
 * the read functions then walk that tree from the root down. The first missing or malformed value
 * throws through all of them to readFile, which logs it and answers nothing, so a caller gets a
 * whole document or none. Rules that the building code leans on are enforced here: parents stand
 * before their children, and a slot's bone exists in its armature.
 */
#include "authoring/bonekit/data_files.h"

#include "base/log.h"
#include "files/file_utils.h"
#include "files/sax_parser.h"

#include <charconv>
#include <cmath>
#include <ranges>
#include <set>
#include <stdexcept>

namespace curtain::boneKit {

namespace {

/// An element of a document. Reading what is missing or malformed throws.
struct Element {
    std::string tag;
    std::map<std::string, std::string> attributes{};
    std::vector<Element> children{};

    [[noreturn]] void fail(const std::string& attribute, std::string_view complaint) const
    {
        throw std::runtime_error(fmt::format("\"{}\" of <{}> {}", attribute, tag, complaint));
    }

    // The view is lazy and refers to this element's children, so it must not outlive the tree.
    // readFile keeps the tree until its reader has returned.
    auto all(std::string_view wanted) const
    {
        return children | std::views::filter([wanted](const Element& child) { return child.tag == wanted; });
    }

    bool has(const std::string& attribute) const { return attributes.contains(attribute); }

    std::string text(const std::string& attribute, const std::string& fallback) const
    {
        return has(attribute) ? attributes.at(attribute) : fallback;
    }

    // Empty counts as missing here, though not for has(): a bone with parent="" passes has() and
    // then fails in this method. Leave the attribute out to mean none.
    std::string text(const std::string& attribute) const
    {
        std::string value = text(attribute, "");
        if (value.empty())
            fail(attribute, "is missing");
        return value;
    }

    // Number decides what is accepted: "1.5" is good as a float but fails as an int, because
    // parsing stops at the point.
    template <class Number>
    Number number(const std::string& attribute, Number fallback) const
    {
        if (!has(attribute))
            return fallback;
        const std::string& digits = attributes.at(attribute);
        Number value{};
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // from_chars stops at the first character it cannot use, so "12px" is caught only by
        // comparing the end. It also reads "inf" and "nan" for floating types, which would spoil
        // later arithmetic, hence the check for finite values.
        if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value))
            fail(attribute, "is no number of the right kind");
        return value;
    }

    template <class Number>
    Number amount(const std::string& attribute, Number fallback) const
    {
        const Number value = number(attribute, fallback);
        if (value < 0)
            fail(attribute, "must not be negative");
        return value;
    }
};

// Keeps a stack of open elements. The bottom one is blank and stands for the document, so the
// outermost element has a parent to move into. For a holding b, the stack grows from document to
// document, a, b and shrinks back to document, which then owns a, which owns b.
class TreeBuilder : public CCSAXDelegator {
public:
    void startElement(std::string_view name, XmlAttributes attributes) override
    {
        Element& element = m_open.emplace_back(Element{std::string(name)});
        for (const XmlAttribute& attribute : attributes)
            element.attributes.emplace(attribute.name, attribute.value);
    }

    void endElement(std::string_view) override
    {
        // Moved out before the pop destroys it. After the pop the last open element is its parent.
        Element element = std::move(m_open.back());
        m_open.pop_back();
        m_open.back().children.push_back(std::move(element));
    }

    void textHandler(std::string_view) override {}

    // Needs a parse that has closed the outermost element; before that the document has no child
    // to answer.
    const Element& root() const { return m_open.front().children.front(); }

private:
    /// The document, and the elements that have not ended yet.
    std::vector<Element> m_open{1};
};

// The reader runs inside the try, so a failure at any depth of the document ends up here. What it
// returns must own its data, because the tree is destroyed on return. Exceptions other than
// std::runtime_error pass through.
template <class Read>
auto readFile(const std::string& path, std::string_view rootTag, Read read)
    -> std::optional<std::invoke_result_t<Read, const Element&>>
{
    try {
        TreeBuilder tree;
        CCSAXParser parser;
        parser.setDelegator(&tree);
        if (!parser.parse(path))
            throw std::runtime_error("it is missing, or no XML");
        if (tree.root().tag != rootTag)
            throw std::runtime_error(fmt::format("its root is not <{}>", rootTag));
        return read(tree.root());
    } catch (const std::runtime_error& fault) {
        CCEngineLog("Cannot load {}: {}", path, fault.what());
        return std::nullopt;
    }
}

DBTransform readTransform(const Element& element)
{
    // The fallback for both skews, so one attribute can turn the part as a whole: rotation 30
    // gives skews 30 and 30, and with skewX 10 beside it they are 10 and 30.
    const float rotation = element.number("rotation", 0.f);
    return {element.number("x", 0.f),          element.number("y", 0.f),      element.number("skewX", rotation),
            element.number("skewY", rotation), element.number("scaleX", 1.f), element.number("scaleY", 1.f)};
}

ccColor4B readColor(const Element& element)
{
    // Parsed as a byte, so 256 or -1 fails instead of wrapping round. A channel left out is 255,
    // which makes the default opaque white.
    const auto channel = [&](const char* name) { return element.number<std::uint8_t>(name, 255); };
    return {channel("red"), channel("green"), channel("blue"), channel("opacity")};
}

keyframes::Ease readEase(const Element& element)
{
    const std::optional<keyframes::Ease> curve = keyframes::easeNamed(element.text("ease", "linear"));
    if (!curve)
        element.fail("ease", "names no curve");
    return *curve;
}

// Serves both an animation's own events and the timelines of its bones. Keys are handed on in
// document order, without sorting.
keyframes::Track<Frame> readKeys(const Element& owner)
{
    std::vector<keyframes::Track<Frame>::Key> keys;
    for (const Element& key : owner.all("key")) {
        Frame frame{.transform = readTransform(key), .color = readColor(key), .event = key.text("event", "")};
        // Written only when the attribute is there, so a key that says nothing about displays
        // keeps Frame's initial value instead of asking for display 0.
        if (key.has("display"))
            frame.displayIndex = key.number("display", 0);
        keys.push_back({key.amount("frame", 0.0), std::move(frame), readEase(key)});
    }
    return keyframes::Track<Frame>(std::move(keys));
}

Ref<AnimationData> readAnimation(const Element& element, unsigned frameRate)
{
    const auto animation = makeRef<AnimationData>();
    animation->name = element.text("name");
    animation->frameRate = frameRate;
    // Frames become seconds: 30 frames at a rate of 60 last 0.5. The rate cannot be 0, since
    // readSkeleton has refused that.
    animation->duration = element.amount("frames", 0.f) / static_cast<float>(frameRate);
    animation->scale = element.amount("scale", 1.f);
    animation->loop = element.amount("loop", 0);
    animation->fadeInTime = element.amount("fadeInTime", 0.f);
    // An animation without the attribute keeps the default of AnimationData, which is not the same
    // as asking for "linear".
    if (element.has("ease"))
        animation->tweenEasing = static_cast<float>(readEase(element));
    animation->events = readKeys(element);
    for (const Element& keys : element.all("timeline")) {
        const auto timeline = makeRef<TransformTimeline>();
        timeline->frames = readKeys(keys);
        animation->addTimeline(timeline, keys.text("bone"));
    }
    return animation;
}

// The attribute "display" is an index into the child elements of the same name, so their order in
// the file matters. A slot that names no bone hangs from the bone that shares its name.
SlotData readSlot(const Element& element)
{
    SlotData slot{
        .name = element.text("name"),
        .bone = element.text("bone", element.text("name")),
        .origin = readTransform(element),
        .color = readColor(element),
        .zOrder = element.number("zOrder", 0.f),
        .blendMode = element.text("blendMode", "normal"),
        .displayIndex = element.number("display", 0),
    };
    for (const Element& display : element.all("display")) {
        // The armature attribute alone decides the kind of display. Without it a texture is
        // required, anchored at its middle unless told otherwise.
        if (display.has("armature"))
            slot.displays.push_back({.armature = display.text("armature"), .animation = display.text("animation", "")});
        else
            slot.displays.push_back(
                {display.text("texture"), {display.number("anchorX", .5f), display.number("anchorY", .5f)}});
    }
    return slot;
}

// The set of names grows along with the bones, so one pass finds unknown parents, cycles and
// duplicates.
ArmatureData readArmature(const Element& element, unsigned frameRate)
{
    ArmatureData armature{element.text("name")};
    std::set<std::string> bones;
    for (const Element& bone : element.all("bone")) {
        // Tested before this bone's own name goes in, so a bone that names itself as parent fails
        // as well.
        if (bone.has("parent") && !bones.contains(bone.text("parent")))
            bone.fail("parent", "names no earlier bone");
        if (!bones.insert(bone.text("name")).second)
            bone.fail("name", "is taken");
        armature.bones.push_back({bone.text("name"), bone.text("parent", ""), readTransform(bone)});
    }
    for (const Element& skin : element.all("skin")) {
        // The reference stays good while this skin is filled, because the vector of skins grows
        // only in the next round.
        std::vector<SlotData>& slots = armature.skins.emplace_back(SkinData{skin.text("name", "")}).slots;
        for (const Element& slot : skin.all("slot")) {
            if (!bones.contains(slots.emplace_back(readSlot(slot)).bone))
                slot.fail("bone", "names no bone");
        }
    }
    for (const Element& animation : element.all("animation"))
        armature.animations.push_back(readAnimation(animation, frameRate));
    return armature;
}

SkeletonData readSkeleton(const Element& root)
{
    // One rate serves all armatures of the file. It is read as unsigned, so a minus sign already
    // fails as no number, and 0 is refused because durations are divided by it.
    const auto frameRate = root.number<unsigned>("frameRate", keyframes::kFramesPerSecond);
    if (frameRate == 0)
        root.fail("frameRate", "must not be 0");
    SkeletonData skeleton{root.text("name")};
    for (const Element& armature : root.all("armature")) {
        if (!skeleton.armatures.emplace(armature.text("name"), readArmature(armature, frameRate)).second)
            armature.fail("name", "is taken");
    }
    return skeleton;
}

} // namespace

std::optional<SkeletonData> readSkeletonFile(const std::string& path)
{
    return readFile(path, "skeleton", readSkeleton);
}

std::optional<TextureAtlasData> readTextureAtlasFile(const std::string& path)
{
    return readFile(path, "atlas", [&](const Element& root) {
        CCFileUtils& files = *CCFileUtils::sharedFileUtils();
        // The image is named relative to the atlas file, so the atlas's own full path is worked
        // out first.
        TextureAtlasData atlas{root.text("name", ""),
                               files.fullPathFromRelativeFile(root.text("image"), files.fullPathForFilename(path))};
        for (const Element& texture : root.all("texture")) {
            // A repeated texture name is no failure, unlike a repeated armature: the later
            // rectangle replaces the earlier.
            atlas.textures[texture.text("name")] = {texture.amount("x", 0.f), texture.amount("y", 0.f),
                                                    texture.amount("width", 0.f), texture.amount("height", 0.f)};
        }
        return atlas;
    });
}

} // namespace curtain::boneKit
