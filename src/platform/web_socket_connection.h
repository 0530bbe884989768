#pragma once

#include "platform/run_loop.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace curtain::platform {

struct WebSocketMessage {
    std::string data;
    bool binary = false;
};

/// One connection to a "ws://" or "wss://" address, served by a thread of its own. TLS is verified as for HTTP.
/// Destroying it sends what is queued, closes the connection and calls nothing. Main thread only.
class WebSocketConnection {
public:
    enum class Ending { Closed, TimedOut, Failed };

    /// They are called only from the run loop, and may destroy the connection.
    struct Handlers {
        std::function<void()> opened;
        std::function<void(const WebSocketMessage&)> received;
        /// The last call.
        std::function<void(Ending)> ended;
    };

    /// It times out unless it has opened within the limit.
    WebSocketConnection(const std::string& url, const std::vector<std::string>& protocols, Handlers handlers,
                        Seconds openingLimit = Seconds(20));
    ~WebSocketConnection();

    void send(WebSocketMessage message);

private:
    class Worker;

    std::shared_ptr<const Handlers> m_handlers;
    std::unique_ptr<Worker> m_worker;
};

} // namespace curtain::platform
