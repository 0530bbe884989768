#pragma once

// Whom the transport tells what happens. Every callback may close the connection, open another, or destroy the
// transport, and what it throws is logged.

#include "net/wire/events.h"

namespace curtain::net {

/// The texts under "reason" when a connection ends.
namespace ClientDisconnectionReason {

constexpr char kManual[] = "manual";
constexpr char kUnknown[] = "unknown";

/// "idle", "kick" or "ban" for the server's codes, and "unknown" for any other.
std::string getReason(std::int64_t code);

} // namespace ClientDisconnectionReason

struct WirenestEvent : BaseEvent {
    using BaseEvent::BaseEvent;

    static constexpr char kConnect[] = "connect";
    static constexpr char kDisconnect[] = "disconnect";
    static constexpr char kReconnectionTry[] = "reconnectionTry";
    static constexpr char kIOError[] = "ioError";
};

/// The transport's share of the application's event receiver.
class ITransportEvents {
public:
    virtual ~ITransportEvents() = default;

    /// When the server sent them, "cmd" is a text, "params" a `TLXObject` and "sourceRoom" an int.
    virtual void onExtensionResponse(const TLXEvent&) {}

    /// Both have the bool "success".
    virtual void onUDPSocketConnect(const TLXEvent&) {}
    virtual void onCryptoInit(const TLXEvent&) {}
};

/// The owner of a transport: the client facade.
class IWirenestEvents {
public:
    virtual ~IWirenestEvents() = default;

    virtual bool debug() const = 0;
    /// 0 while nobody is logged in.
    virtual int mySelfId() const = 0;
    /// The application; may be null.
    virtual ITransportEvents* delegate() const = 0;

    /// It is time for the handshake. Has the bools "success", always true, and "_isReconnection".
    virtual void onSocketConnect(const WirenestEvent&) {}

    /// The connection is lost, and the transport will try to get it back.
    virtual void onSocketReconnectionTry(const WirenestEvent&) {}

    /// Comes after whatever the error did to the connection, and is all that is heard of an attempt that failed.
    /// Only the tunnel's has a "message".
    virtual void onSocketIOError(const WirenestEvent&) {}

    /// The connection has ended for good, for the "reason" given. Comes once.
    virtual void onSocketClose(const WirenestEvent&) {}
};

/// Gives an event to the application, if there is one.
void deliver(const IWirenestEvents& client, void (ITransportEvents::*callback)(const TLXEvent&), const TLXEvent& event);

/// Gives an event to the owner of the transport.
void deliver(IWirenestEvents& client, void (IWirenestEvents::*callback)(const WirenestEvent&),
             const WirenestEvent& event);

} // namespace curtain::net
