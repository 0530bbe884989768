#pragma once

#include "net/model/user_manager.h"

namespace curtain::net {

class TLXRoomManager;

/// A room of the zone. Its occupants are known only while the client is one of them.
class TLXRoom : public VariableSet<TLXRoomVariable> {
public:
    TLXRoom(int id, std::string name, std::string groupId);
    virtual ~TLXRoom() = default;

    /// An array of exactly 14 elements gives an `MMORoom`.
    static RoomPtr fromTLXArray(const TLXArray& array);

    int id() const { return m_id; }
    const std::string& groupId() const { return m_groupId; }
    const std::string& name() const { return m_name; }
    /// A room that is filed is renamed through its manager.
    void setName(std::string name) { m_name = std::move(name); }

    bool isGame() const { return m_isGame; }
    void setIsGame(bool isGame) { m_isGame = isGame; }
    bool isHidden() const { return m_isHidden; }
    void setIsHidden(bool isHidden) { m_isHidden = isHidden; }
    bool isJoined() const { return m_isJoined; }
    void setIsJoined(bool isJoined) { m_isJoined = isJoined; }
    bool isPasswordProtected() const { return m_isPasswordProtected; }
    void setIsPasswordProtected(bool isProtected) { m_isPasswordProtected = isProtected; }
    /// Whether it belongs to a subscribed group. Other rooms are dropped when the client leaves them.
    bool isManaged() const { return m_isManaged; }
    void setIsManaged(bool isManaged) { m_isManaged = isManaged; }

    /// A joined room counts its occupants; any other answers what the server said last. In a game room only players
    /// count as users.
    int userCount() const;
    int spectatorCount() const;
    void setUserCount(int count) { m_userCount = count; }
    void setSpectatorCount(int count) { m_spectatorCount = count; }
    int maxUsers() const { return m_maxUsers; }
    void setMaxUsers(int count) { m_maxUsers = count; }
    int maxSpectators() const { return m_maxSpectators; }
    void setMaxSpectators(int count) { m_maxSpectators = count; }
    std::int64_t capacity() const { return std::int64_t{m_maxUsers} + m_maxSpectators; }

    void addUser(const UserPtr& user) { m_occupants.addUser(user); }
    void removeUser(const TLXUser& user) { m_occupants.removeUser(user); }
    bool containsUser(const TLXUser& user) const { return m_occupants.containsUser(user); }
    UserPtr getUserByName(const std::string& name) const { return m_occupants.getUserByName(name); }
    UserPtr getUserById(int id) const { return m_occupants.getUserById(id); }
    UserList userList() const { return m_occupants.getUserList(); }
    UserList playerList() const;
    UserList spectatorList() const;

    const Properties& properties() const { return m_properties; }
    void setProperties(Properties properties) { m_properties = std::move(properties); }

    /// Null when there is none, or when the client has dropped it.
    std::shared_ptr<TLXRoomManager> roomManager() const { return m_roomManager ? m_roomManager->lock() : nullptr; }
    /// Throws `TLXException` the second time.
    void setRoomManager(std::weak_ptr<TLXRoomManager> manager);

    /// Takes the variables, the joined flag, the occupants and the properties from a newer copy of this room. A copy
    /// from a room list knows nothing of the last three, so a joined room keeps its own.
    void merge(const TLXRoom& other);

    std::string description() const;

private:
    int m_id;
    std::string m_name;
    std::string m_groupId;
    bool m_isGame = false;
    bool m_isHidden = false;
    bool m_isJoined = false;
    bool m_isPasswordProtected = false;
    bool m_isManaged = true;
    int m_userCount = 0;
    int m_spectatorCount = 0;
    int m_maxUsers = 0;
    int m_maxSpectators = 0;
    TLXUserManager m_occupants;
    Properties m_properties;
    std::optional<std::weak_ptr<TLXRoomManager>> m_roomManager;
};

} // namespace curtain::net
