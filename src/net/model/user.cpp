/*
 * Reads a user from a server array and keeps one player id for each room, keyed by room id. Asked
 * without a room, it goes through the user manager to the client's last joined room and looks up
 * the id there.
 */
#include "net/model/user.h"

#include "net/model/client_state.h"
#include "net/model/room.h"
#include "net/wire/exceptions.h"

#include <fmt/core.h>

namespace curtain::net {

TLXUser::TLXUser(int id, std::string name, bool isItMe)
    : m_id(id)
    , m_name(std::move(name))
    , m_isItMe(isItMe)
{
}

UserPtr TLXUser::fromTLXArray(const TLXArray& array, const TLXRoom* room)
{
    auto user = std::make_shared<TLXUser>(array.getInt(0), array.getUtfString(1).value_or(""));
    user->setPrivilegeId(array.getShort(2));
    // Player ids are stored by room, so element 3 has no place to go without one.
    if (room)
        user->setPlayerId(array.getShort(3), *room);
    user->setVariables(TLXUserVariable::listFromTLXArray(array.getTLXArray(4)));
    return user;
}

int TLXUser::getPlayerId(const TLXRoom& room) const
{
    // A room without an entry gives 0, which is neither a player nor a spectator.
    return valueAt(m_playerIdByRoomId, room.id());
}

void TLXUser::setPlayerId(int playerId, const TLXRoom& room)
{
    m_playerIdByRoomId[room.id()] = playerId;
}

void TLXUser::removePlayerId(const TLXRoom& room)
{
    m_playerIdByRoomId.erase(room.id());
}

bool TLXUser::isJoinedInRoom(const TLXRoom& room) const
{
    return room.containsUser(*this);
}

int TLXUser::playerId() const
{
    const auto manager = userManager();
    // The manager, its client and the joined room may each be missing; key 0 is then looked up,
    // which gives 0 unless an entry exists for it.
    const RoomPtr room = manager && manager->tallix() ? manager->tallix()->lastJoinedRoom() : nullptr;
    return valueAt(m_playerIdByRoomId, room ? room->id() : 0);
}

void TLXUser::setUserManager(std::weak_ptr<TLXUserManager> manager)
{
    if (m_userManager)
        throw TLXException(fmt::format("Cannot re-assign the user manager. Already set. User: {}", m_id));
    m_userManager = std::move(manager);
}

std::string TLXUser::description() const
{
    return fmt::format("[User: {}, Id: {}, isMe: {}]", m_name, m_id, m_isItMe ? "YES" : "NO");
}

} // namespace curtain::net
