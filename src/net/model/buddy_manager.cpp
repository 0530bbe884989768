/*
 * Finds, lists and removes buddies in a map keyed by name. Searches by id or nickname, and the
 * online and offline lists, go through the entries. Removal by id first finds the buddy, then
 * removes it by name.
 */
#include "net/model/buddy_manager.h"

namespace curtain::net {
namespace {

BuddyPtr firstOf(const BuddyList& buddies)
{
    return buddies.empty() ? nullptr : buddies.front();
}

} // namespace

BuddyPtr TLXBuddyManager::removeBuddyByName(const std::string& name)
{
    const auto entry = m_buddiesByName.extract(name);
    return entry ? entry.mapped() : nullptr;
}

BuddyPtr TLXBuddyManager::removeBuddyById(int id)
{
    const BuddyPtr buddy = getBuddyById(id);
    return buddy ? removeBuddyByName(buddy->name()) : nullptr;
}

void TLXBuddyManager::handleLogout()
{
    clearAll();
    m_myVariables = {};
    // Until `setInited(true)`, `myOnlineState` now answers false, though the emptied variables
    // alone would mean online.
    m_inited = false;
}

BuddyPtr TLXBuddyManager::getBuddyById(int id) const
{
    if (id < 0)
        return nullptr;
    return firstOf(valuesOf(m_buddiesByName, [&](const BuddyPtr& buddy) { return buddy->id() == id; }));
}

BuddyPtr TLXBuddyManager::getBuddyByNickName(const std::string& nickName) const
{
    // A buddy without a nickname never matches, not even when `nickName` is empty.
    return firstOf(valuesOf(m_buddiesByName, [&](const BuddyPtr& buddy) { return buddy->nickName() == nickName; }));
}

BuddyList TLXBuddyManager::onlineBuddies() const
{
    return valuesOf(m_buddiesByName, [](const BuddyPtr& buddy) { return buddy->isOnline(); });
}

BuddyList TLXBuddyManager::offlineBuddies() const
{
    return valuesOf(m_buddiesByName, [](const BuddyPtr& buddy) { return !buddy->isOnline(); });
}

} // namespace curtain::net
