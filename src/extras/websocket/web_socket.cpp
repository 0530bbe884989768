#include "extras/websocket/web_socket.h"

#include <utility>

namespace curtain {

using Connection = platform::WebSocketConnection;

WebSocket::WebSocket(const std::string& url, const std::vector<std::string>& protocols)
{
    const auto opened = [this] {
        m_readyState = kStateOpen;
        report(kWebSocketScriptHandlerOpen);
    };
    const auto received = [this](const Message& message) { report(kWebSocketScriptHandlerMessage, message); };
    m_connection.emplace(url, protocols, Connection::Handlers{opened, received, [this](auto ending) { end(ending); }});
}

void WebSocket::send(Message message)
{
    if (m_connection && m_readyState == kStateOpen && !message.data.empty())
        m_connection->send(std::move(message));
}

void WebSocket::close()
{
    if (m_readyState < kStateClosing)
        end(Connection::Ending::Closed);
}

void WebSocket::end(Connection::Ending ending)
{
    const auto self = shared_from_this();
    m_readyState = kStateClosing;
    m_connection.reset();
    if (ending != Connection::Ending::Closed)
        report(kWebSocketScriptHandlerError, {ending == Connection::Ending::TimedOut ? "timeout" : "connection"});
    m_readyState = kStateClosed;
    report(kWebSocketScriptHandlerClose);
    // A script's listeners usually hold the socket, which could then never be collected.
    m_listeners.clear();
}

void WebSocket::report(int kind, const Message& message)
{
    const auto self = shared_from_this();
    if (const Listener listener = m_listeners[kind])
        listener(message);
}

} // namespace curtain
