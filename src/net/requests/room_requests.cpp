/*
 * Checks and encodes the requests that join, leave or change rooms, switch between player and
 * spectator, and follow room groups. In each pair, `check` reports bad public fields and `write`
 * puts the fields under short keys. Optional values pass through `putIfSet`, which leaves out the
 * key when there is no value, so a required value has to be caught in `check`. Keys have a meaning
 * only within their own request. The two templates are defined here and work only for the request
 * ids instantiated below them.
 */
#include "net/requests/room_requests.h"

#include "net/requests/optional_keys.h"

#include <fmt/core.h>

namespace curtain::net {
namespace {

constexpr std::size_t kMaxPlacesToSearch = 32;

// Without this check a null room would go unnoticed, since `putIfSet` would just leave out "r".
void requireRoom(Checks& checks, const RoomPtr& room)
{
    checks.require(room != nullptr, "Provided room is null");
}

// Skips nulls but keeps order and duplicates: rooms 4, null, 4 give 4, 4.
std::vector<int> idsOf(const RoomList& rooms)
{
    std::vector<int> ids;
    for (const RoomPtr& room : rooms) {
        if (room)
            ids.push_back(room->id());
    }
    return ids;
}

} // namespace

// Reduces the three kinds of target to an id or a name. A null room sets neither, so the id stays
// -1 and the name empty, which `check` refuses.
JoinRoomRequest::JoinRoomRequest(const Target& room, std::optional<std::string> password,
                                 std::optional<int> roomIdToLeave, bool asSpectator)
    : password(std::move(password))
    , roomIdToLeave(roomIdToLeave)
    , asSpectator(asSpectator)
{
    if (const auto* id = std::get_if<int>(&room))
        roomId = *id;
    else if (const auto* name = std::get_if<std::string>(&room))
        roomName = *name;
    else if (const RoomPtr& known = std::get<RoomPtr>(room))
        roomId = known->id();
}

void JoinRoomRequest::check(const ClientState&, Checks& checks)
{
    // Id 0 is valid; only a negative id makes the name necessary.
    checks.require(roomId >= 0 || !roomName.empty(), "Missing Room id or name, you should provide at least one");
}

void JoinRoomRequest::write(const ClientState&, TLXObject& content)
{
    // Exactly one of the two keys is written. With id 7 and name "Lobby", only "i" = 7 goes out.
    if (roomId >= 0)
        content.putInt("i", roomId);
    else
        content.putUtfString("n", roomName);
    // A password that is present but empty is still written, because only its presence is tested.
    putIfSet(content, "p", password);
    putIfSet(content, "rl", roomIdToLeave);
    if (asSpectator)
        content.putBool("sp", true);
}

void QuickJoinGameRequest::check(const ClientState&, Checks& checks)
{
    // One generic lambda serves both alternatives, group ids and rooms. Null rooms count too; 1 to
    // 32 places pass and 33 are refused.
    const std::size_t count = std::visit([](const auto& places) { return places.size(); }, whereToSearch);
    checks.require(count > 0, "Missing whereToSearch parameter");
    checks.require(count <= kMaxPlacesToSearch,
                   fmt::format("Too many Rooms specified in the whereToSearch parameter. Client limit is: {}",
                               kMaxPlacesToSearch));
}

void QuickJoinGameRequest::write(const ClientState&, TLXObject& content)
{
    if (const auto* rooms = std::get_if<RoomList>(&whereToSearch)) {
        if (!rooms->empty() && !rooms->front())
            throw ArgumentError("Invalid type in whereToSearch parameter: (null)");
        // Here "rl" holds the rooms to search, while in `JoinRoomRequest` it is the room to leave.
        // That one is "tl" in this request.
        content.putIntArray("rl", idsOf(*rooms));
    } else {
        content.putUtfStringArray("gl", std::get<GroupIds>(whereToSearch));
    }
    putIfSet(content, "tl", roomToLeave);
    putIfSet(content, "me", matchExpression);
}

template <RequestId Id>
void JoinedRoomRequest<Id>::check(const ClientState& client, Checks& checks)
{
    // Asks only for some joined room; a room given by the caller is not compared with the list.
    checks.require(!client.joinedRooms().empty(), "You are not joined in any rooms");
}

// The room filled in here stays in the request, so sending it again names the same room. A leave
// request without a room goes out without "r".
template <RequestId Id>
void JoinedRoomRequest<Id>::write(const ClientState& client, TLXObject& content)
{
    // For leaving, it is the server that picks the room.
    if (!room && Id != RequestId::LeaveRoom)
        room = client.lastJoinedRoom();
    putIfSet(content, "r", room);
}

// The header only declares these members, so other source files link against these instantiations.
// A new alias with another request id needs its own line here.
template class JoinedRoomRequest<RequestId::LeaveRoom>;
template class JoinedRoomRequest<RequestId::PlayerToSpectator>;
template class JoinedRoomRequest<RequestId::SpectatorToPlayer>;

template <RequestId Id>
void RoomGroupRequest<Id>::check(const ClientState&, Checks& checks)
{
    checks.require(!groupId.empty(), "Invalid groupId. Must be a string with at least 1 character.");
}

// Subscribing and unsubscribing send the same content and differ only in the request id.
template <RequestId Id>
void RoomGroupRequest<Id>::write(const ClientState&, TLXObject& content)
{
    content.putUtfString("g", groupId);
}

template class RoomGroupRequest<RequestId::SubscribeRoomGroup>;
template class RoomGroupRequest<RequestId::UnsubscribeRoomGroup>;

void ChangeRoomNameRequest::check(const ClientState&, Checks& checks)
{
    requireRoom(checks, room);
    checks.require(!newName.empty(), "Invalid new room name. It must be a non-null and non-empty string.");
}

void ChangeRoomNameRequest::write(const ClientState&, TLXObject& content)
{
    putIfSet(content, "r", room);
    content.putUtfString("n", newName);
}

void ChangeRoomPasswordStateRequest::check(const ClientState&, Checks& checks)
{
    requireRoom(checks, room);
    // Tests presence and not length, so the empty text gets through.
    checks.require(newPass.has_value(), "Invalid new room password. It must be a non-null string.");
}

void ChangeRoomPasswordStateRequest::write(const ClientState&, TLXObject& content)
{
    putIfSet(content, "r", room);
    // `putIfNotEmpty` would not do here: it would drop the empty text that clears the password.
    putIfSet(content, "p", newPass);
}

void ChangeRoomCapacityRequest::check(const ClientState&, Checks& checks)
{
    requireRoom(checks, room);
}

// Both numbers are written each time, so a caller who wants to change one must supply the other as
// well.
void ChangeRoomCapacityRequest::write(const ClientState&, TLXObject& content)
{
    putIfSet(content, "r", room);
    content.putInt("u", newMaxUsers);
    content.putInt("s", newMaxSpect);
}

} // namespace curtain::net
