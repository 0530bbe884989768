#pragma once

#include "net/model/entities.h"

namespace curtain::net {

class TLXBuddyManager;

/// What requests and entities may know of the client that they belong to. The client facade implements it.
class ClientState {
public:
    virtual ~ClientState() = default;

    /// Null until the login has been answered.
    virtual UserPtr mySelf() const = 0;
    virtual RoomPtr lastJoinedRoom() const = 0;
    virtual RoomList joinedRooms() const = 0;
    virtual TLXBuddyManager& buddyManager() const = 0;

    /// Empty until the handshake has been answered.
    virtual std::string sessionToken() const = 0;

    /// Empty when no configuration was loaded.
    virtual std::string configuredZone() const = 0;
};

} // namespace curtain::net
