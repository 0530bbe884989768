/*
 * Builds a tree of nodes from a JSON description. For each node, build looks up the class, has its
 * maker create the bare node, sets the properties and then attaches the children, which it builds
 * by calling itself. A key has to be one that the class lists or a property that applies to the
 * node, or the build fails.
 */
#include "ui/widgets/node_schema.h"

#include "ui/widgets/widget.h"

namespace curtain::ui {

namespace {

// The root is at depth 0, so depth 100 still passes and 101 fails, which bounds the recursion.
constexpr int kMaxNesting = 100;

// A widget within a widget goes through appendWidget, so that a list view makes it an item and a
// page view can make it a page.
void attach(CCNode& parent, CCNode& child)
{
    auto* holder = dynamic_cast<Widget*>(&parent);
    auto* widget = dynamic_cast<Widget*>(&child);
    if (holder && widget)
        holder->appendWidget(*widget);
    else if (holder)
        holder->addNode(&child);
    else
        parent.addChild(&child);
}

} // namespace

void NodeSchema::addClass(std::string name, Maker make, std::vector<std::string> keys)
{
    // build reads these two itself, so setProperties has to skip them for every class.
    keys.insert(keys.end(), {"class", "children"});
    m_classes[std::move(name)] = {std::move(make), std::move(keys)};
}

Ref<CCNode> NodeSchema::build(const JsonValue& description, int depth) const
{
    if (depth > kMaxNesting)
        description.fail("are nested too deeply");
    const auto name = description["class"].as<std::string>();
    const auto nodeClass = m_classes.find(name);
    if (nodeClass == m_classes.end())
        throw BadFile("there is no class '" + name + "'");
    const Ref<CCNode> node = nodeClass->second.make(description);
    if (!node)
        throw BadFile("a '" + name + "' cannot be made");

    setProperties(*node, nodeClass->second, description);
    if (const std::optional<JsonValue> children = description.find("children")) {
        for (const JsonValue& child : children->items())
            attach(*node, *build(child, depth + 1));
    }
    return node;
}

const NodeSchema::Property* NodeSchema::findProperty(const CCNode& node, std::string_view key) const
{
    // The last one added wins, so that a subclass can give a key a meaning of its own.
    const Property* found = nullptr;
    for (auto [each, end] = m_properties.equal_range(key); each != end; ++each) {
        if (each->second.appliesTo(node))
            found = &each->second;
    }
    return found;
}

void NodeSchema::setProperties(CCNode& node, const Class& nodeClass, const JsonValue& description) const
{
    std::vector<std::pair<const Property*, JsonValue>> given;
    for (const JsonValue& member : description.members()) {
        if (std::ranges::find(nodeClass.keys, member.key()) != nodeClass.keys.end())
            continue;
        const Property* property = findProperty(node, member.key());
        if (!property)
            member.fail("is no property of a " + description["class"].as<std::string>());
        given.emplace_back(property, member);
    }
    // The rank is the number of properties added to the schema earlier, so the order of keys in
    // the file does not matter. Sorting after the loop also means that an unknown key fails before
    // any property is set.
    std::ranges::stable_sort(given, {}, [](const auto& each) { return each.first->rank; });
    for (const auto& [property, value] : given)
        property->set(node, value);
}

} // namespace curtain::ui
