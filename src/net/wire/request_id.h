/*
 * Fixes the number under which each kind of request travels and is answered, so every enumerator
 * spells out its value and the gaps stay open: renumbering one would change what the server
 * understands.
 */
#pragma once

namespace curtain::net {

/// The numbers of the requests. The server answers a request under its number.
enum class RequestId {
    Handshake = 0,
    Login = 1,
    Logout = 2,
    JoinRoom = 4,
    CreateRoom = 6,
    GenericMessage = 7,
    ChangeRoomName = 8,
    ChangeRoomPasswordState = 9,
    SetRoomVariables = 11,
    SetUserVariables = 12,
    Extension = 13,
    LeaveRoom = 14,
    SubscribeRoomGroup = 15,
    UnsubscribeRoomGroup = 16,
    SpectatorToPlayer = 17,
    PlayerToSpectator = 18,
    ChangeRoomCapacity = 19,
    KickUser = 24,
    BanUser = 25,
    ManualDisconnection = 26,
    FindRooms = 27,
    FindUsers = 28,
    PingPong = 29,
    SetUserPosition = 30,
    // The buddy requests start at 200 and the invitation and game requests at 300, apart from the
    // others, which stay below 100.
    InitBuddyList = 200,
    AddBuddy = 201,
    BlockBuddy = 202,
    RemoveBuddy = 203,
    SetBuddyVariables = 204,
    GoOnline = 205,
    InviteUsers = 300,
    InvitationReply = 301,
    CreateTLXGame = 302,
    QuickJoinGame = 303,
};

} // namespace curtain::net
