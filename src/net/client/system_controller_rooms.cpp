// The system controller's handlers for rooms and their groups.

#include "net/client/system_controller.h"

#include <fmt/core.h>

namespace curtain::net {

RoomPtr SystemController::readOwnRoom(const TLXArray& array) const
{
    RoomPtr room = TLXRoom::fromTLXArray(array);
    room->setRoomManager(m_client.m_roomManager);
    return room;
}

void SystemController::populateRoomList(const TLXArray* list)
{
    RoomList listed;
    for (const TLXArray* array : arraysIn(list))
        listed.push_back(readOwnRoom(*array));
    for (const RoomPtr& room : listed)
        rooms().replaceRoom(room, true);
}

void SystemController::fnCreateRoom(const TLXObject& content)
{
    if (reportError(content, &ITLXEvents::onRoomCreationError, TLXEvent::kRoomCreationError))
        return;
    const RoomPtr room = readOwnRoom(requiredArray(content, "r"));
    rooms().addRoom(room, true);
    m_events.deliver(&ITLXEvents::onRoomAdd, TLXEvent::kRoomAdd, {{"room", room}});
}

void SystemController::fnJoinRoom(const TLXObject& content)
{
    m_client.m_isJoining = false;
    if (reportError(content, &ITLXEvents::onRoomJoinError, TLXEvent::kRoomJoinError))
        return;
    const RoomPtr copy = readOwnRoom(requiredArray(content, "r"));
    std::vector<Occupant> occupants;
    for (const TLXArray* array : arraysIn(content.getTLXArray("ul")))
        occupants.push_back(Occupant::fromTLXArray(*array));

    // A room that counts as joined would keep its old occupants.
    if (const RoomPtr known = rooms().getRoomById(copy->id()))
        known->setIsJoined(false);
    const RoomPtr room = rooms().replaceRoom(copy, rooms().containsGroup(copy->groupId()));
    room->setIsJoined(true);
    m_client.m_lastJoinedRoom = room;
    for (const Occupant& occupant : occupants)
        admit(occupant, *room);
    m_events.deliver(&ITLXEvents::onRoomJoin, TLXEvent::kRoomJoin, {{"room", room}});
}

// A quick join that succeeds is answered as an ordinary join.
void SystemController::fnQuickJoinGame(const TLXObject& content)
{
    if (content.containsKey("ec"))
        m_events.deliver(&ITLXEvents::onRoomJoinError, TLXEvent::kRoomJoinError,
                         {{"errorMessage", errorText(content)}});
}

void SystemController::fnRoomLost(const TLXObject& content)
{
    const RoomPtr room = roomOf(content);
    if (!room)
        return;
    rooms().removeRoom(*room);
    for (const UserPtr& user : room->userList())
        users().removeUser(*user);
    m_events.deliver(&ITLXEvents::onRoomRemove, TLXEvent::kRoomRemove, {{"room", room}});
}

void SystemController::fnUserCountChange(const TLXObject& content)
{
    const RoomPtr room = roomOf(content);
    if (!room)
        return;
    const int userCount = content.getShort("uc");
    const int spectatorCount = content.getShort("sc");
    room->setUserCount(userCount);
    room->setSpectatorCount(spectatorCount);
    m_events.deliver(&ITLXEvents::onUserCountChange, TLXEvent::kUserCountChange,
                     {{"room", room}, {"uCount", userCount}, {"sCount", spectatorCount}});
}

void SystemController::fnSetRoomVariables(const TLXObject& content)
{
    const RoomPtr room = roomOf(content);
    if (!room)
        return logger().warn(fmt::format("RoomVariablesUpdate, unknown Room id = {}", content.getInt("r")));
    const auto variables = TLXRoomVariable::listFromTLXArray(content.getTLXArray("vl"));
    room->setVariables(variables);
    m_events.deliver(&ITLXEvents::onRoomVariablesUpdate, TLXEvent::kRoomVariablesUpdate,
                     {{"room", room}, {"changedVars", namesOf(variables)}});
}

void SystemController::fnChangeRoomName(const TLXObject& content)
{
    if (reportError(content, &ITLXEvents::onRoomNameChangeError, TLXEvent::kRoomNameChangeError))
        return;
    const RoomPtr room = roomOf(content);
    if (!room)
        return;
    const std::string oldName = room->name();
    rooms().changeRoomName(*room, content.getUtfString("n").value_or(""));
    m_events.deliver(&ITLXEvents::onRoomNameChange, TLXEvent::kRoomNameChange, {{"room", room}, {"oldName", oldName}});
}

RoomPtr SystemController::roomToChange(const TLXObject& content, std::string_view setting) const
{
    RoomPtr room = roomOf(content);
    if (!room)
        logger().warn(fmt::format("Room not found, ID:{}, Room {} change failed.", content.getInt("r"), setting));
    return room;
}

void SystemController::fnChangeRoomPassword(const TLXObject& content)
{
    if (reportError(content, &ITLXEvents::onRoomPasswordStateChangeError, TLXEvent::kRoomPasswordStateChangeError))
        return;
    if (const RoomPtr room = roomToChange(content, "password")) {
        rooms().changeRoomPasswordState(*room, content.getBool("p"));
        m_events.deliver(&ITLXEvents::onRoomPasswordStateChange, TLXEvent::kRoomPasswordStateChange, {{"room", room}});
    }
}

void SystemController::fnChangeRoomCapacity(const TLXObject& content)
{
    if (reportError(content, &ITLXEvents::onRoomCapacityChangeError, TLXEvent::kRoomCapacityChangeError))
        return;
    if (const RoomPtr room = roomToChange(content, "capacity")) {
        rooms().changeRoomCapacity(*room, content.getInt("u"), content.getInt("s"));
        m_events.deliver(&ITLXEvents::onRoomCapacityChange, TLXEvent::kRoomCapacityChange, {{"room", room}});
    }
}

void SystemController::fnSubscribeRoomGroup(const TLXObject& content)
{
    if (reportError(content, &ITLXEvents::onSubscribeRoomGroupError, TLXEvent::kRoomGroupSubscribeError))
        return;
    const std::string group = content.getUtfString("g").value_or("");
    if (rooms().containsGroup(group))
        logger().warn(fmt::format("SubscribeGroup Error. Group:{} already subscribed!", group));
    populateRoomList(content.getTLXArray("rl"));
    m_events.deliver(&ITLXEvents::onSubscribeRoomGroup, TLXEvent::kRoomGroupSubscribe,
                     {{"groupId", group}, {"newRooms", rooms().getRoomListFromGroup(group)}});
}

void SystemController::fnUnsubscribeRoomGroup(const TLXObject& content)
{
    if (reportError(content, &ITLXEvents::onUnsubscribeRoomGroupError, TLXEvent::kRoomGroupUnsubscribeError))
        return;
    const std::string group = content.getUtfString("g").value_or("");
    if (!rooms().containsGroup(group))
        logger().warn(fmt::format("UnsubscribeGroup Error. Group:{} is not subscribed!", group));
    rooms().removeGroup(group);
    m_events.deliver(&ITLXEvents::onUnsubscribeRoomGroup, TLXEvent::kRoomGroupUnsubscribe, {{"groupId", group}});
}

void SystemController::fnFindRooms(const TLXObject& content)
{
    RoomList found;
    for (const TLXArray* array : arraysIn(content.getTLXArray("fr"))) {
        const RoomPtr& room = found.emplace_back(TLXRoom::fromTLXArray(*array));
        if (const RoomPtr known = rooms().getRoomById(room->id()))
            room->setIsJoined(known->isJoined());
    }
    m_events.deliver(&ITLXEvents::onRoomFindResult, TLXEvent::kRoomFindResult, {{"rooms", found}});
}

} // namespace curtain::net
