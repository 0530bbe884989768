/*
 * Serves typed settings from the platform's preferences and moves keys over from the legacy XML
 * file as they are used. Getters and setters go through a Store that is made on demand; it looks
 * in the legacy file first, copies what it finds into the preferences, and removes the key there
 * after a successful flush. Getters then convert the stored value to the type asked for.
 */
#include "files/user_default.h"

#include "base/saturate.h"
#include "base/shutdown.h"
#include "files/file_utils.h"
#include "files/legacy_defaults.h"
#include "platform/preferences.h"

#include <cstdlib>
#include <set>
#include <utility>

namespace curtain {

namespace {

using platform::Property;

double realOf(const Property& value)
{
    // Other kinds go through their text: "1.5" gives 1.5, and a text that does not start with a
    // number gives 0.
    const auto* real = std::get_if<double>(&value);
    return real ? *real : std::strtod(platform::textOf(value).c_str(), nullptr);
}

int integerOf(const Property& value)
{
    const auto* real = std::get_if<double>(&value);
    // A text is read up to the first character that is no digit, so "12.9" gives 12.
    return real ? saturate(*real) : static_cast<int>(std::strtoll(platform::textOf(value).c_str(), nullptr, 10));
}

/// A number other than zero, or a text like "true" and "YES".
bool flagOf(const Property& value)
{
    // Only the first letter counts: "Yes" is true at once, while "empty" has its first match at
    // index 3, goes on to realOf and gives 0, so false.
    return platform::textOf(value).find_first_of("TtYy") == 0 || realOf(value) != 0;
}

} // namespace

/// The preferences, with the legacy file laid over them.
class CCUserDefault::Store {
public:
    /// The legacy file has only texts, so it takes the getter to say what kind of value one stands for.
    const Property* find(const std::string& key, Property (*fromLegacy)(const std::string& text))
    {
        if (const std::optional<std::string> text = findLegacy(key)) {
            // An empty legacy element does not replace a value that the preferences may already
            // have, but its key is retired all the same.
            if (!text->empty())
                m_preferences.set(key, fromLegacy(*text));
            retire(key);
        }
        return m_preferences.find(key);
    }

    void set(const std::string& key, Property value)
    {
        // The new value goes in before retire(), which flushes. The other way round, the legacy
        // text could be removed while the new value is not yet on disk.
        m_preferences.set(key, std::move(value));
        if (findLegacy(key))
            retire(key);
    }

    /// A key leaves the legacy file only once its new value is on disk.
    bool flush()
    {
        if (!m_preferences.flush())
            return false;
        // Keys whose removal succeeds leave the set; the others stay and are tried again at the
        // next flush.
        std::erase_if(m_retired, legacy_defaults::remove);
        return true;
    }

private:
    std::optional<std::string> findLegacy(const std::string& key) const
    {
        // Without this test, a key still in the file would lay its old text over a newer value at
        // each read.
        return m_retired.contains(key) ? std::nullopt : legacy_defaults::find(key);
    }

    void retire(const std::string& key)
    {
        // Inserted first, because flush() removes only the keys in this set. Its result can be
        // ignored: after a failure the key stays here for a later flush.
        m_retired.insert(key);
        flush();
    }

    platform::Preferences m_preferences;

    /// Keys that have moved over but could not be taken out of the legacy file yet.
    std::set<std::string> m_retired;
};

CCUserDefault::CCUserDefault() = default;
CCUserDefault::~CCUserDefault() = default;

CCUserDefault* CCUserDefault::sharedUserDefault()
{
    static auto* instance = new CCUserDefault;
    return instance;
}

void CCUserDefault::purgeSharedUserDefault()
{
    // After a failed flush the store is kept, since it may hold the only copy of some values.
    if (sharedUserDefault()->flush())
        sharedUserDefault()->m_store.reset();
}

std::string CCUserDefault::getXMLFilePath()
{
    return legacy_defaults::path();
}

bool CCUserDefault::isXMLFileExist()
{
    return CCFileUtils::sharedFileUtils()->getFileData(getXMLFilePath()).has_value();
}

CCUserDefault::Store& CCUserDefault::store()
{
    // Registers the flush once. The callback clears the flag first, so a later use registers it
    // again.
    if (!std::exchange(m_flushesAtShutdown, true)) {
        atShutdown([this] {
            m_flushesAtShutdown = false;
            flush();
        });
    }
    if (!m_store)
        m_store = std::make_unique<Store>();
    return *m_store;
}

bool CCUserDefault::getBoolForKey(const std::string& key, bool defaultValue)
{
    const Property* value = store().find(key, [](const std::string& text) -> Property { return text == "true"; });
    return value ? flagOf(*value) : defaultValue;
}

int CCUserDefault::getIntegerForKey(const std::string& key, int defaultValue)
{
    // The first getter to reach a legacy key settles what is stored: "12.9" read as an integer is
    // kept as 12, and getDoubleForKey then answers 12 too.
    const Property* value = store().find(key, [](const std::string& text) -> Property { return integerOf(text); });
    return value ? integerOf(*value) : defaultValue;
}

float CCUserDefault::getFloatForKey(const std::string& key, float defaultValue)
{
    return static_cast<float>(getDoubleForKey(key, defaultValue));
}

double CCUserDefault::getDoubleForKey(const std::string& key, double defaultValue)
{
    const Property* value = store().find(key, [](const std::string& text) -> Property { return realOf(text); });
    return value ? realOf(*value) : defaultValue;
}

std::string CCUserDefault::getStringForKey(const std::string& key, const std::string& defaultValue)
{
    const Property* value = store().find(key, [](const std::string& text) -> Property { return text; });
    return value ? platform::textOf(*value) : defaultValue;
}

void CCUserDefault::setBoolForKey(const std::string& key, bool value)
{
    store().set(key, value);
}

void CCUserDefault::setIntegerForKey(const std::string& key, int value)
{
    store().set(key, value);
}

void CCUserDefault::setFloatForKey(const std::string& key, float value)
{
    setDoubleForKey(key, value);
}

void CCUserDefault::setDoubleForKey(const std::string& key, double value)
{
    store().set(key, value);
}

void CCUserDefault::setStringForKey(const std::string& key, const std::string& value)
{
    store().set(key, value);
}

bool CCUserDefault::flush()
{
    // Without a store there is nothing waiting to be written.
    return !m_store || m_store->flush();
}

} // namespace curtain
