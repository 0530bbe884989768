// The properties of a node record: the encoding of each type, and what reading one does beside giving a value.
// The members of a braced list are evaluated in order, and so may each read from the input.

#include "authoring/documents/document_parser.h"
#include "authoring/documents/file.h"
#include "authoring/documents/node_loader.h"
#include "authoring/documents/relative_positioning.h"
#include "base/boxed.h"
#include "gfx/animation_cache.h"
#include "gfx/sprite_frame_cache.h"
#include "gfx/texture_cache.h"

#include <fmt/core.h>

namespace curtain {

namespace {

/// 0 is every platform.
constexpr std::uint8_t kThisPlatform = 1;

// A path without a slash comes back whole, because rfind then gives npos and npos + 1 wraps round
// to 0. "anims/walk.plist" gives "walk.plist".
std::string fileNameOfPath(const std::string& path)
{
    return path.substr(path.rfind('/') + 1);
}

// A path without a dot comes back whole, since npos as a length means up to the end. "ui/Menu.ccb"
// gives "ui/Menu".
std::string stripExtension(const std::string& path)
{
    return path.substr(0, path.rfind('.'));
}

// The extra properties of a root are those that a nesting document may set. Their names are the root's user object
// until the load is over.

void expose(CCNode& root, const std::string& name)
{
    // The cast is null both for a missing user object and for one of another class. Either is
    // replaced by a new array, so the static_cast below always meets an array.
    if (!dynamic_cast<CCArray*>(root.getUserObject()))
        root.setUserObject(CCArray::create());
    static_cast<CCArray*>(root.getUserObject())->addObject(CCString::create(name));
}

// False for a root whose user object is no array, which is the case when none of its properties
// has been exposed.
bool exposes(const CCNode& root, const std::string& name)
{
    const auto* names = dynamic_cast<const CCArray*>(root.getUserObject());
    const CCString wanted(name);
    return names && std::ranges::any_of(*names, [&](const CCObject* exposed) { return wanted.isEqual(exposed); });
}

// A variant made straight from a null pointer would count as holding a value. Turning null into
// NoValue keeps the rule that no pointer in a PropertyValue is null, and lets the loader skip the
// setter.
template <class Object>
PropertyValue valueOrNone(Object* object)
{
    return object ? PropertyValue(object) : NoValue();
}

/// Asks the target itself, and then the reader's resolver.
template <class Handler>
Handler resolve(Handler (CCBSelectorResolver::*ask)(CCObject*, const std::string&), CCObject* target,
                const std::string& selector, CCBSelectorResolver* fallback)
{
    if (!target || selector.empty())
        return nullptr;
    // The order matters: the first resolver that gives a handler wins, so the fallback is asked
    // only when the target is no resolver or does not know the selector.
    for (CCBSelectorResolver* resolver : {dynamic_cast<CCBSelectorResolver*>(target), fallback}) {
        if (const Handler handler = resolver ? (resolver->*ask)(target, selector) : nullptr)
            return handler;
    }
    return nullptr;
}

} // namespace

// Both counts stand before the first property. The record belongs to the caller, so a change of
// its node here is still in force after the return.
void DocumentParser::readProperties(Record& record)
{
    unsigned regular = m_input.readEncodedUnsigned();
    unsigned extra = m_input.readEncodedUnsigned();
    const auto* placeholder = dynamic_cast<const CCBFile*>(record.node);

    for (; regular > 0; --regular)
        readProperty(record, Role::Regular);

    // The role is chosen only after the regular properties, because applying those may be what
    // gives the placeholder its embedded node. Extra properties of an ordinary child, or of a
    // placeholder that embeds nothing, are treated like regular ones.
    Role role = Role::Regular;
    if (placeholder && placeholder->embeddedNode()) {
        role = Role::Override;
        // From here on the extra properties go to the nested root, while the record keeps the
        // loader of the placeholder.
        record.node = placeholder->embeddedNode();
    } else if (!placeholder && !record.parent) {
        role = Role::Exposed;
    }
    for (; extra > 0; --extra)
        readProperty(record, role);
}

// The value is read even if it will not be applied. The input has to stand at the start of the
// next property afterwards, and reading the value is what moves it there.
void DocumentParser::readProperty(Record& record, Role role)
{
    const auto type = readCode<PropertyType>();
    const std::string& name = m_input.readStringRef();
    // The platform byte has to be the left operand. If it came second, an override of a name that
    // is not exposed would skip the read and shift everything after it. Bytes 0 and 1 pass, and 2
    // does not.
    const bool applies = m_input.readByte() <= kThisPlatform && (role != Role::Override || exposes(*record.node, name));
    // The name is exposed whether or not the property applies to this platform.
    if (role == Role::Exposed)
        expose(*record.node, name);

    const NodeProperty property{type, name, readPropertyValue(record, type, name)};
    // A control handler without a value is dropped before it reaches the loader, so a loader with
    // no row for it logs nothing. A menu handler without a value does go on to the loader.
    const bool unresolvedControl =
        type == PropertyType::ControlHandler && std::holds_alternative<NoValue>(property.value);
    if (applies && !unresolvedControl)
        record.loader.applyProperty(*record.node, property, record.customProperties);
}

PropertyValue DocumentParser::readPropertyValue(Record& record, PropertyType type, const std::string& name)
{
    // Hands the boxed form to the animation manager if the property is animated, and gives the
    // plain value back for the loader.
    const auto asBaseValue = [&](auto value, auto box) {
        recordBaseValue(record, name, box(value));
        return value;
    };

    using enum PropertyType;
    switch (type) {
    case Position:
        return readPositionProp(record, name);
    case Size:
        return readSizeProp(record);
    case Point:
    case LockedPoint:
        return readPoint();
    case Scale:
        return readScaleProp(record, name);
    case Degrees:
        return asBaseValue(m_input.readCompactFloat(), CCBValue::createFloat);
    case Integer:
    case Choice:
        return m_input.readEncodedInt();
    case Float:
        return m_input.readCompactFloat();
    case ScaledFloat:
        return readScaledFloatProp();
    case FloatRange:
    case FloatPair:
        return std::pair<float, float>{m_input.readCompactFloat(), m_input.readCompactFloat()};
    case Flag:
        return asBaseValue(m_input.readFlag(), CCBValue::createBool);
    case Flip:
        return std::pair<bool, bool>{m_input.readFlag(), m_input.readFlag()};
    case Byte:
        return asBaseValue(m_input.readByte(), CCBValue::createByte);
    case Color:
        return asBaseValue(readColor(), ccColor3BWapper::create);
    case ColorRange:
        return std::pair<ccColor4F, ccColor4F>{readFloatColor(), readFloatColor()};
    case BlendFunc:
        return ccBlendFunc{m_input.readEncodedUnsigned(), m_input.readEncodedUnsigned()};
    case Text:
    case FontName:
    case String:
        return m_input.readStringRef();
    case FontFile:
        return m_load.rootPath + m_input.readStringRef();
    case SpriteFrame:
        // A frame is already an object and needs no box. The base value is recorded before
        // valueOrNone, so for an animated property a missing frame is recorded as null.
        return valueOrNone(asBaseValue(readSpriteFrameProp(), std::identity()));
    case Texture:
        return valueOrNone(readTextureProp());
    case Animation:
        return valueOrNone(readAnimationProp());
    case SubFile:
        return valueOrNone(readSubFileProp(record));
    case MenuHandler:
    case ControlHandler:
        return readHandlerProp(record, type);
    }
    // The length of a value follows from its type alone, so after an unknown type the next
    // property could not be found.
    throw DocumentError(fmt::format("Unexpected property type: '{}'!\n", static_cast<int>(type)));
}

// The set of names is filled by readAnimatedProperties, so the timelines of a record have to be
// read before its properties. Otherwise no base value would be recorded.
void DocumentParser::recordBaseValue(const Record& record, const std::string& name, CCObject* value)
{
    if (record.animatedProperties.contains(name))
        m_manager.setBaseValue(value, record.node, name);
}

// Reads the type code that follows the value, and records both as they stand in the input, before
// any conversion. The point (50, 25) with type code 1 is recorded as the array [50, 25, 1].
template <class Type>
Type DocumentParser::readRelativeType(const Record& record, const std::string& name, const CCPoint& value)
{
    const auto type = readCode<Type>();
    CCArray* base = boxedPair(value);
    base->addObject(CCBValue::createInt(static_cast<int>(type)));
    recordBaseValue(record, name, base);
    return type;
}

// A position and a scale take effect as they are read, whatever their name and platform.

CCPoint DocumentParser::readPositionProp(const Record& record, const std::string& name)
{
    const CCPoint point = readPoint();
    const auto type = readRelativeType<PositionType>(record, name, point);
    // The node and the caller get the converted position, whereas the recorded base value keeps
    // the unconverted point and its type.
    const CCPoint position = positionFor(point, type, m_manager.getContainerSize(record.parent));
    record.node->setPosition(position);
    return position;
}

std::pair<float, float> DocumentParser::readScaleProp(const Record& record, const std::string& name)
{
    const CCPoint given = readPoint();
    // scaleFor turns 1 into the bare factor for the type, which then applies to both axes. With a
    // factor of 0.5, a given (2, 4) becomes (1, 2).
    const CCPoint scale = given * scaleFor(1, readRelativeType<ScaleType>(record, name, given));
    record.node->setScaleX(scale.x);
    record.node->setScaleY(scale.y);
    return {scale.x, scale.y};
}

CCSize DocumentParser::readSizeProp(const Record& record)
{
    // The size is read in a statement of its own, because the order in which function arguments
    // are evaluated is not fixed and the type code comes after it.
    const CCSize size(readPoint());
    return sizeFor(size, readCode<SizeType>(), m_manager.getContainerSize(record.parent));
}

float DocumentParser::readScaledFloatProp()
{
    const float value = m_input.readCompactFloat();
    return scaleFor(value, readCode<ScaleType>());
}

/// A frame of a sheet, or without a sheet a whole picture.
CCSpriteFrame* DocumentParser::readSpriteFrameProp()
{
    const std::string& sheet = m_input.readStringRef();
    // A second string follows in either case. Without a sheet readTextureProp takes it as a
    // picture file, and otherwise it is read below as the name of a frame.
    if (sheet.empty()) {
        CCTexture2D* texture = readTextureProp();
        return texture ? CCSpriteFrame::createWithTexture(texture, {CCPointZero, texture->getContentSize()}) : nullptr;
    }

    const std::string& name = m_input.readStringRef();
    if (name.empty())
        return nullptr;
    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    // insert reports true only for a sheet that is new to the set, so each sheet is added to the
    // frame cache at its first use. CCBReader carries the set over from one document to the next.
    if (m_load.loadedSpriteSheets.insert(sheet).second)
        frames->addSpriteFramesWithFile(m_load.rootPath + sheet);
    return frames->spriteFrameByName(name);
}

CCTexture2D* DocumentParser::readTextureProp()
{
    const std::string& file = m_input.readStringRef();
    return file.empty() ? nullptr : CCTextureCache::sharedTextureCache()->addImage(m_load.rootPath + file);
}

/// The file is looked for by its bare name, along the search paths.
CCAnimation* DocumentParser::readAnimationProp()
{
    // Both strings are read before the name is tested, so a property without an animation still
    // leaves the input at the next one.
    const std::string file = fileNameOfPath(m_load.rootPath + m_input.readStringRef());
    const std::string name = fileNameOfPath(m_input.readStringRef());
    if (name.empty())
        return nullptr;
    CCAnimationCache* animations = CCAnimationCache::sharedAnimationCache();
    animations->addAnimationsWithFile(file);
    return animations->animationByName(name);
}

/// The name is that of the editor's source file. It is empty where the author has chosen none.
CCNode* DocumentParser::readSubFileProp(const Record& record)
{
    const std::string& source = m_input.readStringRef();
    if (source.empty())
        return nullptr;
    // "sub/Button.ccb" is read from "sub/Button.ccbi" below the root path. The nested document
    // gets the placeholder's parent, since its root will take the placeholder's place there.
    return &readNestedDocument(m_load.rootPath + stripExtension(source) + ".ccbi", record.parent);
}

PropertyValue DocumentParser::readHandlerProp(const Record& record, PropertyType type)
{
    const bool forControl = type == PropertyType::ControlHandler;
    const std::string& selector = m_input.readStringRef();
    const auto targetType = readCode<TargetType>();
    // Only a control handler has an event mask in the input. Reading one for a menu handler would
    // consume part of the next property.
    const CCControlEvent events = forControl ? m_input.readEncodedUnsigned() : CCControlEventTouchDown;

    // Under script control nothing is resolved: the selector is noted with its node and events,
    // and NoValue keeps the loader from calling a setter. This test comes after all the reads, so
    // both ways consume the same input.
    if (m_manager.isScriptControlled()) {
        if (targetType != TargetType::None)
            connectionsOf(targetType).addCallback(selector, *record.node, events);
        return NoValue();
    }

    CCObject* target = m_manager.targetOf(targetType);
    CCBSelectorResolver* fallback = m_load.helpers.resolver;
    if (forControl) {
        const ControlAction handler = resolve(&CCBSelectorResolver::resolveControlSelector, target, selector, fallback);
        return handler ? PropertyValue(ControlHandlerData{target, handler, events}) : NoValue();
    }
    const SEL_MenuHandler handler = resolve(&CCBSelectorResolver::resolveMenuItemSelector, target, selector, fallback);
    return handler ? PropertyValue(MenuHandlerData{target, handler}) : NoValue();
}

CCPoint DocumentParser::readPoint()
{
    return {m_input.readCompactFloat(), m_input.readCompactFloat()};
}

ccColor3B DocumentParser::readColor()
{
    return {m_input.readByte(), m_input.readByte(), m_input.readByte()};
}

// Four floats with alpha, where readColor takes three bytes. A ColorRange is therefore eight
// floats long.
ccColor4F DocumentParser::readFloatColor()
{
    return {m_input.readCompactFloat(), m_input.readCompactFloat(), m_input.readCompactFloat(),
            m_input.readCompactFloat()};
}

} // namespace curtain
