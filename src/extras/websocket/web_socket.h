#pragma once

#include "base/shutdown.h"
#include "platform/web_socket_connection.h"

#include <map>
#include <optional>

namespace curtain {

enum { kStateConnecting, kStateOpen, kStateClosing, kStateClosed };
enum {
    kWebSocketScriptHandlerOpen,
    kWebSocketScriptHandlerMessage,
    kWebSocketScriptHandlerClose,
    kWebSocketScriptHandlerError
};

/// A client web socket with one listener for each kind of event. Destroying it closes it and calls nothing.
class WebSocket : public std::enable_shared_from_this<WebSocket> {
public:
    using Message = platform::WebSocketMessage;
    /// Open and close come with an empty text. An error is "timeout" or "connection", and is followed by the close.
    using Listener = std::function<void(const Message&)>;

    /// Begins to connect. Own it by a shared_ptr, which lets a listener drop it.
    WebSocket(const std::string& url, const std::vector<std::string>& protocols);

    int getReadyState() const { return m_readyState; }

    /// An empty listener removes the kind's.
    void setListener(int kind, Listener listener) { m_listeners[kind] = std::move(listener); }

    /// Dropped when it is empty, or the socket is not open.
    void send(Message message);

    /// Calls the close listener before it returns, and none afterwards.
    void close();

private:
    void report(int kind, const Message& message = {});
    void end(platform::WebSocketConnection::Ending ending);

    int m_readyState = kStateConnecting;
    std::map<int, Listener> m_listeners;
    std::optional<platform::WebSocketConnection> m_connection;
    ShutdownHook m_shutdownHook{[this] { m_connection.reset(); }};
};

} // namespace curtain
