#pragma once

// The requests that move the own user between rooms and room groups, and those that change a room.

#include "net/requests/base_request.h"
#include "net/requests/match_expression.h"

namespace curtain::net {

class JoinRoomRequest : public Request<RequestId::JoinRoom> {
public:
    /// A room's id, its name, or the room.
    using Target = std::variant<int, std::string, RoomPtr>;

    explicit JoinRoomRequest(const Target& room, std::optional<std::string> password = {},
                             std::optional<int> roomIdToLeave = {}, bool asSpectator = false);

    /// The name counts only while the id is negative.
    int roomId = -1;
    std::string roomName;
    std::optional<std::string> password;
    std::optional<int> roomIdToLeave;
    bool asSpectator;

private:
    void check(const ClientState&, Checks& checks) override;
    void write(const ClientState&, TLXObject& content) override;
};

/// Lets the server pick a game room that matches the expression.
class QuickJoinGameRequest : public Request<RequestId::QuickJoinGame> {
public:
    using GroupIds = std::vector<std::string>;
    using Places = std::variant<GroupIds, RoomList>;

    QuickJoinGameRequest(std::optional<MatchExpression> matchExpression, Places whereToSearch,
                         RoomPtr roomToLeave = nullptr)
        : matchExpression(std::move(matchExpression))
        , whereToSearch(std::move(whereToSearch))
        , roomToLeave(std::move(roomToLeave))
    {
    }

    std::optional<MatchExpression> matchExpression;
    Places whereToSearch;
    RoomPtr roomToLeave;

private:
    void check(const ClientState&, Checks& checks) override;
    void write(const ClientState&, TLXObject& content) override;
};

/// A request about a room that the user is in. Without a room it means the last joined one.
template <RequestId Id>
class JoinedRoomRequest : public Request<Id> {
public:
    explicit JoinedRoomRequest(RoomPtr room = nullptr)
        : room(std::move(room))
    {
    }

    RoomPtr room;

private:
    void check(const ClientState& client, Checks& checks) override;
    void write(const ClientState& client, TLXObject& content) override;
};

using LeaveRoomRequest = JoinedRoomRequest<RequestId::LeaveRoom>;
using PlayerToSpectatorRequest = JoinedRoomRequest<RequestId::PlayerToSpectator>;
using SpectatorToPlayerRequest = JoinedRoomRequest<RequestId::SpectatorToPlayer>;

/// Starts or stops the room-list updates of a group.
template <RequestId Id>
class RoomGroupRequest : public Request<Id> {
public:
    explicit RoomGroupRequest(std::string groupId)
        : groupId(std::move(groupId))
    {
    }

    std::string groupId;

private:
    void check(const ClientState&, Checks& checks) override;
    void write(const ClientState&, TLXObject& content) override;
};

using SubscribeRoomGroupRequest = RoomGroupRequest<RequestId::SubscribeRoomGroup>;
using UnsubscribeRoomGroupRequest = RoomGroupRequest<RequestId::UnsubscribeRoomGroup>;

class ChangeRoomNameRequest : public Request<RequestId::ChangeRoomName> {
public:
    ChangeRoomNameRequest(RoomPtr room, std::string newName)
        : room(std::move(room))
        , newName(std::move(newName))
    {
    }

    RoomPtr room;
    std::string newName;

private:
    void check(const ClientState&, Checks& checks) override;
    void write(const ClientState&, TLXObject& content) override;
};

class ChangeRoomPasswordStateRequest : public Request<RequestId::ChangeRoomPasswordState> {
public:
    ChangeRoomPasswordStateRequest(RoomPtr room, std::optional<std::string> newPass)
        : room(std::move(room))
        , newPass(std::move(newPass))
    {
    }

    RoomPtr room;
    /// The empty text clears the password; a missing one is refused.
    std::optional<std::string> newPass;

private:
    void check(const ClientState&, Checks& checks) override;
    void write(const ClientState&, TLXObject& content) override;
};

class ChangeRoomCapacityRequest : public Request<RequestId::ChangeRoomCapacity> {
public:
    ChangeRoomCapacityRequest(RoomPtr room, int newMaxUsers, int newMaxSpect)
        : room(std::move(room))
        , newMaxUsers(newMaxUsers)
        , newMaxSpect(newMaxSpect)
    {
    }

    RoomPtr room;
    int newMaxUsers;
    int newMaxSpect;

private:
    void check(const ClientState&, Checks& checks) override;
    void write(const ClientState&, TLXObject& content) override;
};

} // namespace curtain::net
