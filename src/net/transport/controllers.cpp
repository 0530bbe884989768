#include "net/transport/controllers.h"

#include "net/wire/exceptions.h"
#include "net/wire/logger.h"

#include <fmt/core.h>

namespace curtain::net {

void BaseController::setId(std::int64_t id)
{
    if (m_id != kNoId) {
        throw ClientException("TLXError",
                              fmt::format("Controller ID is already set: {}. Can't be changed at runtime!", m_id));
    }
    m_id = id;
}

void BaseController::handleMessage(const Message& message)
{
    systemLog("System controller got request: " + message.description());
}

void ExtensionController::handleMessage(const Message& message)
{
    if (m_client.debug())
        logger().info(message.description());

    const TLXObject& content = message.content;
    TLXEvent event(TLXEvent::kExtensionResponse);
    if (auto cmd = content.getUtfString("c"))
        event.params["cmd"] = std::move(*cmd);
    if (const TLXObject* params = content.getTLXObject("p"))
        event.params["params"] = *params;
    if (content.containsKey("r"))
        event.params["sourceRoom"] = content.getInt("r");
    deliver(m_client, &ITransportEvents::onExtensionResponse, event);
}

} // namespace curtain::net
