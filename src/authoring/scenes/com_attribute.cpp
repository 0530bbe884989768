/*
 * Keeps typed values by key in two layers: m_set for the setters and m_loaded for loadValues. The
 * getters go through find, which looks for the exact type in the first layer and then in the
 * second. init clears only the first, so loaded values show through again.
 */
#include "authoring/scenes/com_attribute.h"

#include "ui/widgets/json_value.h"

namespace curtain {

namespace {

template <class T, class Values>
std::optional<T> findOfKind(const Values& values, const std::string& key)
{
    // In m_loaded one key can have values of two kinds, so the whole range is searched.
    for (auto [each, end] = values.equal_range(key); each != end; ++each) {
        if (const T* value = std::get_if<T>(&each->second))
            return *value;
    }
    return std::nullopt;
}

} // namespace

bool CCComAttribute::init()
{
    m_set.clear();
    return true;
}

void CCComAttribute::loadValues(const ui::JsonValue& values)
{
    for (const ui::JsonValue& value : values.members()) {
        if (value.isNumber()) {
            m_loaded.emplace(value.key(), value.as<int>());
            m_loaded.emplace(value.key(), value.as<float>());
        } else if (value.isFlag()) {
            m_loaded.emplace(value.key(), value.as<bool>());
        } else {
            m_loaded.emplace(value.key(), value.as<std::string>());
        }
    }
}

template <class T>
std::optional<T> CCComAttribute::find(const std::string& key) const
{
    // A set value hides only a loaded one of its own kind: with 3 loaded, setInt to 5 makes getInt
    // answer 5, while getFloat still answers 3.
    const std::optional<T> set = findOfKind<T>(m_set, key);
    return set ? set : findOfKind<T>(m_loaded, key);
}

int CCComAttribute::getInt(const std::string& key, int otherwise) const
{
    return find<int>(key).value_or(otherwise);
}

float CCComAttribute::getFloat(const std::string& key, float otherwise) const
{
    return find<float>(key).value_or(otherwise);
}

bool CCComAttribute::getBool(const std::string& key, bool otherwise) const
{
    return find<bool>(key).value_or(otherwise);
}

std::optional<std::string> CCComAttribute::getCString(const std::string& key) const
{
    return find<std::string>(key);
}

} // namespace curtain
