#pragma once

#include "net/model/directory.h"
#include "net/model/user.h"

namespace curtain::net {

class ClientState;

/// A set of users, such as the occupants of a room.
class TLXUserManager {
public:
    /// The client, if there is one, must outlive the manager.
    explicit TLXUserManager(const ClientState* client = nullptr)
        : m_client(client)
    {
    }
    virtual ~TLXUserManager() = default;

    const ClientState* tallix() const { return m_client; }

    /// Replaces a user of the same id, with a warning.
    virtual void addUser(const UserPtr& user);
    /// Like `containsUser`, it means this very object.
    virtual void removeUser(const TLXUser& user);
    void removeUserById(int id);
    void clearAll() { m_users = Directory<TLXUser>(); }

    bool containsUser(const TLXUser& user) const { return m_users.holds(user); }
    bool containsUserName(const std::string& name) const { return getUserByName(name) != nullptr; }
    bool containsUserId(int id) const { return getUserById(id) != nullptr; }
    UserPtr getUserByName(const std::string& name) const { return m_users.byName(name); }
    UserPtr getUserById(int id) const { return m_users.byId(id); }
    int userCount() const { return static_cast<int>(m_users.entries().size()); }
    UserList getUserList() const { return valuesOf(m_users.entries()); }

protected:
    Directory<TLXUser> m_users;

private:
    const ClientState* m_client;
};

/// Every user that the client knows. A user is added once for the login and once for each room that lists it, and
/// stays until it has been removed as often.
class TLXGlobalUserManager : public TLXUserManager {
public:
    using TLXUserManager::TLXUserManager;

    void addUser(const UserPtr& user) override;
    void removeUser(const TLXUser& user) override;

private:
    std::map<int, int> m_roomRefCount;
};

} // namespace curtain::net
