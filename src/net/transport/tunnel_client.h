#pragma once

#include "platform/http.h"

#include <list>
#include <optional>

namespace curtain::net {

/// Carries packets over plain HTTP, for networks that allow nothing else. Every exchange is a POST of
/// "session|command|Base64" that is answered with "command|parameter", and the server's packets are fetched by polling.
class TKClient {
public:
    /// The callbacks come from the run loop and may destroy the client.
    class Delegate {
    public:
        virtual bool debug() const = 0;

        virtual void onTKConnect() = 0;
        /// Some bytes of the server's stream.
        virtual void onTKData(ByteView data) = 0;
        /// An open session is lost.
        virtual void onTKDisconnect() = 0;
        /// No session could be opened.
        virtual void onTKError(const std::string& message) = 0;

    protected:
        ~Delegate() = default;
    };

    explicit TKClient(Delegate& delegate)
        : m_delegate(delegate)
    {
    }

    /// The time from a poll's answer to the next poll. Anything outside 0.02 to 10 seconds means 0.7.
    void setPollSpeed(platform::Seconds delay);
    platform::Seconds pollSpeed() const { return m_pollSpeed; }

    bool isConnected() const { return m_sessionId.has_value(); }
    const std::optional<std::string>& sessionId() const { return m_sessionId; }

    /// These two throw `IllegalOperationError`, the one with a session and the other without.
    void connect(const std::string& host, int port);
    void send(ByteView packet);

    /// Only tells the server, whose answer to the next poll then ends the session.
    void disconnect();

    /// Ends the session without an event. Packets that are on their way still go out, but no answer counts any more.
    void close();

    /// Reads the answer to a request with that command. It works without one too, for replaying or fuzzing a session.
    void handleReply(std::string_view request, std::string_view body);

private:
    static constexpr platform::Seconds kDefaultPollSpeed{0.7};

    struct Request {
        explicit Request(std::string_view command)
            : command(command)
        {
        }

        std::string_view command;
        bool isAwaited = true;
        std::optional<platform::HttpTransfer> transfer;
    };

    void poll();
    void sendRequest(std::string_view command, ByteView data = {});
    void handleFailure(std::string_view request, const std::string& error);
    void handleData(std::string_view encoded);
    void handleConnectionLost();

    Delegate& m_delegate;
    std::string m_url;
    std::optional<std::string> m_sessionId;
    platform::Seconds m_pollSpeed = kDefaultPollSpeed;
    platform::Timer m_pollTimer;
    std::list<Request> m_requests;
};

} // namespace curtain::net
