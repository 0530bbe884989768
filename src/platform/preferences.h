#pragma once

#include "platform/property_list.h"

#include <map>

namespace curtain::platform {

/// The application's store of small values that outlive the process. It is read when constructed, and written only by
/// flush. One thread at a time.
class Preferences {
public:
    Preferences();

    /// Null when nothing is stored under the key.
    const Property* find(const std::string& key) const;
    void set(const std::string& key, Property value);

    /// True when all values are on disk. An interrupted flush leaves the values of the one before.
    bool flush();

private:
    std::string m_folder;
    std::map<std::string, Property> m_values;
    bool m_changed = false;
};

} // namespace curtain::platform
