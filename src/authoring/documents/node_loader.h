#pragma once

#include "authoring/documents/property.h"

#include <functional>
#include <map>
#include <optional>

namespace curtain {

/// Makes the nodes of one class name, and knows which setter each of their properties calls. This base does so for
/// CCNode. A derived loader overrides `newNode`, and in its constructor adds rows to those of its base, or replaces
/// them:
///
///     accept(PropertyType::Flag, "isEnabled", &CCMenuItem::setEnabled);
///
/// One loader serves every document, so it keeps nothing of the nodes that it loads.
class CCNodeLoader : public CCObject {
public:
    CCNodeLoader();

    /// Autoreleased.
    virtual CCNode* newNode() const { return CCNode::create(); }

    /// A number, flag or string that has no row goes to the custom properties, as a CCBValue. Anything else is logged.
    void applyProperty(CCNode& node, const NodeProperty& property, CCDictionary& customProperties) const;

protected:
    /// The setter's parameter has to be the type's alternative of PropertyValue. It is not called for NoValue.
    template <class Node, class Value>
    void accept(PropertyType type, const std::string& name, void (Node::*set)(Value))
    {
        accept<Node, std::decay_t<Value>>(type, name, std::mem_fn(set));
    }

    /// For a pair.
    template <class Node, class Half>
    void accept(PropertyType type, const std::string& name, void (Node::*setFirst)(Half), void (Node::*setSecond)(Half))
    {
        using Pair = std::pair<std::decay_t<Half>, std::decay_t<Half>>;
        accept<Node, Pair>(type, name, [=](Node& node, const Pair& pair) {
            (node.*setFirst)(pair.first);
            (node.*setSecond)(pair.second);
        });
    }

    /// For any other function of the node and the value.
    template <class Node, class Value, class Set>
    void accept(PropertyType type, const std::string& name, Set set)
    {
        m_setters[{type, name}] = [set](CCNode& node, const PropertyValue& value) {
            // The loader of a placeholder is also given the nested root, which may be of any class.
            if (auto* target = dynamic_cast<Node*>(&node))
                set(*target, std::get<Value>(value));
        };
    }

    /// A row that does nothing. Without a name it stands for every name that has no row of its own.
    void ignore(PropertyType type, const std::optional<std::string>& name = {}) { m_setters[{type, name}] = nullptr; }

private:
    using Setter = std::function<void(CCNode&, const PropertyValue&)>;

    std::map<std::pair<PropertyType, std::optional<std::string>>, Setter> m_setters;
};

} // namespace curtain
