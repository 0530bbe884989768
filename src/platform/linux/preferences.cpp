#include "platform/preferences.h"

#include "platform/folders.h"

namespace curtain::platform {

namespace {

/// In the documents folder, so that one folder is all that an installation keeps; hidden, because it is no document.
constexpr const char* kFileName = ".preferences.plist";

} // namespace

Preferences::Preferences()
    : m_folder(folders().documents)
{
    const std::optional<Bytes> stored = m_folder.empty() ? std::nullopt : readFile(m_folder + kFileName);
    const std::optional<Property> root = stored ? parsePropertyList(*stored) : std::nullopt;
    if (const auto* entries = root ? std::get_if<PropertyDictionary>(&*root) : nullptr)
        m_values.insert(entries->begin(), entries->end());
}

const Property* Preferences::find(const std::string& key) const
{
    const auto entry = m_values.find(key);
    return entry == m_values.end() ? nullptr : &entry->second;
}

void Preferences::set(const std::string& key, Property value)
{
    m_values.insert_or_assign(key, std::move(value));
    m_changed = true;
}

bool Preferences::flush()
{
    // A script that clears out the documents folder does not mean to lose its preferences with it.
    const std::string path = m_folder + kFileName;
    if (m_values.empty() || (!m_changed && pathExists(path)))
        return true;
    const Bytes content = formatPropertyList(PropertyDictionary(m_values.begin(), m_values.end()));
    m_changed = !(createFolder(m_folder) && writeFileAtomically(path, content));
    return !m_changed;
}

} // namespace curtain::platform
