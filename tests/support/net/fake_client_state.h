#pragma once

#include "net/model/buddy_manager.h"
#include "net/model/client_state.h"

namespace curtain::test {

/// A client without a connection, whose state a test sets by hand.
struct FakeClientState : net::ClientState {
    net::UserPtr mySelf() const override { return me; }
    net::RoomPtr lastJoinedRoom() const override { return rooms.empty() ? nullptr : rooms.back(); }
    net::RoomList joinedRooms() const override { return rooms; }
    net::TLXBuddyManager& buddyManager() const override { return buddies; }
    std::string sessionToken() const override { return token; }
    std::string configuredZone() const override { return zone; }

    net::UserPtr me;
    /// In the order of joining.
    net::RoomList rooms;
    mutable net::TLXBuddyManager buddies;
    std::string token;
    std::string zone;
};

} // namespace curtain::test
