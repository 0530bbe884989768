// The system controller's handlers for the users in rooms, and for the items around them in MMO rooms.

#include "net/client/system_controller.h"

#include "net/model/mmo_room.h"

#include <fmt/core.h>

namespace curtain::net {

namespace {

constexpr int kSpectatorId = -1;

// Positions in the server's arrays.
constexpr int kUserPlayerId = 3;
constexpr int kUserVariables = 4;
constexpr int kUserEntryPoint = 5;
constexpr int kItemEntryPoint = 2;

template <class Entity>
std::string describe(const std::shared_ptr<Entity>& entity)
{
    return entity ? entity->description() : "(null)";
}

std::optional<Vec3D> entryPointAt(const TLXArray& array, int index)
{
    const TLXDataWrapper* point = array.getElementAt(index);
    return point ? std::optional(Vec3D::fromArray(*point)) : std::nullopt;
}

std::vector<int> idsIn(const TLXObject& content, std::string_view key)
{
    return content.getIntArray(key).value_or(std::vector<int>());
}

UserList takeUsers(TLXRoom& room, const std::vector<int>& ids)
{
    UserList taken;
    for (const int id : ids) {
        if (const UserPtr user = room.getUserById(id)) {
            room.removeUser(*user);
            taken.push_back(user);
        }
    }
    return taken;
}

/// Answers the leaving items that the room held.
MMOItemList exchangeItems(MMORoom& room, const std::vector<int>& leaving, const MMOItemList& entering)
{
    MMOItemList taken;
    for (const int id : leaving) {
        if (const MMOItemPtr item = room.getMMOItem(id)) {
            room.removeMMOItem(id);
            taken.push_back(item);
        }
    }
    for (const MMOItemPtr& item : entering)
        room.addMMOItem(item);
    return taken;
}

void warnOfItemsIn(const TLXRoom& plainRoom)
{
    logger().warn("Unexpected: MMO items in a room that is no MMO room: " + plainRoom.description());
}

} // namespace

SystemController::Occupant SystemController::Occupant::fromTLXArray(const TLXArray& array)
{
    return {TLXUser::fromTLXArray(array), array.getShort(kUserPlayerId),
            TLXUserVariable::listFromTLXArray(array.getTLXArray(kUserVariables))};
}

// Takes one more reference on the user. A known user keeps its name and its privilege.
UserPtr SystemController::getOrCreateUser(const Occupant& occupant, const TLXRoom& room)
{
    UserPtr user = users().getUserById(occupant.newcomer->id());
    if (user) {
        user->setVariables(occupant.variables);
    } else {
        user = occupant.newcomer;
        user->setUserManager(m_client.m_userManager);
    }
    user->setPlayerId(occupant.playerId, room);
    users().addUser(user);
    return user;
}

UserPtr SystemController::admit(const Occupant& occupant, TLXRoom& room)
{
    UserPtr user = getOrCreateUser(occupant, room);
    room.addUser(user);
    return user;
}

void SystemController::fnUserEnterRoom(const TLXObject& content)
{
    const RoomPtr room = roomOf(content);
    if (!room)
        return;
    const UserPtr user = admit(Occupant::fromTLXArray(requiredArray(content, "u")), *room);
    m_events.deliver(&ITLXEvents::onUserEnterRoom, TLXEvent::kUserEnterRoom, {{"user", user}, {"room", room}});
}

void SystemController::fnUserExitRoom(const TLXObject& content)
{
    const RoomPtr room = roomOf(content);
    const UserPtr user = userOf(content);
    if (!room || !user) {
        return logger().debug(
            fmt::format("Failed to handle UserExit event. Room: {}, User: {}", describe(room), describe(user)));
    }
    room->removeUser(*user);
    users().removeUser(*user);
    if (user->isItMe() && room->isJoined())
        leave(*room);
    m_events.deliver(&ITLXEvents::onUserExitRoom, TLXEvent::kUserExitRoom, {{"user", user}, {"room", room}});
}

void SystemController::leave(TLXRoom& room)
{
    room.setIsJoined(false);
    if (m_client.joinedRooms().empty())
        m_client.m_lastJoinedRoom.reset();
    if (!room.isManaged())
        rooms().removeRoom(room);
}

void SystemController::fnUserLost(const TLXObject& content)
{
    const UserPtr user = userOf(content);
    if (!user)
        return;
    const RoomList formerRooms = rooms().getUserRooms(*user);
    rooms().removeUser(*user);
    users().removeUser(*user);
    for (const RoomPtr& room : formerRooms)
        m_events.deliver(&ITLXEvents::onUserExitRoom, TLXEvent::kUserExitRoom, {{"user", user}, {"room", room}});
}

void SystemController::fnSetUserVariables(const TLXObject& content)
{
    const UserPtr user = userOf(content);
    if (!user)
        return logger().warn(fmt::format("UserVariablesUpdate: unknown user id = {}", content.getInt("u")));
    const auto variables = TLXUserVariable::listFromTLXArray(content.getTLXArray("vl"));
    user->setVariables(variables);
    m_events.deliver(&ITLXEvents::onUserVariablesUpdate, TLXEvent::kUserVariablesUpdate,
                     {{"user", user}, {"changedVars", namesOf(variables)}});
}

// Both are null, after a warning, when the change cannot be made.
std::pair<RoomPtr, UserPtr> SystemController::switchRole(const TLXObject& content, int playerId,
                                                         std::string_view change)
{
    const RoomPtr room = roomOf(content);
    const UserPtr user = userOf(content);
    if (!room) {
        logger().warn(fmt::format("Room not found, ID:{} {} failed.", content.getInt("r"), change));
    } else if (!user) {
        logger().warn(fmt::format("User not found, ID:{} {} failed.", content.getInt("u"), change));
    } else if (!user->isJoinedInRoom(*room)) {
        logger().warn(
            fmt::format("User: {} not joined in Room: {}, {} failed.", describe(user), describe(room), change));
    } else {
        user->setPlayerId(playerId, *room);
        return {room, user};
    }
    return {};
}

void SystemController::fnSpectatorToPlayer(const TLXObject& content)
{
    if (reportError(content, &ITLXEvents::onSpectatorToPlayerError, TLXEvent::kSpectatorToPlayerError))
        return;
    const int playerId = content.getInt("p");
    if (const auto [room, user] = switchRole(content, playerId, "SpectatorToPlayer"); user) {
        m_events.deliver(&ITLXEvents::onSpectatorToPlayer, TLXEvent::kSpectatorToPlayer,
                         {{"room", room}, {"user", user}, {"playerId", playerId}});
    }
}

void SystemController::fnPlayerToSpectator(const TLXObject& content)
{
    if (reportError(content, &ITLXEvents::onPlayerToSpectatorError, TLXEvent::kPlayerToSpectatorError))
        return;
    if (const auto [room, user] = switchRole(content, kSpectatorId, "PlayerToSpectator"); user)
        m_events.deliver(&ITLXEvents::onPlayerToSpectator, TLXEvent::kPlayerToSpectator,
                         {{"room", room}, {"user", user}});
}

void SystemController::fnFindUsers(const TLXObject& content)
{
    const UserPtr me = m_client.mySelf();
    UserList found;
    for (const TLXArray* array : arraysIn(content.getTLXArray("fu"))) {
        const UserPtr user = TLXUser::fromTLXArray(*array);
        found.push_back(me && me->id() == user->id() ? me : user);
    }
    m_events.deliver(&ITLXEvents::onUserFindResult, TLXEvent::kUserFindResult, {{"users", found}});
}

void SystemController::fnSetUserPosition(const TLXObject& content)
{
    const RoomPtr room = roomOf(content);
    if (!room)
        return logger().warn(fmt::format("ProximityListUpdate, unknown Room id = {}", content.getInt("r")));

    std::vector<std::pair<Occupant, std::optional<Vec3D>>> arrivals;
    for (const TLXArray* array : arraysIn(content.getTLXArray("p")))
        arrivals.emplace_back(Occupant::fromTLXArray(*array), entryPointAt(*array, kUserEntryPoint));
    MMOItemList addedItems;
    for (const TLXArray* array : arraysIn(content.getTLXArray("q")))
        addedItems.emplace_back(MMOItem::fromTLXArray(*array))->setAoiEntryPoint(entryPointAt(*array, kItemEntryPoint));
    const std::vector<int> leavingItems = idsIn(content, "n");

    MMOItemList removedItems;
    if (auto* mmoRoom = dynamic_cast<MMORoom*>(room.get()))
        removedItems = exchangeItems(*mmoRoom, leavingItems, addedItems);
    else if (!leavingItems.empty() || !addedItems.empty())
        return warnOfItemsIn(*room);

    // Those who go out of sight are still in the room on the server, so the client goes on knowing them.
    const UserList removedUsers = takeUsers(*room, idsIn(content, "m"));
    UserList addedUsers;
    for (const auto& [occupant, entryPoint] : arrivals) {
        const UserPtr& user = addedUsers.emplace_back(admit(occupant, *room));
        if (entryPoint)
            user->setAoiEntryPoint(entryPoint);
    }
    m_events.deliver(&ITLXEvents::onProximityListUpdate, TLXEvent::kProximityListUpdate,
                     {{"room", room},
                      {"addedUsers", addedUsers},
                      {"removedUsers", removedUsers},
                      {"addedItems", addedItems},
                      {"removedItems", removedItems}});
}

void SystemController::fnSetMMOItemVariables(const TLXObject& content)
{
    const RoomPtr room = roomOf(content);
    if (!room)
        return;
    const auto* mmoRoom = dynamic_cast<const MMORoom*>(room.get());
    if (!mmoRoom)
        return warnOfItemsIn(*room);
    const MMOItemPtr item = mmoRoom->getMMOItem(content.getInt("i"));
    if (!item)
        return;
    const auto variables = MMOItemVariable::listFromTLXArray(content.getTLXArray("v"));
    item->setVariables(variables);
    m_events.deliver(&ITLXEvents::onMMOItemVariablesUpdate, TLXEvent::kMmoItemVariablesUpdate,
                     {{"room", room}, {"mmoItem", item}, {"changedVars", namesOf(variables)}});
}

} // namespace curtain::net
