#pragma once

#include "net/transport/transport_events.h"
#include "net/wire/logger.h"

#include <memory>

namespace curtain::net {

/// What the application hears from the game-server client, always on the main thread and after the model has changed.
/// A callback may call anything on the client, and what it throws is logged. Any but `onDebugMessage` may destroy it.
///
/// The comments name each event's parameters; one that has no value is left out. Rooms, users, buddies and items come
/// as `RoomPtr`, `UserList` and so on, "data" as a `TLXObject`, "changedVars" as a vector of names, and numbers as
/// `int`. Every error event has the text "errorMessage".
class ITLXEvents : public ITransportEvents, public ILoggerEvents {
public:
    ITLXEvents() = default;
    ITLXEvents(const ITLXEvents&) = delete;
    ITLXEvents& operator=(const ITLXEvents&) = delete;

    /// Expires with this object.
    std::weak_ptr<ITLXEvents> watch() const { return m_self; }

    /// "success"; after a failure also "errorMessage", if the server or the tunnel gave one.
    virtual void onConnection(const TLXEvent&) {}
    /// "reason".
    virtual void onConnectionLost(const TLXEvent&) {}
    virtual void onConnectionRetry(const TLXEvent&) {}
    virtual void onConectionAttempHTTP(const TLXEvent&) {}
    virtual void onConnectionResume(const TLXEvent&) {}
    /// "cfg", a `ConfigData`.
    virtual void onConfigLoadSuccess(const TLXEvent&) {}
    virtual void onConfigLoadFailure(const TLXEvent&) {}

    /// "zone", "user", "data".
    virtual void onLogin(const TLXEvent&) {}
    /// Also "success" and "errorCode".
    virtual void onLoginError(const TLXEvent&) {}
    /// "zoneName".
    virtual void onLogout(const TLXEvent&) {}
    /// "lagValue", in milliseconds.
    virtual void onPingPong(const TLXEvent&) {}

    /// These five have "room".
    virtual void onRoomAdd(const TLXEvent&) {}
    virtual void onRoomRemove(const TLXEvent&) {}
    virtual void onRoomJoin(const TLXEvent&) {}
    virtual void onRoomPasswordStateChange(const TLXEvent&) {}
    virtual void onRoomCapacityChange(const TLXEvent&) {}
    /// "room", "oldName".
    virtual void onRoomNameChange(const TLXEvent&) {}
    /// "room", "changedVars".
    virtual void onRoomVariablesUpdate(const TLXEvent&) {}
    /// "room", "uCount", "sCount".
    virtual void onUserCountChange(const TLXEvent&) {}
    /// "groupId", "newRooms".
    virtual void onSubscribeRoomGroup(const TLXEvent&) {}
    /// "groupId".
    virtual void onUnsubscribeRoomGroup(const TLXEvent&) {}
    /// "rooms".
    virtual void onRoomFindResult(const TLXEvent&) {}
    virtual void onRoomCreationError(const TLXEvent&) {}
    virtual void onRoomJoinError(const TLXEvent&) {}
    virtual void onRoomPasswordStateChangeError(const TLXEvent&) {}
    virtual void onRoomCapacityChangeError(const TLXEvent&) {}
    virtual void onRoomNameChangeError(const TLXEvent&) {}
    virtual void onSubscribeRoomGroupError(const TLXEvent&) {}
    virtual void onUnsubscribeRoomGroupError(const TLXEvent&) {}

    /// These four have "room" and "user", and the last also "playerId".
    virtual void onUserEnterRoom(const TLXEvent&) {}
    virtual void onUserExitRoom(const TLXEvent&) {}
    virtual void onPlayerToSpectator(const TLXEvent&) {}
    virtual void onSpectatorToPlayer(const TLXEvent&) {}
    /// "user", "changedVars".
    virtual void onUserVariablesUpdate(const TLXEvent&) {}
    /// "users".
    virtual void onUserFindResult(const TLXEvent&) {}
    virtual void onPlayerToSpectatorError(const TLXEvent&) {}
    virtual void onSpectatorToPlayerError(const TLXEvent&) {}

    /// "room", "addedUsers", "removedUsers", "addedItems", "removedItems".
    virtual void onProximityListUpdate(const TLXEvent&) {}
    /// "room", "mmoItem", "changedVars".
    virtual void onMMOItemVariablesUpdate(const TLXEvent&) {}

    /// These four have "sender", "message" and "data", and the first also "room".
    virtual void onPublicMessage(const TLXEvent&) {}
    virtual void onPrivateMessage(const TLXEvent&) {}
    virtual void onModeratorMessage(const TLXEvent&) {}
    virtual void onAdminMessage(const TLXEvent&) {}
    /// "sender", and a `TLXObject` as "message".
    virtual void onObjectMessage(const TLXEvent&) {}

    /// "invitation", a `TLXInvitation`.
    virtual void onInvitation(const TLXEvent&) {}
    /// "invitee", "reply", "data".
    virtual void onInvitationReply(const TLXEvent&) {}
    virtual void onInvitationReplyError(const TLXEvent&) {}

    /// "buddyList", and a vector of `TLXBuddyVariable` as "myVariables".
    virtual void onBuddyListInit(const TLXBuddyEvent&) {}
    /// These three have "buddy".
    virtual void onBuddyAdd(const TLXBuddyEvent&) {}
    virtual void onBuddyRemove(const TLXBuddyEvent&) {}
    virtual void onBuddyBlock(const TLXBuddyEvent&) {}
    /// "buddy", "isItMe".
    virtual void onBuddyOnlineStateUpdate(const TLXBuddyEvent&) {}
    /// "buddy", "isItMe", "changedVars".
    virtual void onBuddyVariablesUpdate(const TLXBuddyEvent&) {}
    /// "buddy", "isItMe", "message", "data".
    virtual void onBuddyMessage(const TLXBuddyEvent&) {}
    virtual void onBuddyError(const TLXBuddyEvent&) {}

private:
    /// Owns nothing.
    std::shared_ptr<ITLXEvents> m_self{this, [](ITLXEvents*) {}};
};

} // namespace curtain::net
