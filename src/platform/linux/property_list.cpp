/*
 * Converts between property-list bytes and Property values by way of libplist's tree. Parsing
 * passes the input through the guard for its format, lets the library build a tree from what was
 * accepted, and copies that tree recursively with fromNode(). Formatting runs the other way:
 * NodeMaker builds the tree, which is then printed as XML.
 */
#include "platform/property_list.h"

#include "platform/linux/property_list_guard.h"

#include <fmt/core.h>
#include <plist/plist.h>

#include <cstdlib>
#include <memory>

namespace curtain::platform {

namespace {

using Tree = std::unique_ptr<void, void (*)(plist_t)>;

/// Owns what the library allocated for its caller.
using Allocation = std::unique_ptr<void, void (*)(void*)>;

/// Calls one of the library's functions that answer through their last parameter.
template <class Value>
Value ask(void (*getter)(plist_t, Value*), plist_t node)
{
    // Zeroed first, so a getter that leaves it alone yields zero or null.
    Value value{};
    getter(node, &value);
    return value;
}

std::optional<Property> fromNode(plist_t node);

PropertyArray fromArray(plist_t array)
{
    PropertyArray items;
    const Allocation cursor(ask(plist_array_new_iter, array), std::free);
    // The library sets node to null past the last item, which ends the loop. Nodes still belong to
    // the array and must not be freed here.
    for (plist_t node = nullptr; plist_array_next_item(array, cursor.get(), &node), node;) {
        // An item without a counterpart in Property is dropped, so later ones move up by one.
        if (std::optional<Property> item = fromNode(node))
            items.push_back(std::move(*item));
    }
    return items;
}

PropertyDictionary fromDictionary(plist_t dictionary)
{
    PropertyDictionary entries;
    const Allocation cursor(ask(plist_dict_new_iter, dictionary), std::free);
    char* key = nullptr;
    for (plist_t node = nullptr; plist_dict_next_item(dictionary, cursor.get(), &key, &node), node;) {
        // The library allocates a fresh key for every entry, unlike the node, which is only
        // borrowed.
        const Allocation keyOwner(key, std::free);
        if (std::optional<Property> value = fromNode(node); value && key)
            entries.emplace_back(key, std::move(*value));
    }
    return entries;
}

std::optional<Property> fromNode(plist_t node)
{
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN:
        return ask(plist_get_bool_val, node) != 0;
    case PLIST_UINT:
        // The library answers unsigned; the cast keeps the bits, so 18446744073709551615 becomes
        // -1.
        return static_cast<std::int64_t>(ask(plist_get_uint_val, node));
    case PLIST_REAL:
        return ask(plist_get_real_val, node);
    case PLIST_STRING: {
        const char* text = plist_get_string_ptr(node, nullptr);
        return std::string(text ? text : "");
    }
    case PLIST_ARRAY:
        return fromArray(node);
    case PLIST_DICT:
        return fromDictionary(node);
    // Dates and raw data end here, and so does a null node, whose type is PLIST_NONE.
    default:
        return std::nullopt;
    }
}

// Visitor that builds a node for whichever type a Property holds, calling itself for members. A
// container takes ownership of the nodes put into it, so freeing the root frees them all.
struct NodeMaker {
    plist_t operator()(bool flag) const { return plist_new_bool(flag); }
    plist_t operator()(std::int64_t number) const { return plist_new_uint(number); }
    plist_t operator()(double number) const { return plist_new_real(number); }
    plist_t operator()(const std::string& text) const { return plist_new_string(text.c_str()); }

    plist_t operator()(const PropertyArray& items) const
    {
        const plist_t array = plist_new_array();
        for (const Property& item : items)
            plist_array_append_item(array, std::visit(*this, item));
        return array;
    }

    plist_t operator()(const PropertyDictionary& entries) const
    {
        const plist_t dictionary = plist_new_dict();
        for (const auto& [key, value] : entries)
            plist_dict_set_item(dictionary, key.c_str(), std::visit(*this, value));
        return dictionary;
    }
};

} // namespace

std::optional<Property> parsePropertyList(ByteView bytes)
{
    const std::string_view text = asText(bytes);
    plist_t root = nullptr;
    if (text.starts_with("bplist00")) {
        if (isBoundedBinaryPropertyList(bytes))
            plist_from_bin(text.data(), text.size(), &root);
    } else if (const std::optional<std::string> xml = boundedXmlPropertyList(text)) {
        plist_from_xml(xml->data(), xml->size(), &root);
    }
    // If the guard refused the input or the library could not read it, root is still null: nothing
    // is freed and fromNode() answers with nothing.
    const Tree tree(root, plist_free);
    return fromNode(root);
}

Bytes formatPropertyList(const Property& root)
{
    const Tree tree(std::visit(NodeMaker(), root), plist_free);
    char* xml = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(tree.get(), &xml, &length);
    const Allocation owner(xml, std::free);
    return toBytes(std::string_view(xml, length));
}

// Gives scalars as plain text: true becomes "1", the integer 7 "7" and the real 0.5 "0.5". Arrays
// and dictionaries give an empty string.
std::string textOf(const Property& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? "1" : "0";
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return std::to_string(*integer);
    if (const auto* real = std::get_if<double>(&value))
        return fmt::format("{}", *real);
    return {};
}

} // namespace curtain::platform
