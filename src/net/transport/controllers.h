#pragma once

#include "net/transport/transport_events.h"
#include "net/wire/message.h"

namespace curtain::net {

/// Handles the messages that the server addresses to one controller id.
class BaseController {
public:
    static constexpr std::int64_t kNoId = -1;

    virtual ~BaseController() = default;

    std::int64_t id() const { return m_id; }
    /// Throws a "TLXError" when there already is an id.
    void setId(std::int64_t id);

    /// What it throws is logged, and costs only this message.
    virtual void handleMessage(const Message& message);

private:
    std::int64_t m_id = kNoId;
};

/// Gives the answers of the server's game logic to the application.
class ExtensionController : public BaseController {
public:
    explicit ExtensionController(const IWirenestEvents& client)
        : m_client(client)
    {
    }

    void handleMessage(const Message& message) override;

private:
    const IWirenestEvents& m_client;
};

} // namespace curtain::net
