#pragma once

#include "net/wire/tlx_object.h"

namespace curtain::net {

constexpr int kSystemControllerId = 0;
constexpr int kExtensionControllerId = 1;

/// One request or response, on its way between the requests, the codec and the controllers.
struct Message {
    /// The request id going out, the action id coming in.
    std::int64_t id = 0;
    std::int64_t targetController = kSystemControllerId;
    TLXObject content;
    /// Only carried along: it is the session key that decides whether packets are enciphered.
    bool isEncrypted = false;
    bool isUDP = false;

    /// Whether this is a handshake, a login, or a request with a room's password. No log may show its content.
    bool carriesSecret() const;

    /// For the log. It never throws and shows no secret.
    std::string description() const;
};

} // namespace curtain::net
