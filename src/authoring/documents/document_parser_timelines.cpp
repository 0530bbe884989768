// The timelines at the head of a document, and the keyframes in its node records.

#include "authoring/documents/document_parser.h"
#include "base/boxed.h"
#include "gfx/sprite_frame.h"

namespace curtain {

// The order of the statements is the order of the input. The id of the sequence to play
// automatically stands once, behind the last sequence, and is read even if there are none.
void DocumentParser::readSequences()
{
    for (unsigned count = m_input.readEncodedUnsigned(); count > 0; --count) {
        const auto sequence = makeRef<CCBSequence>();
        sequence->duration = m_input.readCompactFloat();
        sequence->name = m_input.readStringRef();
        sequence->id = static_cast<int>(m_input.readEncodedUnsigned());
        sequence->chainedId = m_input.readEncodedInt();
        readCallbackChannel(*sequence);
        readSoundChannel(*sequence);
        m_manager.getSequences()->addObject(sequence);
    }
    m_manager.setAutoPlaySequenceId(m_input.readEncodedInt());
}

void DocumentParser::readCallbackChannel(CCBSequence& sequence)
{
    for (unsigned count = m_input.readEncodedUnsigned(); count > 0; --count) {
        // Designated initialisers are evaluated in the order written, so each may read from the
        // input. Reordering the members would change how the input is read.
        const CallbackKeyframe keyframe{
            .time = m_input.readCompactFloat(), .selector = m_input.readStringRef(), .target = readCode<TargetType>()};
        sequence.callbackChannel.push_back(keyframe);
        // A script-controlled document also lists the keyframe by its script name in the manager,
        // in addition to its entry in the channel.
        if (m_manager.isScriptControlled())
            m_manager.getKeyframeCallbacks()->addObject(CCString::create(keyframe.scriptName()));
    }
}

void DocumentParser::readSoundChannel(CCBSequence& sequence)
{
    for (unsigned count = m_input.readEncodedUnsigned(); count > 0; --count) {
        sequence.soundChannel.push_back({
            .time = m_input.readCompactFloat(),
            .file = m_input.readStringRef(),
            .pitch = m_input.readCompactFloat(),
            .pan = m_input.readCompactFloat(),
            .gain = m_input.readCompactFloat(),
        });
    }
}

// Builds a dictionary from sequence id to another from property name to property. The names of all
// sequences also go into one set for recordBaseValue: a "position" animated in sequences 0 and 1
// gives two properties but one name.
void DocumentParser::readAnimatedProperties(Record& record)
{
    const auto sequences = makeRef<CCDictionary>();
    for (unsigned timelines = m_input.readEncodedUnsigned(); timelines > 0; --timelines) {
        const auto properties = makeRef<CCDictionary>();
        // The inner dictionary is put in while still empty. The outer one refers to the same
        // object, so what is added below shows up there.
        sequences->setObject(properties, static_cast<int>(m_input.readEncodedUnsigned()));
        for (unsigned count = m_input.readEncodedUnsigned(); count > 0; --count) {
            const Ref<CCBSequenceProperty> property = readSequenceProperty();
            properties->setObject(property, property->name);
            record.animatedProperties.insert(property->name);
        }
    }
    // A node without timelines is not registered with the manager.
    if (sequences->count() > 0)
        m_manager.addNode(record.node, sequences);
}

// The type stands once, before the keyframes, and decides how each of their values is read.
Ref<CCBSequenceProperty> DocumentParser::readSequenceProperty()
{
    auto property = makeRef<CCBSequenceProperty>();
    property->name = m_input.readStringRef();
    const auto type = readCode<PropertyType>();
    for (unsigned count = m_input.readEncodedUnsigned(); count > 0; --count)
        property->keyframes.push_back(readKeyframeRecord(type));
    return property;
}

CCBKeyframe DocumentParser::readKeyframeRecord(PropertyType type)
{
    CCBKeyframe keyframe;
    keyframe.time = m_input.readCompactFloat();
    keyframe.easingType = readCode<EasingType>();
    // Only these easing types have an option in the input, and the others keep the default. The
    // test relies on the order of the enumerators, so one added between these two would be read
    // with an option as well.
    if (keyframe.easingType >= EasingType::PowerIn && keyframe.easingType <= EasingType::ElasticInOut)
        keyframe.easingOption = m_input.readCompactFloat();
    keyframe.value = readKeyframeValue(type);
    return keyframe;
}

// Unlike the property of the same type, a position or scale has no type code here, so its pair has
// two elements where a base value has three. Types without a case read nothing and give null.
CCObject* DocumentParser::readKeyframeValue(PropertyType type)
{
    switch (type) {
    case PropertyType::Position:
    case PropertyType::Scale:
    case PropertyType::FloatPair:
        return boxedPair(readPoint());
    case PropertyType::Degrees:
        return CCBValue::createFloat(m_input.readCompactFloat());
    case PropertyType::Flag:
        return CCBValue::createBool(m_input.readFlag());
    case PropertyType::Byte:
        return CCBValue::createByte(m_input.readByte());
    case PropertyType::Color:
        return ccColor3BWapper::create(readColor());
    case PropertyType::SpriteFrame:
        // May add a sprite sheet to the frame cache, just as a property does, and gives null where
        // no frame is named.
        return readSpriteFrameProp();
    default:
        return nullptr;
    }
}

CCArray* DocumentParser::boxedPair(const CCPoint& pair)
{
    return CCArray::create({CCBValue::createFloat(pair.x), CCBValue::createFloat(pair.y)});
}

} // namespace curtain
