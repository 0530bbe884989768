#include "net/transport/tunnel_client.h"

#include "base/base64.h"
#include "net/transport/server_request.h"
#include "net/wire/exceptions.h"
#include "net/wire/logger.h"

#include <fmt/core.h>

namespace curtain::net {

namespace {

using platform::Seconds;

constexpr Seconds kTimeout{5};

constexpr std::string_view kConnect = "connect";
constexpr std::string_view kPoll = "poll";
constexpr std::string_view kData = "data";
constexpr std::string_view kDisconnect = "disconnect";
constexpr std::string_view kUnknownSession = "err01";
constexpr char kNothing[] = "null";

struct Reply {
    std::string command;
    std::string parameter;
};

/// A body that is no reply gives an empty command.
Reply parseReply(std::string_view body)
{
    const std::string text = decodeString(body);
    const std::size_t bar = text.find('|');
    if (bar == std::string::npos) {
        if (!text.empty())
            logger().warn("Malformed Tunnelkit reply dropped");
        return {};
    }
    const std::string rest = text.substr(bar + 1);
    return {text.substr(0, bar), rest.substr(0, rest.find('|'))};
}

} // namespace

void TKClient::setPollSpeed(Seconds delay)
{
    m_pollSpeed = delay.count() >= 0.02 && delay.count() <= 10 ? delay : kDefaultPollSpeed;
}

void TKClient::connect(const std::string& host, int port)
{
    if (isConnected())
        throw IllegalOperationError("Tunnelkit session is already connected");
    close();
    m_url = serverUrl("http", host, port, "Tunnelkit/Tunnelkit.do");
    sendRequest(kConnect);
}

void TKClient::send(ByteView packet)
{
    if (!isConnected())
        throw IllegalOperationError("Can't send data, Tunnelkit connection is not active");
    sendRequest(kData, packet);
}

void TKClient::poll()
{
    sendRequest(kPoll);
}

void TKClient::disconnect()
{
    sendRequest(kDisconnect);
}

void TKClient::close()
{
    m_sessionId.reset();
    m_pollTimer.stop();
    // Like bytes that a socket has taken, packets still go out: the last may be the one that ends the login.
    std::erase_if(m_requests, [](const Request& request) { return request.command != kData; });
    for (Request& request : m_requests)
        request.isAwaited = false;
}

void TKClient::sendRequest(std::string_view command, ByteView data)
{
    // The session id and the packets are secrets, so the log gets only commands and sizes.
    if (m_delegate.debug())
        logger().info(fmt::format("[ TK-Send ]: {}, {} bytes", command, data.size()));

    const auto entry = m_requests.emplace(m_requests.end(), command);
    const auto finished = [this, entry, command](const platform::HttpResponse& response) {
        const bool isAwaited = entry->isAwaited;
        m_requests.erase(entry);
        if (!isAwaited)
            return;
        if (response.ok())
            handleReply(command, asText(response.body));
        else
            handleFailure(command, response.errorMessage);
    };
    const std::string text =
        fmt::format("{}|{}|{}", m_sessionId.value_or(kNothing), command, data.empty() ? kNothing : base64Encode(data));
    entry->transfer.emplace(formPost(m_url, "tlxHttp", text, kTimeout),
                            platform::HttpTransfer::Handlers{.finished = finished});
}

void TKClient::handleFailure(std::string_view request, const std::string& error)
{
    if (request == kConnect)
        return m_delegate.onTKError(error);
    logger().warn(fmt::format("Tunnelkit request \"{}\" failed: {}", request, error));
    // Bytes of one stream or the other may be lost with it.
    if (request != kDisconnect)
        handleConnectionLost();
}

void TKClient::handleReply(std::string_view request, std::string_view body)
{
    if (m_delegate.debug())
        logger().info(fmt::format("[ TK-Receive: {}, {} bytes ]", request, body.size()));

    const Reply reply = parseReply(body);
    if (request == kConnect) {
        if (reply.command != kConnect)
            return m_delegate.onTKError("The server opened no Tunnelkit session");
        m_sessionId = reply.parameter;
        // The handshake that the delegate sends goes first, so that this poll can already fetch its answer.
        m_pollTimer.start(Seconds::zero(), [this] { poll(); });
        return m_delegate.onTKConnect();
    }
    if (reply.command == kUnknownSession)
        return handleConnectionLost();
    // Whatever the answer was: nothing else keeps the polling going.
    if (request == kPoll)
        m_pollTimer.start(m_pollSpeed, [this] { poll(); });
    if (reply.command == kPoll && reply.parameter != kNothing)
        handleData(reply.parameter);
}

void TKClient::handleData(std::string_view encoded)
{
    const std::optional<Bytes> data = decodeBase64(encoded);
    if (!data)
        logger().warn("Tunnelkit data that is not Base64 dropped");
    else if (!data->empty())
        m_delegate.onTKData(*data);
}

void TKClient::handleConnectionLost()
{
    if (!isConnected())
        return;
    close();
    m_delegate.onTKDisconnect();
}

} // namespace curtain::net
