/*
 * Turns a property's name and a value from a document into a setter call or a timed action on a
 * node. A table pairs each name with an Animator, which joins a decoder, a setter and an action
 * maker. AnimatedProperty looks its name up there and calls one of the two functions it finds. A
 * decoder gives nothing for a value that does not suit, and then the setter is not called and the
 * action is a plain delay.
 */
#include "authoring/documents/animated_properties.h"

#include "authoring/documents/relative_positioning.h"
#include "authoring/documents/timeline_actions.h"
#include "base/array.h"
#include "base/log.h"
#include "gfx/sprite_frame.h"
#include "scene/actions/color_actions.h"
#include "scene/actions/instant_actions.h"
#include "scene/actions/move_actions.h"
#include "scene/actions/timing_actions.h"
#include "scene/actions/transform_actions.h"
#include "scene/sprites/sprite.h"

#include <map>

namespace curtain {

namespace {

using Property = const AnimatedProperty&;

// Each decoder gives the value as the node takes it, or nothing.

template <CCBValue::Type Type, auto Get>
auto toScalar(Property, CCObject* object)
{
    const CCBValue* value = CCBValue::ofType(object, Type);
    return value ? std::optional((value->*Get)()) : std::nullopt;
}

// Constant function pointers, so that they can be template arguments of animator below.
constexpr auto toFloat = toScalar<CCBValue::Type::Float, &CCBValue::floatValue>;
constexpr auto toByte = toScalar<CCBValue::Type::Byte, &CCBValue::byteValue>;
constexpr auto toBool = toScalar<CCBValue::Type::Bool, &CCBValue::boolValue>;

// Null when the object is null or no array, so callers need only test the result.
const CCBValue* elementOf(const CCObject* object, unsigned index, CCBValue::Type type)
{
    const auto* array = dynamic_cast<const CCArray*>(object);
    return array ? CCBValue::ofType(array->objectAtIndex(index), type) : nullptr;
}

template <class Type>
Type relativeType(Property property)
{
    // The type follows x and y in the base value. Keyframe values are read for x and y alone, so
    // without a base value each of them has type 0.
    const CCBValue* type = elementOf(property.baseValue, 2, CCBValue::Type::Int);
    return static_cast<Type>(type ? type->intValue() : 0);
}

std::optional<CCPoint> toPair(Property, CCObject* object)
{
    const CCBValue* x = elementOf(object, 0, CCBValue::Type::Float);
    const CCBValue* y = elementOf(object, 1, CCBValue::Type::Float);
    return x && y ? std::optional(CCPoint(x->floatValue(), y->floatValue())) : std::nullopt;
}

std::optional<CCPoint> toPosition(Property property, CCObject* object)
{
    const auto pair = toPair(property, object);
    return pair ? positionFor(*pair, relativeType<PositionType>(property), property.containerSize) : pair;
}

std::optional<CCPoint> toScale(Property property, CCObject* object)
{
    const auto pair = toPair(property, object);
    // One factor serves both axes: if scaleFor gives 2, the pair (1, 0.5) becomes (2, 1).
    return pair ? *pair * scaleFor(1, relativeType<ScaleType>(property)) : pair;
}

std::optional<ccColor3B> toColor(Property, CCObject* object)
{
    const auto* wrapper = dynamic_cast<const ccColor3BWapper*>(object);
    return wrapper ? std::optional(wrapper->getColor()) : std::nullopt;
}

std::optional<CCSpriteFrame*> toFrame(Property property, CCObject* object)
{
    auto* frame = dynamic_cast<CCSpriteFrame*>(object);
    // The node is tested here as well as the value, because setFrame casts it to a sprite without
    // a check.
    return frame && dynamic_cast<CCSprite*>(&property.node) ? std::optional(frame) : std::nullopt;
}

// The setters and actions that do not take a decoded value as it is.

void setPosition(CCNode& node, const CCPoint& position)
{
    node.setPosition(position);
}

template <auto SetX, auto SetY>
void setAxes(CCNode& node, const CCPoint& value)
{
    (node.*SetX)(value.x);
    (node.*SetY)(value.y);
}

void setFrame(CCNode& sprite, CCSpriteFrame* frame)
{
    static_cast<CCSprite&>(sprite).setDisplayFrame(frame);
}

template <class Action>
CCActionInterval* axesTo(float duration, const CCPoint& value)
{
    return Action::create(duration, value.x, value.y);
}

CCActionInterval* tintTo(float duration, const ccColor3B& color)
{
    return CCTintTo::create(duration, color.r, color.g, color.b);
}

// There is nothing to blend, so the old state lasts for the whole delay. With keyframes at 1 and 3
// seconds the delay is 2, and the node changes at 3.
CCActionInterval* visibilityAfter(float delay, bool visible)
{
    CCFiniteTimeAction* change = visible ? static_cast<CCFiniteTimeAction*>(CCShow::create()) : CCHide::create();
    return CCSequence::create({CCDelayTime::create(delay), change});
}

CCActionInterval* frameAfter(float delay, CCSpriteFrame* frame)
{
    return CCSequence::create({CCDelayTime::create(delay), CCBSetSpriteFrame::create(frame)});
}

// Plain function pointers that take the undecoded object, so properties with different value types
// fit in one table.
struct Animator {
    void (*set)(Property, CCObject* value);
    CCActionInterval* (*actionTo)(Property, CCObject* value, float duration);
};

template <auto Decode, auto Set, auto MakeAction>
constexpr Animator animator{
    [](Property property, CCObject* object) {
        // invoke accepts both a member function of the node and a free function that takes the
        // node first.
        if (const auto value = Decode(property, object))
            std::invoke(Set, property.node, *value);
    },
    [](Property property, CCObject* object, float duration) -> CCActionInterval* {
        if (const auto value = Decode(property, object))
            return MakeAction(duration, *value);
        // The caller chains these actions, so the time must pass even without a change. With
        // keyframes at 1, 2 and 4 seconds and a bad value at 2, this waits 1 second and the next
        // action still starts at 2.
        return CCDelayTime::create(duration);
    },
};

const Animator* findAnimator(std::string_view name)
{
    // Built once, on the first call. The keys are literals, so the views stay valid, and the map
    // never changes, so neither do the pointers given out.
    static const std::map<std::string_view, Animator> animators{
        {"position", animator<toPosition, setPosition, CCMoveTo::create>},
        {"scale", animator<toScale, setAxes<&CCNode::setScaleX, &CCNode::setScaleY>, axesTo<CCScaleTo>>},
        {"skew", animator<toPair, setAxes<&CCNode::setSkewX, &CCNode::setSkewY>, axesTo<CCSkewTo>>},
        {"rotation", animator<toFloat, &CCNode::setRotation, CCBRotateTo::create>},
        {"rotationX", animator<toFloat, &CCNode::setRotationX, CCBRotateXTo::create>},
        {"rotationY", animator<toFloat, &CCNode::setRotationY, CCBRotateYTo::create>},
        {"opacity", animator<toByte, &CCNode::setOpacity, CCFadeTo::create>},
        {"color", animator<toColor, &CCNode::setColor, tintTo>},
        {"visible", animator<toBool, &CCNode::setVisible, visibilityAfter>},
        {"displayFrame", animator<toFrame, setFrame, frameAfter>},
    };
    const auto found = animators.find(name);
    return found == animators.end() ? nullptr : &found->second;
}

} // namespace

void AnimatedProperty::set(CCObject* value) const
{
    if (const Animator* found = findAnimator(name))
        found->set(*this, value);
    else
        CCEngineLog("unsupported property name is {}", name);
}

CCActionInterval* AnimatedProperty::actionTo(CCObject* value, float duration) const
{
    if (const Animator* found = findAnimator(name))
        return found->actionTo(*this, value, duration);
    CCEngineLog("CCBReader: Failed to create animation for property: {}", name);
    return nullptr;
}

} // namespace curtain
