#pragma once

#include "net/model/entities.h"
#include "net/model/variable_set.h"
#include "net/model/vec3d.h"

namespace curtain::net {

class TLXUserManager;

/// A user of the zone: the client's own, an occupant of a joined room, or one that a message or a search named.
class TLXUser : public VariableSet<TLXUserVariable> {
public:
    TLXUser(int id, std::string name, bool isItMe = false);

    /// The player id in the array counts for the given room, and is skipped without one.
    static UserPtr fromTLXArray(const TLXArray& array, const TLXRoom* room = nullptr);

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    const std::string& name() const { return m_name; }
    bool isItMe() const { return m_isItMe; }

    int privilegeId() const { return m_privilegeId; }
    void setPrivilegeId(int privilegeId) { m_privilegeId = privilegeId; }
    bool isGuest() const { return m_privilegeId == 0; }
    bool isStandardUser() const { return m_privilegeId == 1; }
    bool isModerator() const { return m_privilegeId == 2; }
    bool isAdmin() const { return m_privilegeId == 3; }

    /// Positive for a player, negative for a spectator, 0 when the server gave none.
    int getPlayerId(const TLXRoom& room) const;
    void setPlayerId(int playerId, const TLXRoom& room);
    void removePlayerId(const TLXRoom& room);
    bool isPlayerInRoom(const TLXRoom& room) const { return getPlayerId(room) > 0; }
    bool isSpectatorInRoom(const TLXRoom& room) const { return getPlayerId(room) < 0; }
    bool isJoinedInRoom(const TLXRoom& room) const;

    /// In the client's last joined room. Here, whoever is no player counts as a spectator.
    int playerId() const;
    bool isPlayer() const { return playerId() > 0; }
    bool isSpectator() const { return !isPlayer(); }

    /// Null when there is none, or when the client has dropped it.
    std::shared_ptr<TLXUserManager> userManager() const { return m_userManager ? m_userManager->lock() : nullptr; }
    /// Throws `TLXException` the second time.
    void setUserManager(std::weak_ptr<TLXUserManager> manager);

    const std::optional<Vec3D>& aoiEntryPoint() const { return m_aoiEntryPoint; }
    void setAoiEntryPoint(std::optional<Vec3D> point) { m_aoiEntryPoint = point; }
    Properties& properties() { return m_properties; }
    const Properties& properties() const { return m_properties; }
    void setProperties(Properties properties) { m_properties = std::move(properties); }

    std::string description() const;

private:
    int m_id;
    std::string m_name;
    bool m_isItMe;
    int m_privilegeId = 0;
    std::map<int, int> m_playerIdByRoomId;
    std::optional<std::weak_ptr<TLXUserManager>> m_userManager;
    std::optional<Vec3D> m_aoiEntryPoint;
    Properties m_properties;
};

} // namespace curtain::net
