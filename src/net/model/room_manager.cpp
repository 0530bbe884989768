/*
 * Keeps the client's rooms and its subscribed groups in step. New copies of a room go through a
 * merge when its id is known and are filed when it is not, and either path can subscribe to the
 * room's group. Queries by group, joined state or user scan all filed rooms and return lists of
 * their own, which the removing methods rely on while they loop.
 */
#include "net/model/room_manager.h"

#include <algorithm>

namespace curtain::net {

void TLXRoomManager::addRoom(const RoomPtr& room, bool addGroupIfMissing)
{
    m_rooms.file(room);
    if (addGroupIfMissing)
        subscribeToGroupOf(*room);
    else
        room->setIsManaged(false);
}

RoomPtr TLXRoomManager::replaceRoom(const RoomPtr& room, bool addToGroupIfMissing)
{
    // The known object stays filed, so pointers to it that others hold keep showing the current
    // state. The new copy is dropped after the merge.
    const RoomPtr known = getRoomById(room->id());
    if (!known) {
        addRoom(room, addToGroupIfMissing);
        return room;
    }
    known->merge(*room);
    if (addToGroupIfMissing) {
        // It may have been joined before its group was subscribed to.
        known->setIsManaged(true);
        subscribeToGroupOf(*known);
    }
    return known;
}

// The check keeps a group from being listed twice, since addGroup appends without looking.
void TLXRoomManager::subscribeToGroupOf(const TLXRoom& room)
{
    if (!containsGroup(room.groupId()))
        addGroup(room.groupId());
}

void TLXRoomManager::removeRoomByName(const std::string& name)
{
    if (const RoomPtr room = getRoomByName(name))
        removeRoom(*room);
}

// Takes the id by value: a reference into the group list or into a room could change or dangle
// while both are being removed.
void TLXRoomManager::removeGroup(std::string groupId)
{
    std::erase(m_groups, groupId);
    // Loops over a separate list, so removeRoom can erase from the directory without upsetting the
    // iteration.
    for (const RoomPtr& room : getRoomListFromGroup(groupId)) {
        if (room->isJoined())
            room->setIsManaged(false);
        else
            removeRoom(*room);
    }
}

bool TLXRoomManager::containsGroup(const std::string& groupId) const
{
    return std::find(m_groups.begin(), m_groups.end(), groupId) != m_groups.end();
}

bool TLXRoomManager::containsRoomInGroup(int id, const std::string& groupId) const
{
    const RoomPtr room = getRoomById(id);
    return room && room->groupId() == groupId;
}

bool TLXRoomManager::containsRoomInGroup(const std::string& name, const std::string& groupId) const
{
    const RoomList rooms = getRoomListFromGroup(groupId);
    return std::any_of(rooms.begin(), rooms.end(), [&](const RoomPtr& room) { return room->name() == name; });
}

void TLXRoomManager::changeRoomName(TLXRoom& room, std::string newName)
{
    room.setName(std::move(newName));
    // Filed again after the rename, so that the directory receives the room under its new name.
    // The lookup by id supplies the shared pointer that filing takes. A room that is not held here
    // is just renamed.
    if (m_rooms.holds(room))
        m_rooms.file(getRoomById(room.id()));
}

void TLXRoomManager::changeRoomCapacity(TLXRoom& room, int maxUsers, int maxSpect)
{
    room.setMaxUsers(maxUsers);
    room.setMaxSpectators(maxSpect);
}

RoomList TLXRoomManager::getRoomListFromGroup(const std::string& groupId) const
{
    return valuesOf(m_rooms.entries(), [&](const RoomPtr& room) { return room->groupId() == groupId; });
}

RoomList TLXRoomManager::getJoinedRooms() const
{
    return valuesOf(m_rooms.entries(), [](const RoomPtr& room) { return room->isJoined(); });
}

RoomList TLXRoomManager::getUserRooms(const TLXUser& user) const
{
    return valuesOf(m_rooms.entries(), [&](const RoomPtr& room) { return room->containsUser(user); });
}

void TLXRoomManager::removeUser(const TLXUser& user)
{
    for (const RoomPtr& room : getUserRooms(user))
        room->removeUser(user);
}

} // namespace curtain::net
