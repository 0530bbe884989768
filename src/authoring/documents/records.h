#pragma once

// The values and timelines that pass from a document to its animation manager.

#include "base/color.h"
#include "base/ref.h"

#include <bit>
#include <string>
#include <vector>

namespace curtain {

/// A scalar that knows its kind. The readers of other kinds see its 32 bits, unconverted.
class CCBValue : public CCObject {
public:
    enum class Type { Int, Float, Bool, Byte, String };

    static CCBValue* createInt(int value) { return makeAutoreleased<CCBValue>(Type::Int, value); }
    static CCBValue* createFloat(float value)
    {
        return makeAutoreleased<CCBValue>(Type::Float, std::bit_cast<int>(value));
    }
    static CCBValue* createBool(bool value) { return makeAutoreleased<CCBValue>(Type::Bool, value); }
    static CCBValue* createByte(std::uint8_t value) { return makeAutoreleased<CCBValue>(Type::Byte, value); }
    static CCBValue* createString(const std::string& text) { return makeAutoreleased<CCBValue>(Type::String, 0, text); }

    /// The object as a value of the kind, or null when it is anything else.
    static const CCBValue* ofType(const CCObject* object, Type type)
    {
        const auto* value = dynamic_cast<const CCBValue*>(object);
        return value && value->m_type == type ? value : nullptr;
    }

    CCBValue(Type type, int bits, std::string text = {})
        : m_type(type)
        , m_bits(bits)
        , m_text(std::move(text))
    {
    }

    Type valueType() const { return m_type; }
    int intValue() const { return m_bits; }
    float floatValue() const { return std::bit_cast<float>(m_bits); }
    bool boolValue() const { return m_bits == 1; }
    std::uint8_t byteValue() const { return static_cast<std::uint8_t>(m_bits); }
    const std::string& stringValue() const { return m_text; }

private:
    Type m_type;
    int m_bits;
    std::string m_text;
};

class ccColor3BWapper : public CCObject {
public:
    static ccColor3BWapper* create(const ccColor3B& color) { return makeAutoreleased<ccColor3BWapper>(color); }

    explicit ccColor3BWapper(const ccColor3B& color)
        : m_color(color)
    {
    }

    const ccColor3B& getColor() const { return m_color; }

private:
    ccColor3B m_color;
};

/// How a property moves on from a keyframe. The numbers are those of the file.
enum class EasingType : unsigned {
    Instant,
    Linear,
    PowerIn,
    PowerOut,
    PowerInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    BackIn,
    BackOut,
    BackInOut,
};

/// Whom a member name or a selector is meant for.
enum class TargetType : unsigned { None, DocumentRoot, Owner };

/// Times are seconds from the start of the timeline.
struct CCBKeyframe {
    float time = 0;
    EasingType easingType = EasingType::Instant;
    /// The rate of a power easing, or the period of an elastic one.
    float easingOption = 0;
    /// A CCBValue, a ccColor3BWapper, a CCSpriteFrame, a CCArray of two float values, or null.
    Ref<CCObject> value;
};

struct CallbackKeyframe {
    float time = 0;
    std::string selector;
    TargetType target = TargetType::None;

    /// What scripts know it by, such as "1:onLanded".
    std::string scriptName() const { return std::to_string(static_cast<int>(target)) + ':' + selector; }
};

struct SoundKeyframe {
    float time = 0;
    std::string file;
    float pitch = 1;
    float pan = 0;
    float gain = 1;
};

/// What one timeline does to one property of one node.
struct CCBSequenceProperty : CCObject {
    std::string name;
    std::vector<CCBKeyframe> keyframes;
};

/// A timeline.
struct CCBSequence : CCObject {
    static constexpr int kNone = -1;

    float duration = 0;
    std::string name;
    int id = 0;
    /// The timeline that follows this one.
    int chainedId = kNone;
    std::vector<CallbackKeyframe> callbackChannel;
    std::vector<SoundKeyframe> soundChannel;
};

} // namespace curtain
