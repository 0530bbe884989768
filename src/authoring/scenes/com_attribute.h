#pragma once

#include "stage/component.h"

#include <map>
#include <optional>
#include <variant>

namespace curtain {

namespace ui {
class JsonValue;
}

/// Named values on a node. A getter answers what was set under the key if that is of its kind; otherwise what the scene
/// file gave; otherwise the default.
class CCComAttribute : public CCComponent {
public:
    static CCComAttribute* create() { return makeAutoreleased<CCComAttribute>(); }

    CCComAttribute() { setName("CCComAttribute"); }

    /// Forgets what has been set.
    bool init() override;
    /// An object of flags, numbers and texts. Throws ui::BadFile.
    void loadValues(const ui::JsonValue& values);

    void setInt(const std::string& key, int value) { m_set[key] = value; }
    void setFloat(const std::string& key, float value) { m_set[key] = value; }
    void setBool(const std::string& key, bool value) { m_set[key] = value; }
    void setCString(const std::string& key, const std::string& value) { m_set[key] = value; }

    int getInt(const std::string& key, int otherwise = 0) const;
    float getFloat(const std::string& key, float otherwise = 0) const;
    bool getBool(const std::string& key, bool otherwise = false) const;
    std::optional<std::string> getCString(const std::string& key) const;

private:
    using Value = std::variant<int, float, bool, std::string>;

    template <class T>
    std::optional<T> find(const std::string& key) const;

    std::map<std::string, Value> m_set;
    /// A number is here both as an integer and as a float.
    std::multimap<std::string, Value> m_loaded;
};

} // namespace curtain
