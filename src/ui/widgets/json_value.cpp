/*
 * Wraps a parsed JSON document in small typed views and turns each misfit into one log line. Text
 * is loaded, parsed and handed to a callback as a view of the root, from which lookups give
 * further views that carry a key and the document's folder. A value of the wrong kind throws
 * BadFile, which unwinds through the callback to readJsonText. Views only point into the document
 * and the folder's text, so none may be kept once the callback has returned.
 */
#include "ui/widgets/json_value.h"

#include "base/log.h"
#include "files/file_utils.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

namespace curtain::ui {

namespace {

std::string_view textOf(const rapidjson::Value& value)
{
    // The explicit length keeps a text whole even if it has a null character inside.
    return {value.GetString(), value.GetStringLength()};
}

} // namespace

JsonValue::JsonValue(const rapidjson::Value& value, std::string_view key, std::string_view folder)
    : m_value(&value)
    , m_key(key)
    , m_folder(folder)
{
}

void JsonValue::fail(std::string_view complaint) const
{
    // The root is made with an empty key, hence two wordings: "the document lacks 'root'", but
    // "'designSize' must be a list of 2 numbers".
    throw BadFile(m_key.empty() ? fmt::format("the document {}", complaint) : fmt::format("'{}' {}", m_key, complaint));
}

bool JsonValue::isFlag() const
{
    return m_value->IsBool();
}

bool JsonValue::isNumber() const
{
    return m_value->IsNumber();
}

bool JsonValue::isText() const
{
    return m_value->IsString();
}

double JsonValue::number() const
{
    if (!isNumber())
        fail("must be a number");
    return m_value->GetDouble();
}

bool JsonValue::read(std::type_identity<bool>) const
{
    if (!isFlag())
        fail("must be true or false");
    return m_value->GetBool();
}

int JsonValue::read(std::type_identity<int>) const
{
    return saturate(number());
}

std::uint8_t JsonValue::read(std::type_identity<std::uint8_t>) const
{
    return saturate<std::uint8_t>(number());
}

float JsonValue::read(std::type_identity<float>) const
{
    return static_cast<float>(number());
}

std::string JsonValue::read(std::type_identity<std::string>) const
{
    if (!isText())
        fail("must be a text");
    return std::string(textOf(*m_value));
}

CCPoint JsonValue::read(std::type_identity<CCPoint>) const
{
    // The items carry the list's key, so a text inside "designSize" is reported as "'designSize'
    // must be a number".
    const auto numbers = items(2);
    return {numbers[0].as<float>(), numbers[1].as<float>()};
}

CCSize JsonValue::read(std::type_identity<CCSize>) const
{
    return CCSize(as<CCPoint>());
}

CCRect JsonValue::read(std::type_identity<CCRect>) const
{
    const auto numbers = items(4);
    return {numbers[0].as<float>(), numbers[1].as<float>(), numbers[2].as<float>(), numbers[3].as<float>()};
}

ccColor3B JsonValue::read(std::type_identity<ccColor3B>) const
{
    const auto numbers = items(3);
    return {numbers[0].as<std::uint8_t>(), numbers[1].as<std::uint8_t>(), numbers[2].as<std::uint8_t>()};
}

std::string JsonValue::path() const
{
    const auto name = as<std::string>();
    // Joined without a separator, so the folder must end in its own slash: "ui/" and "a.png" give
    // "ui/a.png". An empty name stays empty instead of turning into the folder.
    return name.empty() || name.starts_with('/') ? name : std::string(m_folder) + name;
}

std::vector<JsonValue> JsonValue::items() const
{
    if (!m_value->IsArray())
        fail("must be a list");
    std::vector<JsonValue> items;
    for (const rapidjson::Value& item : m_value->GetArray())
        items.emplace_back(item, m_key, m_folder);
    return items;
}

std::vector<JsonValue> JsonValue::items(std::size_t count) const
{
    // Checked before any item is read, so the callers can index up to the count without looking.
    if (!m_value->IsArray() || m_value->Size() != count)
        fail(fmt::format("must be a list of {} numbers", count));
    return items();
}

std::vector<JsonValue> JsonValue::itemsOf(std::string_view key) const
{
    const std::optional<JsonValue> list = find(key);
    // Only a missing member counts as an empty list. One that is there but is no list, null
    // included, still fails.
    return list ? list->items() : std::vector<JsonValue>();
}

std::vector<JsonValue> JsonValue::members() const
{
    // Since find and operator[] come through here, looking up a key in a list or a number throws
    // instead of finding nothing.
    if (!m_value->IsObject())
        fail("must be an object");
    std::vector<JsonValue> members;
    for (const auto& [name, value] : m_value->GetObject())
        members.emplace_back(value, textOf(name), m_folder);
    return members;
}

std::optional<JsonValue> JsonValue::find(std::string_view key) const
{
    // The first of two equal keys wins: {"a":1,"a":2} gives 1. Each lookup builds views of all the
    // members, so its cost grows with the object.
    for (const JsonValue& member : members()) {
        if (member.m_key == key)
            return member;
    }
    return std::nullopt;
}

JsonValue JsonValue::operator[](std::string_view key) const
{
    const std::optional<JsonValue> member = find(key);
    // As fail does not return, the member is known to be there below.
    if (!member)
        fail(fmt::format("lacks '{}'", key));
    return *member;
}

bool readJsonText(std::string_view text, std::string_view label, std::string_view folder, const JsonReading& read)
{
    try {
        rapidjson::Document document;
        // Iterative parsing keeps its stack on the heap, so deeply nested input does not use up
        // the call stack.
        if (document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size()).HasParseError())
            throw BadFile(fmt::format("bad JSON at byte {}: {}", document.GetErrorOffset(),
                                      rapidjson::GetParseError_En(document.GetParseError())));
        // The document dies with this block, and every view with it.
        read(JsonValue(document, "", folder));
        return true;
    } catch (const BadFile& fault) {
        CCEngineLog("{}: {}", label, fault.what());
        return false;
    }
}

bool readJsonFile(const std::string& file, const JsonReading& read)
{
    const std::optional<std::string> text = readFileText(file);
    // A file that cannot be read has been logged already, so the parser is skipped and there is
    // still just one line. The folder lives until the whole expression ends, which covers the
    // callback.
    return text && readJsonText(*text, file, folderOfFile(file), read);
}

std::optional<std::string> readFileText(const std::string& file)
{
    if (const std::optional<Bytes> bytes = ZAVerizuRuza::getFileData(file))
        return std::string(asText(*bytes));
    CCEngineLog("{}: the file cannot be read", file);
    return std::nullopt;
}

} // namespace curtain::ui
