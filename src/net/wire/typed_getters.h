/*
 * Adds typed read methods to a container class that derives from this template and names itself as
 * `Container`. Each getter passes its key through valueAt to the container's own getData, then
 * asks the wrapper for the wanted kind. Scalars, strings and arrays of numbers come back by value,
 * while raw bytes, string arrays and nested containers come back as pointers.
 */
#pragma once

#include "net/wire/data_wrapper.h"

namespace curtain::net {

/// The getters that objects and arrays have in common. What is missing, or of another kind, reads as false, nothing or
/// null. A pointer is good until the container changes. The container supplies `getData(key)`.
template <class Container, class Key>
class TypedGetters {
public:
    /// The entry, or a NULL when there is none.
    const TLXDataWrapper& valueAt(Key key) const
    {
        // Never deleted, so a reference to it stays good even while the program shuts down. It
        // spares the getters a null test.
        static const auto* const missing = new TLXDataWrapper;
        // The call is bound at compile time, so `getData` need not be virtual.
        const TLXDataWrapper* found = static_cast<const Container*>(this)->getData(key);
        return found ? *found : *missing;
    }

    // A stored false and a missing entry look alike here; the other number getters keep them
    // apart.
    bool getBool(Key key) const { return number<bool>(key).value_or(false); }
    std::optional<std::int64_t> getLong(Key key) const { return number<std::int64_t>(key); }
    std::optional<float> getFloat(Key key) const { return number<float>(key); }
    std::optional<double> getDouble(Key key) const { return number<double>(key); }

    std::optional<std::string> getUtfString(Key key) const
    {
        const std::string* text = valueAt(key).asString();
        return text ? std::optional(*text) : std::nullopt;
    }

    std::optional<std::vector<bool>> getBoolArray(Key key) const { return numbers<bool>(key); }
    std::optional<std::vector<std::int16_t>> getShortArray(Key key) const { return numbers<std::int16_t>(key); }
    std::optional<std::vector<std::int32_t>> getIntArray(Key key) const { return numbers<std::int32_t>(key); }
    std::optional<std::vector<std::int64_t>> getLongArray(Key key) const { return numbers<std::int64_t>(key); }
    std::optional<std::vector<float>> getFloatArray(Key key) const { return numbers<float>(key); }
    std::optional<std::vector<double>> getDoubleArray(Key key) const { return numbers<double>(key); }

    // Widens each byte without a sign: 0xFF becomes 255, not -1. An empty array gives an empty
    // vector, not nothing.
    std::optional<std::vector<int>> getUnsignedByteArray(Key key) const
    {
        const Bytes* bytes = getByteArray(key);
        return bytes ? std::optional(std::vector<int>(bytes->begin(), bytes->end())) : std::nullopt;
    }

    const Bytes* getByteArray(Key key) const { return valueAt(key).asBytes(); }
    const std::vector<std::string>* getUtfStringArray(Key key) const { return valueAt(key).asStrings(); }
    const TLXArray* getTLXArray(Key key) const { return valueAt(key).asArray(); }
    const TLXObject* getTLXObject(Key key) const { return valueAt(key).asObject(); }
    std::shared_ptr<SerializableTLXType> getClass(Key key) const { return valueAt(key).asInstance(); }

private:
    template <class Number>
    std::optional<Number> number(Key key) const
    {
        // Without the word `template`, the `<` would be parsed as less-than, because the wrapper
        // expression depends on the template's parameters.
        return valueAt(key).template asNumber<Number>();
    }

    template <class Number>
    std::optional<std::vector<Number>> numbers(Key key) const
    {
        return valueAt(key).template asNumbers<Number>();
    }
};

} // namespace curtain::net
