#pragma once

// The requests that open, probe and close a session, and the one that carries the game's own commands.

#include "net/requests/base_request.h"

namespace curtain::net {

/// The first message on every connection.
class HandshakeRequest : public Request<RequestId::Handshake> {
public:
    explicit HandshakeRequest(std::string apiVersion, std::optional<std::string> reconnectionToken = {},
                              std::string clientDetails = {})
        : apiVersion(std::move(apiVersion))
        , reconnectionToken(std::move(reconnectionToken))
        , clientDetails(std::move(clientDetails))
    {
    }

    std::string apiVersion;
    std::optional<std::string> reconnectionToken;
    /// When empty, the system's version is sent.
    std::string clientDetails;

private:
    void write(const ClientState&, TLXObject& content) override;
};

class LoginRequest : public Request<RequestId::Login> {
public:
    explicit LoginRequest(std::string userName = {}, std::string password = {}, std::string zoneName = {},
                          std::optional<TLXObject> params = {})
        : userName(std::move(userName))
        , password(std::move(password))
        , zoneName(std::move(zoneName))
        , params(std::move(params))
    {
    }

    std::string userName;
    /// Only its digest with the session token travels, and `execute` puts the digest in its place.
    std::string password;
    /// When empty, the configuration's zone.
    std::string zoneName;
    std::optional<TLXObject> params;

private:
    void check(const ClientState& client, Checks& checks) override;
    void write(const ClientState& client, TLXObject& content) override;

    /// The last digest put in the password's place.
    std::string m_digest;
};

class LogoutRequest : public Request<RequestId::Logout> {
private:
    void check(const ClientState& client, Checks& checks) override;
};

/// Tells the server not to hold the user's place for a reconnection.
using ManualDisconnectionRequest = Request<RequestId::ManualDisconnection>;

using PingPongRequest = Request<RequestId::PingPong>;

/// A command for the game logic of the zone or, with a room, of that room.
class ExtensionRequest : public Request<RequestId::Extension> {
public:
    ExtensionRequest(std::string extCmd, std::optional<TLXObject> params, RoomPtr room = nullptr, bool useUDP = false);

    std::string extCmd;
    /// It may be empty, but not missing.
    std::optional<TLXObject> params;
    RoomPtr room;

private:
    void check(const ClientState&, Checks& checks) override;
    void write(const ClientState&, TLXObject& content) override;
};

} // namespace curtain::net
