/*
 * Turns what the transport reports into an ordered trail of short strings, and pairs such a client
 * with a loopback server for the tests. Events come in through the two interfaces, system messages
 * through a controller that hands them to handle(), and both end in hear(), to be checked with
 * hears(). Handshake and login answers also leave state for later: the token that a reconnection
 * presents, and the transport's reconnection window.
 */
#pragma once

#include "net/transport/wirenest_client.h"
#include "support/net/client_checks.h"
#include "support/net/event_trail.h"
#include "support/net/loopback_server.h"

#include <gmock/gmock.h>

namespace curtain::test {

/// The least that can own a transport. It answers a connection with the handshake, and writes down all that it hears.
class BareClient : public net::IWirenestEvents, public net::ITransportEvents, public EventTrail {
public:
    BareClient()
    {
        transport->addController(net::kSystemControllerId, std::make_shared<System>(*this));
        // Short intervals keep the tests quick. The poll speed can't go much lower, as 0.01 is
        // refused and replaced by 0.7.
        transport->setReconnectionDelayMillis(10);
        transport->setPollSpeed(platform::Seconds(0.02));
    }

    [[nodiscard]] testing::AssertionResult connects(int port)
    {
        transport->connect("127.0.0.1", port);
        return hears({"connect", "action 0"});
    }

    // True means that an answer came, not that the login was accepted: a refusal has the same
    // action id, with its code under "ec" in message.
    [[nodiscard]] testing::AssertionResult logsIn()
    {
        transport->send({action::Login, 0, {{"zn", "zone"}, {"un", ""}, {"pw", ""}}});
        return hears({"action 1"});
    }

    void command(const std::string& name, net::TLXObject params = {}, bool isUDP = false)
    {
        transport->send(
            {.id = 13, .targetController = 1, .content = {{"c", name}, {"r", -1}, {"p", params}}, .isUDP = isUDP});
    }

    bool debug() const override { return isDebug; }
    int mySelfId() const override { return m_userId; }
    net::ITransportEvents* delegate() const override { return m_application; }

    void onSocketConnect(const net::WirenestEvent& event) override
    {
        const bool isReconnection = event.get<bool>("_isReconnection");
        // A reconnection presents the token of the last handshake answer, while a fresh connection
        // sends an empty object and so asks for a new session.
        transport->send({.content = isReconnection ? net::TLXObject{{"rt", token}} : net::TLXObject()});
        hear(isReconnection ? "reconnect" : "connect");
    }

    void onSocketReconnectionTry(const net::WirenestEvent&) override { hear("retry"); }
    void onSocketIOError(const net::WirenestEvent& event) override { hear("error " + event.type); }
    void onSocketClose(const net::WirenestEvent& event) override { hear("close " + event.get<std::string>("reason")); }
    void onUDPSocketConnect(const net::TLXEvent& event) override { hearOutcome(event); }
    void onCryptoInit(const net::TLXEvent& event) override { hearOutcome(event); }

    void onExtensionResponse(const net::TLXEvent& event) override
    {
        response = event;
        hear("command " + event.get<std::string>("cmd"));
    }

    // Declared ahead of transport, so that it has its value before the transport is constructed.
    bool isDebug = false;
    std::optional<net::WirenestClient> transport{std::in_place, *this};
    std::string token;
    /// The latest of each.
    net::Message message;
    net::TLXEvent response{""};

private:
    struct System : net::BaseController {
        explicit System(BareClient& client)
            : client(client)
        {
        }
        void handleMessage(const net::Message& message) override { client.handle(message); }
        BareClient& client;
    };

    void handle(const net::Message& answer)
    {
        message = answer;
        if (answer.id == action::Handshake) {
            token = answer.content.getUtfString("tk").value_or("");
            // Runs after a fresh handshake too. A reconnection that gets some other answer is not
            // finished here.
            transport->finishReconnection();
        } else if (answer.id == action::Login) {
            m_userId = answer.content.getInt("id");
            transport->setReconnectionSeconds(answer.content.getShort("rs"));
        }
        // Comes last because a listener may destroy the transport here, and the code above still
        // needs it.
        hear(fmt::format("action {}", answer.id));
    }

    void hearOutcome(const net::TLXEvent& event) { hear(fmt::format("{} {}", event.type, event.get<bool>("success"))); }

    net::ITransportEvents* m_application = this;
    int m_userId = 0;
};

/// A server, and a client that has not connected yet.
class TransportTest : public testing::Test {
protected:
    void logIn(int reconnectionSeconds = 0)
    {
        // Must be set before the login, whose answer brings the window that handle() passes on.
        server.options.reconnectionSeconds = reconnectionSeconds;
        EXPECT_TRUE(client.connects(server.port()));
        EXPECT_TRUE(client.logsIn());
    }

    ClientLog log;
    LoopbackServer server;
    BareClient client;
    // Dangles once client.transport is reset; a test that does so must not use it afterwards.
    net::WirenestClient& transport = *client.transport;
};

} // namespace curtain::test
