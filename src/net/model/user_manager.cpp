/*
 * Files users by id, where the global variant also counts additions, so that a user shared by
 * several rooms outlasts the first removal.
 */
#include "net/model/user_manager.h"

#include "net/wire/logger.h"

namespace curtain::net {

void TLXUserManager::addUser(const UserPtr& user)
{
    // Asked before filing, because afterwards the id would be found in any case.
    const bool isDuplicate = containsUserId(user->id());
    m_users.file(user);
    // Last, because the log reaches the application, which may do anything.
    if (isDuplicate)
        logger().warn("Unexpected: duplicate user in UserManager: " + user->description());
}

void TLXUserManager::removeUser(const TLXUser& user)
{
    if (containsUser(user))
        m_users.erase(user.id());
}

void TLXUserManager::removeUserById(int id)
{
    if (const UserPtr user = getUserById(id))
        removeUser(*user);
}

void TLXGlobalUserManager::addUser(const UserPtr& user)
{
    m_users.file(user);
    ++m_roomRefCount[user->id()];
}

void TLXGlobalUserManager::removeUser(const TLXUser& user)
{
    const auto count = m_roomRefCount.find(user.id());
    if (count == m_roomRefCount.end()) {
        logger().warn("Can't remove User from GlobalUserManager. RefCount missing. User: " + user.description());
        return;
    }
    // Added for the login and one room, a user has a count of 2. The first removal leaves 1 and
    // stops here; the second reaches 0 and goes on to the base class.
    if (--count->second == 0) {
        m_roomRefCount.erase(count);
        TLXUserManager::removeUser(user);
    }
}

} // namespace curtain::net
