/*
 * Applies the properties that the parser has read to a node, by looking up a setter in a table
 * keyed by type and name. The constructor fills the rows for a plain node, and applyProperty tries
 * the exact name before the row for any name of that type. What finds no row ends up among the
 * custom properties or in the log.
 */
#include "authoring/documents/node_loader.h"

#include "authoring/documents/records.h"
#include "base/dictionary.h"
#include "base/log.h"

namespace curtain {

namespace {

using enum PropertyType;

// The alternative in the variant has to match the type, or std::get throws. Null means that the
// type cannot be a custom property.
CCBValue* customValue(const NodeProperty& property)
{
    switch (property.type) {
    case Integer:
        return CCBValue::createInt(std::get<int>(property.value));
    case Float:
        return CCBValue::createFloat(std::get<float>(property.value));
    case Flag:
        return CCBValue::createBool(std::get<bool>(property.value));
    case String:
        return CCBValue::createString(std::get<std::string>(property.value));
    default:
        return nullptr;
    }
}

} // namespace

CCNodeLoader::CCNodeLoader()
{
    accept<CCNode, CCPoint>(Position, "position", [](CCNode& node, const CCPoint& point) { node.setPosition(point); });
    accept(Size, "contentSize", &CCNode::setContentSize);
    accept(Point, "anchorPoint", &CCNode::setAnchorPoint);
    accept(Scale, "scale", &CCNode::setScaleX, &CCNode::setScaleY);
    accept(Degrees, "rotation", &CCNode::setRotation);
    accept(Degrees, "rotationX", &CCNode::setRotationX);
    accept(Degrees, "rotationY", &CCNode::setRotationY);
    accept(FloatPair, "skew", &CCNode::setSkewX, &CCNode::setSkewY);
    accept(Integer, "tag", &CCNode::setTag);
    accept(Flag, "visible", &CCNode::setVisible);
    accept(Flag, "ignoreAnchorPointForPosition", &CCNode::setIgnoreAnchorPointForPosition);
}

void CCNodeLoader::applyProperty(CCNode& node, const NodeProperty& property, CCDictionary& customProperties) const
{
    auto row = m_setters.find({property.type, property.name});
    if (row == m_setters.end())
        row = m_setters.find({property.type, std::nullopt});

    if (row != m_setters.end()) {
        // An empty setter is a row made by ignore. It still counts as found, so the property is
        // neither kept as a custom one nor logged.
        if (row->second && !std::holds_alternative<NoValue>(property.value))
            row->second(node, property.value);
    } else if (CCBValue* value = customValue(property)) {
        customProperties.setObject(value, property.name);
    } else {
        CCEngineLog("Unexpected property: '{}'!\n", property.name);
    }
}

} // namespace curtain
