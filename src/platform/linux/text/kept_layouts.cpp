/*
 * Layouts sit in a list ordered by use, found through a map whose keys are views of the strings in
 * the list's nodes.
 */
#include "platform/linux/text/kept_layouts.h"

#include "platform/text_limits.h"

namespace curtain::platform {

Owned<PangoLayout> KeptLayouts::find(const std::string& key, std::int64_t width)
{
    const auto found = m_byKey.find(key);
    if (found == m_byKey.end() || found->second->leastWidth > width)
        return nullptr;
    // Relinks the node without moving it, so the map's iterator and view stay valid.
    m_kept.splice(m_kept.begin(), m_kept, found->second);
    return Owned<PangoLayout>(PANGO_LAYOUT(g_object_ref(found->second->layout.get())));
}

void KeptLayouts::keep(std::string key, PangoLayout* layout, std::int64_t leastWidth)
{
    // A longer key would push out every entry, itself included.
    if (key.size() > text_limits::kMostKeptLayoutBytes || m_byKey.contains(key))
        return;
    m_bytes += key.size();
    m_kept.push_front({std::move(key), Owned<PangoLayout>(PANGO_LAYOUT(g_object_ref(layout))), leastWidth});
    m_byKey.emplace(m_kept.front().key, m_kept.begin());
    while (m_bytes > text_limits::kMostKeptLayoutBytes || m_kept.size() > text_limits::kMostKeptLayouts)
        dropLeastUsed();
}

void KeptLayouts::clear()
{
    m_byKey.clear();
    m_kept.clear();
    m_bytes = 0;
}

void KeptLayouts::dropLeastUsed()
{
    m_bytes -= m_kept.back().key.size();
    // Erasing hashes the node's own string, so the node must go last.
    m_byKey.erase(m_kept.back().key);
    m_kept.pop_back();
}

} // namespace curtain::platform
