#include "net/requests/variable_requests.h"

#include "net/model/mmo_room.h"
#include "net/requests/optional_keys.h"

namespace curtain::net {

void SetRoomVariablesRequest::check(const ClientState& client, Checks& checks)
{
    const UserPtr me = client.mySelf();
    if (room)
        checks.require(me && room->containsUser(*me), "You are not joined in the target room");
    else
        checks.require(client.lastJoinedRoom() != nullptr, "You are not joined in any rooms");
    checks.require(!roomVariables.empty(), "No variables were specified");
}

void SetRoomVariablesRequest::write(const ClientState& client, TLXObject& content)
{
    if (!room)
        room = client.lastJoinedRoom();
    content.putTLXArray("vl", TLXRoomVariable::listToTLXArray(roomVariables));
    putIfSet(content, "r", room);
}

void SetUserVariablesRequest::check(const ClientState&, Checks& checks)
{
    checks.require(!userVariables.empty(), "No variables were specified");
}

void SetUserVariablesRequest::write(const ClientState&, TLXObject& content)
{
    content.putTLXArray("vl", TLXUserVariable::listToTLXArray(userVariables));
}

void SetUserPositionRequest::check(const ClientState& client, Checks& checks)
{
    checks.require(pos.has_value(), "Position must be a valid Vec3D instance");
    if (!room)
        room = client.lastJoinedRoom();
    checks.require(room != nullptr, "You are not joined in any room");
    checks.require(dynamic_cast<const MMORoom*>(room.get()) != nullptr, "Room is not an MMORoom");
}

void SetUserPositionRequest::write(const ClientState&, TLXObject& content)
{
    putIfSet(content, "r", room);
    content.put("v", pos.value().toArray());
}

} // namespace curtain::net
