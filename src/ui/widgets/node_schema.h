#pragma once

#include "stage/node.h"
#include "ui/widgets/json_value.h"

#include <map>

namespace curtain::ui {

/// The classes and properties that a file may describe nodes with, and the building of a tree from such a description.
/// A reader with more to offer extends a copy of the standard schema:
///
///     NodeSchema schema = NodeSchema::standard();
///     schema.addClass<CCLayerColor>("CCLayerColor");
///     schema.properties<CCLayerColor>().set<&CCLayerColor::changeWidth>("width");
///     schema.properties<CCNode>().add("components", [](CCNode& node, const JsonValue& list) { ... });
class NodeSchema {
public:
    /// Makes the bare node of a description, or throws BadFile.
    using Maker = std::function<Ref<CCNode>(const JsonValue& description)>;

    template <class T>
    class Properties;

    /// Plain nodes, sprites and all the widgets.
    static const NodeSchema& standard();

    /// The keys are those that the maker reads itself.
    void addClass(std::string name, Maker make, std::vector<std::string> keys = {});
    template <class T>
    void addClass(std::string name)
    {
        addClass(std::move(name), [](const JsonValue&) { return Ref<CCNode>(T::create()); });
    }

    /// For adding the properties of a class, which its subclasses have too. They are set in the order added.
    template <class T>
    Properties<T> properties()
    {
        return Properties<T>(*this);
    }

    /// The node with its children. Throws BadFile for a class or a key that the schema does not know.
    Ref<CCNode> build(const JsonValue& description) const { return build(description, 0); }

private:
    struct Class {
        Maker make;
        std::vector<std::string> keys;
    };

    struct Property {
        std::size_t rank;
        bool (*appliesTo)(const CCNode& node);
        std::function<void(CCNode& node, const JsonValue& value)> set;
    };

    Ref<CCNode> build(const JsonValue& description, int depth) const;
    const Property* findProperty(const CCNode& node, std::string_view key) const;
    void setProperties(CCNode& node, const Class& nodeClass, const JsonValue& description) const;

    std::map<std::string, Class> m_classes;
    std::multimap<std::string, Property, std::less<>> m_properties;
};

template <class T>
class NodeSchema::Properties {
public:
    explicit Properties(NodeSchema& schema)
        : m_schema(schema)
    {
    }

    Properties& add(std::string key, std::function<void(T& node, const JsonValue& value)> set)
    {
        auto setOnNode = [set = std::move(set)](CCNode& node, const JsonValue& value) {
            set(static_cast<T&>(node), value);
        };
        m_schema.m_properties.emplace(std::move(key),
                                      Property{m_schema.m_properties.size(), isOfClass, std::move(setOnNode)});
        return *this;
    }

    /// A property that is the one argument of a setter.
    template <auto Setter>
    Properties& set(std::string key)
    {
        return add(
            std::move(key), +[](T& node, const JsonValue& value) { call(node, Setter, value); });
    }

private:
    static bool isOfClass(const CCNode& node)
    {
        if constexpr (std::is_same_v<T, CCNode>)
            return true;
        else
            return dynamic_cast<const T*>(&node) != nullptr;
    }

    template <class Owner, class Argument>
    static void call(T& node, void (Owner::*setter)(Argument), const JsonValue& value)
    {
        (static_cast<Owner&>(node).*setter)(value.as<std::remove_cvref_t<Argument>>());
    }

    NodeSchema& m_schema;
};

} // namespace curtain::ui
