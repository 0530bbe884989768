#pragma once

// Reads a small XML document into a tree in which things are found by name.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace curtain::net {

struct XMLNode {
    /// The first child of that name, or null.
    const XMLNode* child(const std::string& name) const;

    std::map<std::string, std::string> attributes;
    /// Those of one name are in document order.
    std::map<std::string, std::vector<XMLNode>> children;
    /// Trimmed, and there whenever any text was, white space alone included. Text that stands before a child counts for
    /// the first element that ends after it.
    std::optional<std::string> text;
};

namespace XMLParser {

/// The document, whose child is the root element. Nothing when it is malformed or nests more than 100 deep.
std::optional<XMLNode> parseXMLString(std::string_view xml);

} // namespace XMLParser

} // namespace curtain::net
