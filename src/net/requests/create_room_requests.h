#pragma once

// The requests that create a room from its settings.

#include "net/requests/base_request.h"
#include "net/requests/room_settings.h"

namespace curtain::net {

class CreateRoomRequest : public Request<RequestId::CreateRoom> {
public:
    using AnySettings = std::variant<RoomSettings, MMORoomSettings>;

    explicit CreateRoomRequest(AnySettings settings, bool autoJoin = false, RoomPtr roomToLeave = nullptr)
        : settings(std::move(settings))
        , autoJoin(autoJoin)
        , roomToLeave(std::move(roomToLeave))
    {
    }

    AnySettings settings;
    bool autoJoin;
    RoomPtr roomToLeave;

private:
    void check(const ClientState&, Checks& checks) override;
    void write(const ClientState&, TLXObject& content) override;
};

/// Creates a room for which the server also invites and matches players.
class CreateTLXGameRequest : public Request<RequestId::CreateTLXGame> {
public:
    explicit CreateTLXGameRequest(TLXGameSettings settings)
        : settings(std::move(settings))
    {
    }

    TLXGameSettings settings;

private:
    void check(const ClientState&, Checks& checks) override;
    void write(const ClientState&, TLXObject& content) override;
};

} // namespace curtain::net
