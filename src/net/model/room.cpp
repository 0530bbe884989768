/*
 * Builds rooms from the server's positional arrays and answers questions about their occupants.
 * The length of the array picks the class, one template reads the elements that both kinds share,
 * and the map's settings are added afterwards. Player and spectator lists are worked out anew on
 * each call, from the player ids that the occupants carry. The joined flag decides whether counts
 * come from the occupants or from the server's figures, and it steers what a merge takes over.
 */
#include "net/model/room.h"

#include "net/model/mmo_room.h"
#include "net/wire/exceptions.h"

#include <fmt/core.h>

namespace curtain::net {
namespace {

// The positions in the server's room array.
enum RoomElement {
    kId,
    kName,
    kGroupId,
    kIsGame,
    kIsHidden,
    kIsPasswordProtected,
    kUserCount,
    kMaxUsers,
    kVariables,
    kSpectatorCount,
    kMaxSpectators,
    kDefaultAOI,
    kLowerMapLimit,
    kHigherMapLimit,
    // Counting from 0, the last position is 13, so this is 14. A position added before it changes
    // which arrays are read as MMO rooms.
    kMMORoomSize,
};

template <class Room>
std::shared_ptr<Room> readRoom(const TLXArray& array)
{
    auto room = std::make_shared<Room>(array.getInt(kId), array.getUtfString(kName).value_or(""),
                                       array.getUtfString(kGroupId).value_or(""));
    room->setIsGame(array.getBool(kIsGame));
    room->setIsHidden(array.getBool(kIsHidden));
    room->setIsPasswordProtected(array.getBool(kIsPasswordProtected));
    room->setUserCount(array.getShort(kUserCount));
    room->setMaxUsers(array.getShort(kMaxUsers));
    room->setVariables(TLXRoomVariable::listFromTLXArray(array.getTLXArray(kVariables)));
    // Needs the flag set above. Any other room keeps both spectator figures at 0.
    if (room->isGame()) {
        room->setSpectatorCount(array.getShort(kSpectatorCount));
        room->setMaxSpectators(array.getShort(kMaxSpectators));
    }
    return room;
}

} // namespace

TLXRoom::TLXRoom(int id, std::string name, std::string groupId)
    : m_id(id)
    , m_name(std::move(name))
    , m_groupId(std::move(groupId))
{
}

RoomPtr TLXRoom::fromTLXArray(const TLXArray& array)
{
    if (array.size() != kMMORoomSize)
        return readRoom<TLXRoom>(array);

    const auto room = readRoom<MMORoom>(array);
    room->setDefaultAOI(Vec3D::fromArray(array.valueAt(kDefaultAOI)));
    // The limits are set as a pair: a null upper one leaves both unset.
    if (!array.isNull(kHigherMapLimit)) {
        room->setLowerMapLimit(Vec3D::fromArray(array.valueAt(kLowerMapLimit)));
        room->setHigherMapLimit(Vec3D::fromArray(array.valueAt(kHigherMapLimit)));
    }
    return room;
}

int TLXRoom::userCount() const
{
    if (!m_isJoined)
        return m_userCount;
    // With player ids 1, 2 and -1 a joined game room gives 2. An id of 0 counts neither here nor
    // as a spectator.
    return m_isGame ? static_cast<int>(playerList().size()) : m_occupants.userCount();
}

int TLXRoom::spectatorCount() const
{
    if (!m_isGame)
        return 0;
    return m_isJoined ? static_cast<int>(spectatorList().size()) : m_spectatorCount;
}

UserList TLXRoom::playerList() const
{
    UserList users = userList();
    std::erase_if(users, [this](const UserPtr& user) { return !user->isPlayerInRoom(*this); });
    return users;
}

UserList TLXRoom::spectatorList() const
{
    UserList users = userList();
    std::erase_if(users, [this](const UserPtr& user) { return !user->isSpectatorInRoom(*this); });
    return users;
}

void TLXRoom::setRoomManager(std::weak_ptr<TLXRoomManager> manager)
{
    // Tests whether a manager was ever assigned, not whether it still lives.
    if (m_roomManager)
        throw TLXException(fmt::format("Room manager already assigned. Room: {}", m_id));
    m_roomManager = std::move(manager);
}

void TLXRoom::merge(const TLXRoom& other)
{
    // Comes before the early return, so that a joined room takes new variables even from a copy
    // that is not joined.
    m_variables = other.m_variables;
    if (m_isJoined && !other.m_isJoined)
        return;
    m_isJoined = other.m_isJoined;
    m_properties = other.m_properties;
    m_occupants = other.m_occupants;
}

std::string TLXRoom::description() const
{
    return fmt::format("[Room: {}, Id: {}, GroupId: {}]", m_name, m_id, m_groupId);
}

} // namespace curtain::net
