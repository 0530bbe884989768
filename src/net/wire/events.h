#pragma once

// The events that the client gives to the application.

#include "net/wire/base_event.h"

namespace curtain::net {

struct TLXEvent : BaseEvent {
    using BaseEvent::BaseEvent;

    static constexpr char kHandshake[] = "handshake";
    static constexpr char kConnection[] = "connection";
    static constexpr char kConnectionLost[] = "connectionLost";
    static constexpr char kConnectionRetry[] = "connectionRetry";
    static constexpr char kConnectionAttemptHttp[] = "connectionAttemptHttp";
    static constexpr char kConnectionResume[] = "connectionResume";
    static constexpr char kConfigLoadSuccess[] = "configLoadSuccess";
    static constexpr char kConfigLoadFailure[] = "configLoadFailure";
    static constexpr char kUdpInit[] = "udpInit";
    static constexpr char kLogin[] = "login";
    static constexpr char kLoginError[] = "loginError";
    static constexpr char kLogout[] = "logout";
    static constexpr char kRoomAdd[] = "roomAdd";
    static constexpr char kRoomRemove[] = "roomRemove";
    static constexpr char kRoomCreationError[] = "roomCreationError";
    static constexpr char kRoomJoin[] = "roomJoin";
    static constexpr char kRoomJoinError[] = "roomJoinError";
    static constexpr char kUserEnterRoom[] = "userEnterRoom";
    static constexpr char kUserExitRoom[] = "userExitRoom";
    static constexpr char kUserCountChange[] = "userCountChange";
    static constexpr char kPublicMessage[] = "publicMessage";
    static constexpr char kPrivateMessage[] = "privateMessage";
    static constexpr char kModeratorMessage[] = "moderatorMessage";
    static constexpr char kAdminMessage[] = "adminMessage";
    static constexpr char kObjectMessage[] = "objectMessage";
    static constexpr char kExtensionResponse[] = "extensionResponse";
    static constexpr char kRoomVariablesUpdate[] = "roomVariablesUpdate";
    static constexpr char kUserVariablesUpdate[] = "userVariablesUpdate";
    static constexpr char kRoomGroupSubscribe[] = "roomGroupSubscribe";
    static constexpr char kRoomGroupUnsubscribe[] = "roomGroupUnsubscribe";
    static constexpr char kRoomGroupSubscribeError[] = "roomGroupSubscribeError";
    static constexpr char kRoomGroupUnsubscribeError[] = "roomGroupUnsubscribeError";
    static constexpr char kSpectatorToPlayer[] = "spectatorToPlayer";
    static constexpr char kPlayerToSpectator[] = "playerToSpectator";
    static constexpr char kSpectatorToPlayerError[] = "spectatorToPlayerError";
    static constexpr char kPlayerToSpectatorError[] = "playerToSpectatorError";
    static constexpr char kRoomNameChange[] = "roomNameChange";
    static constexpr char kRoomNameChangeError[] = "roomNameChangeError";
    static constexpr char kRoomPasswordStateChange[] = "roomPasswordStateChange";
    static constexpr char kRoomPasswordStateChangeError[] = "roomPasswordStateChangeError";
    static constexpr char kRoomCapacityChange[] = "roomCapacityChange";
    static constexpr char kRoomCapacityChangeError[] = "roomCapacityChangeError";
    static constexpr char kRoomFindResult[] = "roomFindResult";
    static constexpr char kUserFindResult[] = "userFindResult";
    static constexpr char kInvitation[] = "invitation";
    static constexpr char kInvitationReply[] = "invitationReply";
    static constexpr char kInvitationReplyError[] = "invitationReplyError";
    static constexpr char kPingPong[] = "pingPong";
    static constexpr char kProximityListUpdate[] = "proximityListUpdate";
    static constexpr char kMmoItemVariablesUpdate[] = "mmoItemVariablesUpdate";
    static constexpr char kCryptoInit[] = "cryptoInit";
};

struct TLXBuddyEvent : BaseEvent {
    using BaseEvent::BaseEvent;

    static constexpr char kBuddyListInit[] = "buddyListInit";
    static constexpr char kBuddyAdd[] = "buddyAdd";
    static constexpr char kBuddyRemove[] = "buddyRemove";
    static constexpr char kBuddyBlock[] = "buddyBlock";
    static constexpr char kBuddyError[] = "buddyError";
    static constexpr char kBuddyOnlineStateChange[] = "buddyOnlineStateChange";
    static constexpr char kBuddyVariablesUpdate[] = "buddyVariablesUpdate";
    static constexpr char kBuddyMessage[] = "buddyMessage";
};

} // namespace curtain::net
