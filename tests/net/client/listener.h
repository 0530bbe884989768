#pragma once

#include "net/client/tlx_events.h"
#include "support/net/event_trail.h"

namespace curtain::test {

#define HEAR_EVENT(Event, callback, type)                                                                              \
    void callback(const net::Event& event) override                                                                    \
    {                                                                                                                  \
        record(event, type);                                                                                           \
    }                                                                                                                  \
    static_assert(true)
#define HEAR(callback, type) HEAR_EVENT(TLXEvent, callback, type)
#define HEAR_BUDDY(callback, type) HEAR_EVENT(TLXBuddyEvent, callback, type)

/// An application that writes down every event as its type and its parameters: "userEnterRoom room=Lobby user=Bob".
class Listener : public net::ITLXEvents, public EventTrail {
public:
    bool logged(std::string_view part) const { return log.find(part) != std::string::npos; }

    net::BaseEvent latest{""};
    /// "LEVEL text" lines.
    std::string log;

private:
    void record(const net::BaseEvent& event, std::string_view typeOfCallback);
    void onDebugMessage(const net::LoggerEvent& event) override;

    HEAR(onConnection, "connection");
    HEAR(onConnectionLost, "connectionLost");
    HEAR(onConnectionRetry, "connectionRetry");
    HEAR(onConectionAttempHTTP, "connectionAttemptHttp");
    HEAR(onConnectionResume, "connectionResume");
    HEAR(onUDPSocketConnect, "udpInit");
    HEAR(onConfigLoadSuccess, "configLoadSuccess");
    HEAR(onConfigLoadFailure, "configLoadFailure");
    HEAR(onLogin, "login");
    HEAR(onLoginError, "loginError");
    HEAR(onLogout, "logout");
    HEAR(onRoomAdd, "roomAdd");
    HEAR(onRoomRemove, "roomRemove");
    HEAR(onRoomCreationError, "roomCreationError");
    HEAR(onRoomJoin, "roomJoin");
    HEAR(onRoomJoinError, "roomJoinError");
    HEAR(onUserEnterRoom, "userEnterRoom");
    HEAR(onUserExitRoom, "userExitRoom");
    HEAR(onUserCountChange, "userCountChange");
    HEAR(onPublicMessage, "publicMessage");
    HEAR(onPrivateMessage, "privateMessage");
    HEAR(onModeratorMessage, "moderatorMessage");
    HEAR(onAdminMessage, "adminMessage");
    HEAR(onObjectMessage, "objectMessage");
    HEAR(onExtensionResponse, "extensionResponse");
    HEAR(onRoomVariablesUpdate, "roomVariablesUpdate");
    HEAR(onUserVariablesUpdate, "userVariablesUpdate");
    HEAR(onSubscribeRoomGroup, "roomGroupSubscribe");
    HEAR(onSubscribeRoomGroupError, "roomGroupSubscribeError");
    HEAR(onUnsubscribeRoomGroup, "roomGroupUnsubscribe");
    HEAR(onUnsubscribeRoomGroupError, "roomGroupUnsubscribeError");
    HEAR(onSpectatorToPlayer, "spectatorToPlayer");
    HEAR(onSpectatorToPlayerError, "spectatorToPlayerError");
    HEAR(onPlayerToSpectator, "playerToSpectator");
    HEAR(onPlayerToSpectatorError, "playerToSpectatorError");
    HEAR(onRoomNameChange, "roomNameChange");
    HEAR(onRoomNameChangeError, "roomNameChangeError");
    HEAR(onRoomPasswordStateChange, "roomPasswordStateChange");
    HEAR(onRoomPasswordStateChangeError, "roomPasswordStateChangeError");
    HEAR(onRoomCapacityChange, "roomCapacityChange");
    HEAR(onRoomCapacityChangeError, "roomCapacityChangeError");
    HEAR(onRoomFindResult, "roomFindResult");
    HEAR(onUserFindResult, "userFindResult");
    HEAR(onInvitation, "invitation");
    HEAR(onInvitationReply, "invitationReply");
    HEAR(onInvitationReplyError, "invitationReplyError");
    HEAR_BUDDY(onBuddyMessage, "buddyMessage");
    HEAR_BUDDY(onBuddyListInit, "buddyListInit");
    HEAR_BUDDY(onBuddyAdd, "buddyAdd");
    HEAR_BUDDY(onBuddyRemove, "buddyRemove");
    HEAR_BUDDY(onBuddyBlock, "buddyBlock");
    HEAR_BUDDY(onBuddyOnlineStateUpdate, "buddyOnlineStateChange");
    HEAR_BUDDY(onBuddyVariablesUpdate, "buddyVariablesUpdate");
    HEAR_BUDDY(onBuddyError, "buddyError");
    HEAR(onPingPong, "pingPong");
    HEAR(onProximityListUpdate, "proximityListUpdate");
    HEAR(onMMOItemVariablesUpdate, "mmoItemVariablesUpdate");
    HEAR(onCryptoInit, "cryptoInit");
};

#undef HEAR_BUDDY
#undef HEAR
#undef HEAR_EVENT

} // namespace curtain::test
