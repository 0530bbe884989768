#include "net/transport/transport_events.h"

#include "net/wire/logger.h"

#include <array>

namespace curtain::net {

std::string ClientDisconnectionReason::getReason(std::int64_t code)
{
    constexpr std::array kReasons{"idle", "kick", "ban"};
    return code >= 0 && code < std::ssize(kReasons) ? kReasons[code] : kUnknown;
}

void deliver(const IWirenestEvents& client, void (ITransportEvents::*callback)(const TLXEvent&), const TLXEvent& event)
{
    if (ITransportEvents* application = client.delegate())
        guarded(kListenerWarning, [&] { (application->*callback)(event); });
}

void deliver(IWirenestEvents& client, void (IWirenestEvents::*callback)(const WirenestEvent&),
             const WirenestEvent& event)
{
    guarded(kListenerWarning, [&] { (client.*callback)(event); });
}

} // namespace curtain::net
