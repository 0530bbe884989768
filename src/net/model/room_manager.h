#pragma once

#include "net/model/room.h"

namespace curtain::net {

/// The rooms that the client knows, and the room groups that it has subscribed to.
class TLXRoomManager {
public:
    /// The client, if there is one, must outlive the manager.
    explicit TLXRoomManager(const ClientState* client = nullptr)
        : m_client(client)
    {
    }

    const ClientState* tallix() const { return m_client; }
    const std::optional<std::string>& ownerZone() const { return m_ownerZone; }
    void setOwnerZone(std::string zone) { m_ownerZone = std::move(zone); }

    /// Replaces a room of the same id. Without the flag the room is not managed.
    void addRoom(const RoomPtr& room, bool addGroupIfMissing);
    /// Like `addRoom`, except that a known room stays and merges the new copy. Answers the one that is filed.
    RoomPtr replaceRoom(const RoomPtr& room, bool addToGroupIfMissing);
    void removeRoom(const TLXRoom& room) { removeRoomById(room.id()); }
    void removeRoomById(int id) { m_rooms.erase(id); }
    void removeRoomByName(const std::string& name);

    void addGroup(std::string groupId) { m_groups.push_back(std::move(groupId)); }
    /// The group's rooms go too, except for joined ones, which are no longer managed.
    void removeGroup(std::string groupId);
    bool containsGroup(const std::string& groupId) const;
    const std::vector<std::string>& getRoomGroups() const { return m_groups; }

    bool containsRoom(int id) const { return getRoomById(id) != nullptr; }
    bool containsRoom(const std::string& name) const { return getRoomByName(name) != nullptr; }
    bool containsRoomInGroup(int id, const std::string& groupId) const;
    bool containsRoomInGroup(const std::string& name, const std::string& groupId) const;

    void changeRoomName(TLXRoom& room, std::string newName);
    void changeRoomPasswordState(TLXRoom& room, bool isPassProtected) { room.setIsPasswordProtected(isPassProtected); }
    void changeRoomCapacity(TLXRoom& room, int maxUsers, int maxSpect);

    RoomPtr getRoomById(int id) const { return m_rooms.byId(id); }
    RoomPtr getRoomByName(const std::string& name) const { return m_rooms.byName(name); }
    int getRoomCount() const { return static_cast<int>(m_rooms.entries().size()); }
    RoomList getRoomList() const { return valuesOf(m_rooms.entries()); }
    RoomList getRoomListFromGroup(const std::string& groupId) const;
    RoomList getJoinedRooms() const;
    RoomList getUserRooms(const TLXUser& user) const;

    /// Takes the user out of every room.
    void removeUser(const TLXUser& user);

private:
    void subscribeToGroupOf(const TLXRoom& room);

    const ClientState* m_client;
    std::optional<std::string> m_ownerZone;
    std::vector<std::string> m_groups;
    Directory<TLXRoom> m_rooms;
};

} // namespace curtain::net
