/*
 * Converts between property lists and the engine's containers. Reading fetches the bytes, has the
 * platform parse them into a tree of Property values, rebuilds that tree as engine objects and
 * accepts it only when the root has the class asked for. Writing runs the other way through a
 * PropertyMaker, which can refuse a tree before the file is touched.
 */
#include "files/property_list.h"

#include "base/array.h"
#include "base/boxed.h"
#include "base/dictionary.h"
#include "files/file_utils.h"
#include "platform/folders.h"
#include "platform/property_list.h"

namespace curtain {

namespace {

using platform::Property;
using platform::PropertyArray;
using platform::PropertyDictionary;

Ref<CCObject> toObject(const Property& value)
{
    if (const auto* items = std::get_if<PropertyArray>(&value)) {
        const auto array = makeRef<CCArray>();
        for (const Property& item : *items)
            array->addObject(toObject(item));
        return array;
    }
    if (const auto* entries = std::get_if<PropertyDictionary>(&value)) {
        const auto dictionary = makeRef<CCDictionary>();
        for (const auto& [key, member] : *entries)
            dictionary->setObject(toObject(member), key);
        return dictionary;
    }
    // A number and a string with the same text cannot be told apart after this.
    return makeRef<CCString>(platform::textOf(value));
}

/// Null unless the bytes are a property list with a Container at its root.
template <class Container>
Ref<Container> parseAs(ByteView bytes)
{
    const std::optional<Property> root = platform::parsePropertyList(bytes);
    const Ref<CCObject> object = root ? toObject(*root) : nullptr;
    // The cast gives null for a root of another class, such as an array where a dictionary was
    // asked for. The result takes its own reference before `object` lets go of the tree.
    return dynamic_cast<Container*>(object.get());
}

/// Turns engine objects into properties, and gives up on a tree that could not be read back.
class PropertyMaker {
public:
    bool gaveUp() const { return m_gaveUp; }

    /// Nothing for an object that has no counterpart.
    std::optional<Property> convert(const CCObject* object, int depth)
    {
        const auto* text = dynamic_cast<const CCString*>(object);
        // Each object is charged to the budget before its members are visited, so a dictionary
        // that holds itself gets one level deeper per round until it is refused. The flag then
        // stays set, and the remaining members return at once.
        m_gaveUp = m_gaveUp || !m_budget.admits(depth, text ? text->length() : 0);
        if (m_gaveUp)
            return std::nullopt;
        if (text)
            return text->text();
        if (const auto* array = dynamic_cast<const CCArray*>(object))
            return convertItems(*array, depth + 1);
        if (const auto* dictionary = dynamic_cast<const CCDictionary*>(object))
            return convertEntries(*dictionary, depth + 1);
        return std::nullopt;
    }

private:
    PropertyArray convertItems(const CCArray& array, int depth)
    {
        PropertyArray items;
        for (const CCObject* member : array) {
            // A member without a counterpart leaves no gap: if the second of three is skipped, the
            // third is written at index 1.
            if (std::optional<Property> item = convert(member, depth))
                items.push_back(std::move(*item));
        }
        return items;
    }

    PropertyDictionary convertEntries(const CCDictionary& dictionary, int depth)
    {
        PropertyDictionary entries;
        for (const CCDictElement& entry : dictionary) {
            if (std::optional<Property> value = convert(entry.getObject(), depth))
                entries.emplace_back(entry.keyText(), std::move(*value));
        }
        return entries;
    }

    // One budget covers the whole tree, so a PropertyMaker serves for a single conversion.
    platform::PropertyBudget m_budget;
    bool m_gaveUp = false;
};

} // namespace

CCDictionary* createDictionaryWithContentsOfFile(const std::string& name)
{
    return createDictionaryWithContentsOfFileThreadSafe(name).autorelease();
}

Ref<CCDictionary> createDictionaryWithContentsOfFileThreadSafe(const std::string& name)
{
    const std::optional<Bytes> bytes = ZAVerizuRuza::getFileData(name);
    return bytes ? createDictionaryWithData(*bytes) : nullptr;
}

Ref<CCDictionary> createDictionaryWithData(ByteView bytes)
{
    return parseAs<CCDictionary>(bytes);
}

CCArray* createArrayWithContentsOfFile(const std::string& name)
{
    return createArrayWithContentsOfFileThreadSafe(name).autorelease();
}

Ref<CCArray> createArrayWithContentsOfFileThreadSafe(const std::string& name)
{
    const std::optional<Bytes> bytes = CCFileUtils::sharedFileUtils()->getFileData(name);
    const Ref<CCArray> array = bytes ? parseAs<CCArray>(*bytes) : nullptr;
    // A caller cannot tell a missing file from an empty array here.
    return array ? array : makeRef<CCArray>();
}

CCString* createStringWithContentsOfFile(const std::string& name)
{
    const std::optional<Bytes> content = CCFileUtils::sharedFileUtils()->getFileData(name);
    if (!content)
        return nullptr;
    // An empty file gives an empty string, so null keeps meaning that there was no file.
    return content->empty() ? CCString::create("") : CCString::createWithBytes(content->data(), content->size());
}

bool writeDictionaryToFile(const CCDictionary* dictionary, const std::string& fullPath)
{
    PropertyMaker maker;
    // Both a null dictionary and a refused tree end up as the empty dictionary here. Only gaveUp()
    // tells them apart, so it has to be asked before writing, or a refused tree would replace the
    // file with an empty one.
    const Property root = maker.convert(dictionary, 0).value_or(PropertyDictionary());
    return !maker.gaveUp() && CCFileUtils::sharedFileUtils()->isAbsolutePath(fullPath)
        && platform::writeFileAtomically(fullPath, platform::formatPropertyList(root));
}

} // namespace curtain
