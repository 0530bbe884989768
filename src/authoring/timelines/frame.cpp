/*
 * Turns JSON keys into frames, and gives their values to nodes. Each row of a constant table pairs
 * a reader, which fills a FrameValue from JSON, with a setter that passes it to the node. A Frame
 * refers to its row and works through it, so Frame itself has no code for single properties.
 */
#include "authoring/timelines/frame.h"

#include "authoring/keyframes/key_json.h"
#include "gfx/sprite_frame_cache.h"
#include "gfx/texture_cache.h"
#include "scene/sprites/sprite.h"
#include "ui/widgets/picture_widgets.h"

namespace curtain {

namespace {

using ui::JsonValue;

FrameValue readPoint(const JsonValue& json)
{
    FrameValue value;
    value.numbers = json.as<CCPoint>();
    return value;
}

/// One number stands for both axes.
FrameValue readAxes(const JsonValue& json)
{
    // The number 2 gives (2, 2); anything else is read as a point.
    if (!json.isNumber())
        return readPoint(json);
    FrameValue value;
    value.numbers = {json.as<float>(), json.as<float>()};
    return value;
}

template <class T>
FrameValue readWhole(const JsonValue& json)
{
    FrameValue value;
    value.whole = json.as<T>();
    return value;
}

FrameValue readColor(const JsonValue& json)
{
    const auto [r, g, b] = json.as<ccColor3B>();
    FrameValue value;
    value.color = {r, g, b};
    return value;
}

FrameValue readOpacity(const JsonValue& json)
{
    FrameValue value;
    // Opacity travels in the alpha of the colour, so applyBetween mixes it along with the colour.
    // Its setter reads nothing but the alpha.
    value.color.a = json.as<std::uint8_t>();
    return value;
}

FrameValue readText(const JsonValue& json)
{
    FrameValue value;
    value.text = json.as<std::string>();
    return value;
}

FrameValue readTexture(const JsonValue& json)
{
    FrameValue value;
    // Text is the path of an image file; any other value must hold the name of a sprite frame
    // under "frame". The kind travels in the whole number, and setTexture casts it back.
    value.whole = static_cast<int>(json.isText() ? ui::TextureType::File : ui::TextureType::SpriteFrame);
    value.text = json.isText() ? json.path() : json["frame"].as<std::string>();
    return value;
}

void setTexture(CCNode& node, const FrameValue& value)
{
    const auto type = static_cast<ui::TextureType>(value.whole);
    if (auto* widget = dynamic_cast<ui::PictureWidget*>(&node))
        widget->loadTexture(value.text, type);
    auto* sprite = dynamic_cast<CCSprite*>(&node);
    if (!sprite)
        return;
    // An image file becomes a frame that covers the whole texture. When no texture comes back, the
    // sprite keeps the picture it has.
    if (type == ui::TextureType::SpriteFrame)
        sprite->setDisplayFrame(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(value.text));
    else if (CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(value.text))
        sprite->setDisplayFrame(CCSpriteFrame::createWithTexture(texture, {CCPointZero, texture->getContentSize()}));
}

// The setters are template arguments, so each instance is a plain function that fits the pointer
// in FrameProperty.
template <auto SetX, auto SetY>
void setAxes(CCNode& node, const FrameValue& value)
{
    (node.*SetX)(value.numbers.x);
    (node.*SetY)(value.numbers.y);
}

using Value = const FrameValue&;

// Frames keep references to these rows, and tweensTo compares their addresses, so the table must
// stay in static storage. A row that tweens must keep its value in the numbers or the colour,
// since applyBetween fills no other member.
constexpr FrameProperty kProperties[] = {
    {"position", true, readPoint, [](CCNode& node, Value value) { node.setPosition(value.numbers); }},
    {"scale", true, readAxes, setAxes<&CCNode::setScaleX, &CCNode::setScaleY>},
    {"rotation", true, readAxes, setAxes<&CCNode::setRotationX, &CCNode::setRotationY>},
    {"skew", true, readPoint, setAxes<&CCNode::setSkewX, &CCNode::setSkewY>},
    {"anchorPoint", true, readPoint, [](CCNode& node, Value value) { node.setAnchorPoint(value.numbers); }},
    {"color", true, readColor,
     [](CCNode& node, Value v) {
         node.setColor({v.color.r, v.color.g, v.color.b});
     }},
    {"opacity", true, readOpacity, [](CCNode& node, Value value) { node.setOpacity(value.color.a); }},
    {"visible", false, readWhole<bool>, [](CCNode& node, Value value) { node.setVisible(value.whole != 0); }},
    {"zOrder", false, readWhole<int>, [](CCNode& node, Value value) { node.setZOrder(value.whole); }},
    {"texture", false, readTexture, setTexture},
    {"event", false, readText, nullptr},
};

} // namespace

const FrameProperty* FrameProperty::named(std::string_view name)
{
    // A failed search gives the end of the table, which must not be read as a row.
    const FrameProperty* found = std::ranges::find(kProperties, name, &FrameProperty::name);
    return found != std::end(kProperties) ? found : nullptr;
}

Frame::Frame(const FrameProperty& property, int index, FrameValue value, keyframes::Ease ease)
    : m_property(property)
    , m_index(index)
    , m_value(std::move(value))
    , m_ease(ease)
{
}

Ref<Frame> Frame::read(const FrameProperty& property, const JsonValue& key)
{
    const int index = keyframes::readFrames(key["frame"]);
    return makeRef<Frame>(property, index, property.read(key["value"]), keyframes::readEase(key));
}

void Frame::apply(CCNode& node) const
{
    if (m_property.set)
        m_property.set(node, m_value);
}

void Frame::applyBetween(CCNode& node, const Frame& next, float progress) const
{
    // The ease is that of the frame being left, not of the next one. With an eased progress of
    // 0.25, an x that goes from 0 to 8 is set to 2. The setter needs no null check here, because
    // the event row does not tween and so tweensTo refuses it.
    const float eased = keyframes::ease(m_ease, progress);
    FrameValue between;
    between.numbers = m_value.numbers.lerp(next.m_value.numbers, eased);
    between.color = keyframes::mix(m_value.color, next.m_value.color, eased);
    m_property.set(node, between);
}

} // namespace curtain
