/*
 * Turns native instances into plain objects for the writer and back into instances for the reader.
 * On the way out, each entry of an instance's dictionary becomes a name and value record, after
 * its value has been reduced to the few types that fields know. On the way in, the class name
 * picks a maker from a process-wide registry, and the records fill the new instance's dictionary.
 * A class must therefore be registered before the first message that holds it is read.
 */
#include "net/wire/serializable.h"

#include "net/wire/exceptions.h"
#include "net/wire/tlx_array.h"

#include <fmt/core.h>

namespace curtain::net {

namespace {

using enum TLXDataType;

auto& registry()
{
    // Built on first use, so a registration from another file's static initialiser finds it ready,
    // and never destroyed. Nothing here locks it, so registering must not overlap with reading.
    static auto* makers = new std::map<std::string, std::function<std::shared_ptr<SerializableTLXType>()>>;
    return *makers;
}

TLXDataWrapper wrapField(const TLXDataWrapper& value);

template <class List>
TLXArray unrollArray(const List& list)
{
    TLXArray array;
    for (const auto& element : list)
        array.add(wrapField(element));
    return array;
}

TLXObject unrollDictionary(const TLXObject& dictionary)
{
    TLXObject object;
    for (const auto& [key, value] : dictionary)
        object.put(key, wrapField(value));
    return object;
}

/// Fields know only BOOL, INT and DOUBLE for numbers, and no typed arrays.
TLXDataWrapper wrapField(const TLXDataWrapper& value)
{
    switch (value.type()) {
    case Byte:
    case Short:
        return *value.asNumber<std::int32_t>();
    // As a DOUBLE, a LONG is exact only up to 2^53 in size; larger ones are rounded.
    case Long:
    case Float:
        return *value.asNumber<double>();
    case BoolArray:
        return unrollArray(*value.asNumbers<bool>());
    case ShortArray:
    case IntArray:
        return unrollArray(*value.asNumbers<std::int32_t>());
    case LongArray:
    case FloatArray:
    case DoubleArray:
        return unrollArray(*value.asNumbers<double>());
    case UtfStringArray:
        return unrollArray(*value.asStrings());
    case Array:
        return unrollArray(*value.asArray());
    case Object:
        return unrollDictionary(*value.asObject());
    case ByteArray:
        throw TLXCodecException("Cannot serialize a class field of type BYTE_ARRAY");
    // NULL, BOOL, INT, DOUBLE and strings already fit. An instance also passes unchanged, and the
    // writer turns it into its class form when it gets there.
    default:
        return value;
    }
}

void refuseTypedArrays(const TLXDataWrapper& value)
{
    // The range test relies on the typed arrays having neighbouring ids, from BOOL_ARRAY to
    // UTF_STRING_ARRAY.
    if (value.type() >= BoolArray && value.type() <= UtfStringArray)
        throw TLXCodecException(fmt::format("Cannot deserialize a class field of type {}", typeName(value.type())));
    if (const TLXArray* array = value.asArray()) {
        for (const TLXDataWrapper& element : *array)
            refuseTypedArrays(element);
    } else if (const TLXObject* object = value.asObject()) {
        for (const TLXObject::Entry& entry : *object)
            refuseTypedArrays(entry.value);
    }
}

void readField(const TLXObject* record, TLXObject& fields)
{
    const auto name = record ? record->getUtfString("N") : std::nullopt;
    if (!name)
        throw TLXCodecException("Cannot deserialize a class field without a name");
    // A null or absent value leaves the field as the new instance had it.
    if (record->isNull("V"))
        return;
    refuseTypedArrays(record->valueAt("V"));
    fields.put(*name, record->valueAt("V"));
}

} // namespace

void registerSerializableClass(const std::string& name, std::function<std::shared_ptr<SerializableTLXType>()> make)
{
    // Registering a name again replaces its maker.
    registry()[name] = std::move(make);
}

std::string encodeClassName(std::string name)
{
    // One colon is erased and the other overwritten: "a::b" becomes "a:b" and then "a.b". The
    // search goes on from the same position.
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at))
        name.erase(at, 1)[at] = '.';
    return name;
}

bool isClassForm(const TLXObject& object)
{
    return object.containsKey("$C") && object.containsKey("$F");
}

TLXObject toClassForm(SerializableTLXType& instance)
{
    TLXArray records;
    for (const auto& [name, value] : instance.dictionary())
        records.addTLXObject({{"N", name}, {"V", wrapField(value)}});
    return {{"$C", instance.className()}, {"$F", std::move(records)}};
}

std::shared_ptr<SerializableTLXType> fromClassForm(const TLXObject& object)
{
    const std::string name = object.getUtfString("$C").value_or("");
    const auto maker = registry().find(name);
    if (maker == registry().end()) {
        throw TLXCodecException(fmt::format(
            "Cannot deserialize object type: {}. It doesn't implement the SerializableTLXType interface", name));
    }
    auto instance = maker->second();
    if (const TLXArray* records = object.getTLXArray("$F")) {
        // An element that is no object arrives in readField as a null record and fails there for
        // want of a name.
        for (const TLXDataWrapper& record : *records)
            readField(record.asObject(), instance->dictionary());
    }
    return instance;
}

} // namespace curtain::net
