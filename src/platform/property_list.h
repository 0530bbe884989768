#pragma once

// Property lists, as trees of plain values. Any thread may call these.

#include "base/bytes.h"

#include <optional>
#include <string>
#include <variant>

namespace curtain::platform {

struct Property;
using PropertyArray = std::vector<Property>;
using PropertyDictionary = std::vector<std::pair<std::string, Property>>;

struct Property : std::variant<bool, std::int64_t, double, std::string, PropertyArray, PropertyDictionary> {
    using variant::variant;
};

/// Keeps a tree within what can safely be built and walked. Where containers are shared, or hold themselves, a few of
/// them spell a tree without end.
class PropertyBudget {
public:
    static constexpr int kMaxDepth = 128;

    /// Counts a value that lies within `depth` containers and holds so many bytes of text. False once it is too much.
    bool admits(int depth, std::uint64_t textLength = 0)
    {
        m_spent += 1 + textLength / kBytesPerValue;
        return depth <= kMaxDepth && m_spent <= kMaxValues;
    }

private:
    static constexpr std::uint64_t kMaxValues = 1'000'000;
    static constexpr std::uint64_t kBytesPerValue = 128;

    std::uint64_t m_spent = 0;
};

/// Reads the XML form, in UTF-8, or the binary form. Dates and data are left out of their containers.
/// Nothing when the bytes are malformed or go beyond a PropertyBudget.
std::optional<Property> parsePropertyList(ByteView bytes);

/// The XML form. Keys and texts end at their first zero byte.
Bytes formatPropertyList(const Property& root);

/// A text as it is, a flag as 1 or 0, a number in its shortest decimal form. Empty for a container.
std::string textOf(const Property& value);

} // namespace curtain::platform
