#pragma once

// Reading the JSON files that describe trees of nodes. See docs/widget-files.md.

#include "base/color.h"
#include "base/geometry.h"

#include <rapidjson/fwd.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace curtain::ui {

/// What is wrong with a file. Throwing one ends the reading.
struct BadFile : std::runtime_error {
    using runtime_error::runtime_error;
};

/// One value of the document being read, which it must not outlive. Asking for a kind that it is not throws BadFile.
class JsonValue {
public:
    JsonValue(const rapidjson::Value& value, std::string_view key, std::string_view folder);

    /// The key that the value stands under. The items of a list have the list's.
    std::string_view key() const { return m_key; }
    /// Throws BadFile, naming the key: `fail("must be positive")`.
    [[noreturn]] void fail(std::string_view complaint) const;

    bool isFlag() const;
    bool isNumber() const;
    bool isText() const;

    /// A flag, a number, an enumeration by its number, a text, or a point, size, rectangle or colour as a list.
    template <class T>
    T as() const
    {
        if constexpr (std::is_enum_v<T>)
            return static_cast<T>(as<int>());
        else
            return read(std::type_identity<T>());
    }

    /// A text that names a file, taken relative to the document's folder.
    std::string path() const;

    std::vector<JsonValue> items() const;
    /// The items of a member that may be left out.
    std::vector<JsonValue> itemsOf(std::string_view key) const;
    std::vector<JsonValue> members() const;
    std::optional<JsonValue> find(std::string_view key) const;
    /// The member must be there.
    JsonValue operator[](std::string_view key) const;

    template <class T>
    T get(std::string_view key, T otherwise) const
    {
        const std::optional<JsonValue> member = find(key);
        return member ? member->as<T>() : otherwise;
    }

private:
    bool read(std::type_identity<bool>) const;
    int read(std::type_identity<int>) const;
    std::uint8_t read(std::type_identity<std::uint8_t>) const;
    float read(std::type_identity<float>) const;
    std::string read(std::type_identity<std::string>) const;
    CCPoint read(std::type_identity<CCPoint>) const;
    CCSize read(std::type_identity<CCSize>) const;
    CCRect read(std::type_identity<CCRect>) const;
    ccColor3B read(std::type_identity<ccColor3B>) const;

    double number() const;
    std::vector<JsonValue> items(std::size_t count) const;

    const rapidjson::Value* m_value;
    std::string_view m_key;
    std::string_view m_folder;
};

using JsonReading = std::function<void(const JsonValue& document)>;

/// Parses the text and hands it to `read`. False, after one log line that starts with the label, when either fails.
bool readJsonText(std::string_view text, std::string_view label, std::string_view folder, const JsonReading& read);

/// The same for a file, which may be enciphered. The files that it names are beside it.
bool readJsonFile(const std::string& file, const JsonReading& read);

/// The text of such a file. Nothing, after one log line, when it cannot be read.
std::optional<std::string> readFileText(const std::string& file);

} // namespace curtain::ui
