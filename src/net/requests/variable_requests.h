#pragma once

// The requests that change shared state. The client's model follows only when the server has answered.

#include "net/model/variable.h"
#include "net/model/vec3d.h"
#include "net/requests/base_request.h"

namespace curtain::net {

class SetRoomVariablesRequest : public Request<RequestId::SetRoomVariables> {
public:
    explicit SetRoomVariablesRequest(std::vector<TLXRoomVariable> roomVariables, RoomPtr room = nullptr)
        : roomVariables(std::move(roomVariables))
        , room(std::move(room))
    {
    }

    std::vector<TLXRoomVariable> roomVariables;
    /// Null for the last joined room.
    RoomPtr room;

private:
    void check(const ClientState& client, Checks& checks) override;
    void write(const ClientState& client, TLXObject& content) override;
};

class SetUserVariablesRequest : public Request<RequestId::SetUserVariables> {
public:
    explicit SetUserVariablesRequest(std::vector<TLXUserVariable> userVariables)
        : userVariables(std::move(userVariables))
    {
    }

    std::vector<TLXUserVariable> userVariables;

private:
    void check(const ClientState&, Checks& checks) override;
    void write(const ClientState&, TLXObject& content) override;
};

/// Moves the own user on the map of an MMO room.
class SetUserPositionRequest : public Request<RequestId::SetUserPosition> {
public:
    explicit SetUserPositionRequest(std::optional<Vec3D> pos, RoomPtr mmoRoom = nullptr)
        : pos(pos)
        , room(std::move(mmoRoom))
    {
    }

    std::optional<Vec3D> pos;
    /// Null for the last joined room.
    RoomPtr room;

private:
    void check(const ClientState& client, Checks& checks) override;
    void write(const ClientState&, TLXObject& content) override;
};

} // namespace curtain::net
