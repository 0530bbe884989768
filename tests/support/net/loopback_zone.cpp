/*
 * Plays the game by changing the tables of users and rooms and sending the results through
 * `m_send`. Requests enter at handle(), and a login must come before the others, except for
 * commands, which are answered without one. A user's `roomId` and the room's `userIds` record the
 * same fact from two sides, so they have to change together.
 */
#include "support/net/loopback_zone.h"

#include <utility>

namespace curtain::test {

using namespace net;

namespace {

constexpr int kAlreadyInRoom = 19;
constexpr int kNoSuchRoom = 22;
constexpr int kRoomCapacity = 100;

// A plain int would go out as an int, because the C++ type of a value chooses its type id.
TLXDataWrapper asShort(std::int64_t value)
{
    return TLXDataWrapper::ofShort(value);
}

} // namespace

Message refusal(int actionId, int errorCode, std::vector<std::string> params)
{
    return {.id = actionId, .content = {{"ec", asShort(errorCode)}, {"ep", std::move(params)}}};
}

Message commandResponse(const std::string& command, TLXObject params)
{
    return {action::Command, kExtensionControllerId, {{"c", command}, {"p", std::move(params)}}};
}

void LoopbackZone::handle(int userId, const Message& request, int reconnectionSeconds)
{
    // The controller is checked before the id, so whatever is sent to the extension controller
    // counts as a command, whatever its id.
    if (request.targetController == kExtensionControllerId)
        return command(userId, request);
    if (request.id == action::Login)
        return login(userId, request.content, reconnectionSeconds);
    // Without a login there is no answer. The methods below look the user up with at(), which
    // would throw.
    if (!m_users.contains(userId))
        return;
    switch (request.id) {
    case action::Logout:
        return logout(userId);
    case action::JoinRoom:
        return join(userId, request.content);
    case action::LeaveRoom:
        return leave(userId);
    case action::PingPong:
        return m_send(userId, {action::PingPong});
    }
}

void LoopbackZone::remove(int userId)
{
    if (!m_users.contains(userId))
        return;
    // Only the others are told.
    if (const int roomId = m_users.at(userId).roomId)
        m_rooms.at(roomId).userIds.erase(userId);
    // `roomId` is still set, so leave() announces the exit to those who remain. Its own erase then
    // finds nothing.
    leave(userId);
    m_users.erase(userId);
}

void LoopbackZone::login(int userId, const TLXObject& request, int reconnectionSeconds)
{
    // A second login starts afresh: the others in the old room hear the exit, and the user is in
    // no room afterwards.
    remove(userId);
    User& user = m_users[userId];
    user.zone = request.getUtfString("zn").value_or("");
    user.name = request.getUtfString("un").value_or("");
    if (user.name.empty())
        user.name = "Guest#" + std::to_string(userId);

    TLXArray rooms;
    for (const auto& [id, room] : m_rooms)
        rooms.addTLXArray(describeRoom(id));
    const TLXObject answer{{"id", userId},     {"un", user.name}, {"zn", user.zone},
                           {"pi", asShort(0)}, {"rl", rooms},     {"rs", asShort(reconnectionSeconds)},
                           {"p", TLXObject()}};
    m_send(userId, {.id = action::Login, .content = answer});
}

void LoopbackZone::logout(int userId)
{
    // A copy, because remove() erases the user that holds the zone's name.
    const std::string zone = m_users.at(userId).zone;
    remove(userId);
    m_send(userId, {.id = action::Logout, .content = {{"zn", zone}}});
}

void LoopbackZone::join(int userId, const TLXObject& request)
{
    User& user = m_users.at(userId);
    // A request by id may name a room that does not exist, which the next check refuses. A request
    // by name yields an existing or a new room.
    const int roomId = findOrMakeRoom(request);
    if (!m_rooms.contains(roomId))
        return m_send(userId, refusal(action::JoinRoom, kNoSuchRoom));
    Room& room = m_rooms.at(roomId);
    if (user.roomId == roomId)
        return m_send(userId, refusal(action::JoinRoom, kAlreadyInRoom, {room.name}));

    // The order decides who hears what. The user leaves the old room first, and the entry is
    // announced before the user is inserted, so the newcomer gets no notice of its own entry.
    leave(userId);
    sendToRoom(roomId, {.id = action::UserEnterRoom, .content = {{"r", roomId}, {"u", describeUser(userId)}}});
    user.roomId = roomId;
    room.userIds.insert(userId);

    TLXArray users;
    // The newcomer is in the list and the count: joining a room that held one user gives a list of
    // two and "users" 2.
    for (const int id : room.userIds)
        users.addTLXArray(describeUser(id));
    const int count = static_cast<int>(users.size());
    m_send(userId, {.id = action::JoinRoom, .content = {{"r", describeRoom(roomId)}, {"ul", users}}});
    m_send(userId, commandResponse("joined", {{"room", room.name}, {"user", user.name}, {"users", count}}));
}

void LoopbackZone::leave(int userId)
{
    // Clears the room and fetches its old id in one step. For a user in no room that is 0, and
    // nothing is sent.
    const int roomId = std::exchange(m_users.at(userId).roomId, 0);
    if (roomId == 0)
        return;
    // Sent before the erase, so a user who leaves or changes rooms hears its own exit too.
    sendToRoom(roomId, {.id = action::UserExitRoom, .content = {{"r", roomId}, {"u", userId}}});
    m_rooms.at(roomId).userIds.erase(userId);
}

void LoopbackZone::command(int userId, const Message& request)
{
    Message response = request;
    response.id = action::Command;
    if (response.content.getInt("r") < 0)
        response.content.removeElement("r");

    const TLXObject* params = request.content.getTLXObject("p");
    // Without a login or a room this is 0, and even a broadcast goes back to the sender alone.
    const int roomId = m_users.contains(userId) ? m_users.at(userId).roomId : 0;
    if (params && params->getBool("broadcast") && roomId != 0)
        sendToRoom(roomId, response);
    else
        m_send(userId, response);
}

int LoopbackZone::findOrMakeRoom(const TLXObject& request)
{
    // A name wins over an id. The id is returned unchecked, so the caller has to look it up.
    const auto name = request.getUtfString("n");
    if (!name)
        return request.getInt("i");
    for (const auto& [id, room] : m_rooms) {
        if (room.name == *name)
            return id;
    }
    // Rooms are not removed, so the ids run from 1 without gaps: with the Lobby alone, the next
    // room gets 2.
    const int id = static_cast<int>(m_rooms.size()) + 1;
    m_rooms[id].name = *name;
    return id;
}

void LoopbackZone::sendToRoom(int roomId, const Message& message)
{
    // The loop walks the room's own set, so `m_send` must not change who is in the room.
    for (const int userId : m_rooms.at(roomId).userIds)
        m_send(userId, message);
}

TLXArray LoopbackZone::describeRoom(int roomId) const
{
    constexpr bool kIsGame = false, kIsHidden = false, kHasPassword = false;
    const Room& room = m_rooms.at(roomId);
    return TLXArray::of({roomId, room.name, "default", kIsGame, kIsHidden, kHasPassword,
                         asShort(std::ssize(room.userIds)), asShort(kRoomCapacity), TLXArray()});
}

TLXArray LoopbackZone::describeUser(int userId) const
{
    constexpr int kPrivilegeId = 0, kPlayerId = 0;
    return TLXArray::of({userId, m_users.at(userId).name, asShort(kPrivilegeId), asShort(kPlayerId), TLXArray()});
}

} // namespace curtain::test
