#pragma once

// One property of a node record, as a node loader receives it.

#include "authoring/documents/owner_interfaces.h"
#include "gfx/gl.h"

#include <variant>

namespace curtain {

class CCAnimation;
class CCSpriteFrame;
class CCTexture2D;

/// The numbers are those of the file.
enum class PropertyType : unsigned {
    Position,
    Size,
    Point,
    LockedPoint,
    Scale,
    Degrees,
    Integer,
    Float,
    FloatRange,
    Flag,
    SpriteFrame,
    Texture,
    Byte,
    Color,
    ColorRange,
    Flip,
    BlendFunc,
    FontFile,
    Text,
    FontName,
    Choice,
    MenuHandler,
    Animation,
    SubFile,
    String,
    ControlHandler,
    ScaledFloat,
    FloatPair,
};

struct MenuHandlerData {
    CCObject* target;
    SEL_MenuHandler handler;
};

struct ControlHandlerData {
    CCObject* target;
    ControlAction handler;
    CCControlEvent events;
};

/// The value of a file that was not found, or of a selector that nobody resolved.
using NoValue = std::monostate;

/// Lengths are absolute already. A pair is x and y, or a value and its variance. No pointer is null.
using PropertyValue =
    std::variant<NoValue, bool, std::uint8_t, int, float, std::string, CCPoint, CCSize, ccColor3B, ccBlendFunc,
                 std::pair<bool, bool>, std::pair<float, float>, std::pair<ccColor4F, ccColor4F>, CCSpriteFrame*,
                 CCTexture2D*, CCAnimation*, CCNode*, MenuHandlerData, ControlHandlerData>;

struct NodeProperty {
    PropertyType type;
    const std::string& name;
    PropertyValue value;
};

} // namespace curtain
