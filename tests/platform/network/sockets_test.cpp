/*
 * Exercises TCP and UDP sockets over the loopback interface. Each test starts an operation, waits
 * with waitUntil for something that a handler records, and then checks the record. Servers bind
 * port 0 and the tests read back the port they were given, so no fixed port has to be free.
 * Handlers capture the tests' locals by reference, so those locals are declared before the sockets
 * that use them.
 */
#include "platform/reachability.h"
#include "platform/tcp_socket.h"
#include "platform/udp_socket.h"
#include "support/wait.h"

#include <gtest/gtest.h>

namespace curtain::test {
namespace {

using namespace platform;
using namespace std::chrono_literals;

/// A name to look up where there is one. A bare system has no hosts file, and so does not know "localhost".
std::string loopbackName()
{
    return hasRouteTo("localhost") ? "localhost" : "127.0.0.1";
}

struct Tcp : testing::Test {
    // Declared before the listener, whose handler assigns to it, so that it is constructed first
    // and destroyed last.
    std::unique_ptr<TcpSocket> accepted;
    std::unique_ptr<TcpListener> listener =
        TcpListener::open("127.0.0.1", 0, [this](auto socket) { accepted = std::move(socket); });
};

TEST_F(Tcp, WritesWaitInOrderForASlowPeerAndTheEndIsReported)
{
    bool connected = false;
    std::optional<std::string> ending;
    TcpSocket client(loopbackName(), listener->port(),
                     {.connected = [&] { connected = true; }, .closed = [&](auto& error) { ending = error; }});
    ASSERT_TRUE(waitUntil([&] { return connected && accepted; }));

    // The peer reads nothing until the loop turns, so a write that blocked would never return.
    std::string sent;
    // Three blocks hold only 900,003 bytes, so at least four are written, 'a' to 'd'. A letter for
    // each block makes blocks that arrive out of order show in the comparison.
    for (char letter = 'a'; client.queuedBytes() < 1'000'000; ++letter) {
        const std::string block(300'001, letter);
        client.write(asBytes(block));
        sent += block;
    }
    std::string received;
    accepted->setHandlers({.received = [&](ByteView bytes) { received += asText(bytes); }});
    ASSERT_TRUE(waitUntil([&] { return received.size() == sent.size(); }));
    EXPECT_TRUE(received == sent);

    accepted.reset();
    ASSERT_TRUE(waitUntil([&] { return ending.has_value(); }));
    // An empty string is an end without an error; no value would mean that the handler never ran.
    EXPECT_EQ(ending, "");
}

TEST_F(Tcp, AnAttemptThatFailsSaysWhyFromTheLoop)
{
    const int port = listener->port();
    EXPECT_FALSE(TcpListener::open("127.0.0.1", port, {})) << "the port is taken";
    listener.reset();

    // In turn: a port that nobody listens on since the reset above, a host without a name, and a
    // port one past the largest, 65535.
    const std::pair<std::string, int> targets[] = {{"127.0.0.1", port}, {"", port}, {"127.0.0.1", 65536}};
    for (const auto& target : targets) {
        std::string error;
        const TcpSocket client(target.first, target.second, {.closed = [&](auto& why) { error = why; }});
        // Even a target that is wrong from the start is not reported within the constructor.
        EXPECT_EQ(error, "");
        EXPECT_TRUE(waitUntil([&] { return !error.empty(); }));
    }
}

TEST_F(Tcp, ASocketMayBeDestroyedWhileResolvingOrByItsHandler)
{
    int calls = 0;
    std::optional<TcpSocket> client;
    const TcpSocket::Handlers handlers{.received = [&](ByteView) { client.reset(), ++calls; },
                                       .closed = [&](auto&) { ++calls; }};
    client.emplace(loopbackName(), listener->port(), handlers);
    // Destroys the first client, perhaps still resolving, whose handlers must not run after this.
    client.emplace("127.0.0.1", listener->port(), handlers);
    ASSERT_TRUE(waitUntil([&] { return accepted != nullptr; }));
    accepted->write(Bytes(200'000));
    ASSERT_TRUE(waitUntil([&] { return !client; }));
    // Leaves time for a late call, which would raise the count past the one made by the handler
    // that destroyed its socket.
    waitFor(20ms);
    EXPECT_EQ(calls, 1);
}

TEST(Udp, DatagramsGoBothWaysAndAMissingPeerIsReported)
{
    std::optional<UdpSocket> echo;
    echo.emplace(UdpSocket::Handlers{.received = [&](ByteView bytes, auto& sender) { echo->sendTo(bytes, sender); }});
    ASSERT_EQ(echo->bind({"127.0.0.1", 0}), std::nullopt);
    EXPECT_NE(UdpSocket({}).bind({"127.0.0.1", echo->port()}), std::nullopt);

    std::vector<std::size_t> sizes;
    std::string failure;
    UdpSocket client({.received = [&](ByteView bytes, auto&) { sizes.push_back(bytes.size()); },
                      .receiveFailed = [&](auto& error) { failure = error; }});
    EXPECT_NE(client.send(Bytes(1)), std::nullopt);
    client.connect(loopbackName(), echo->port(), [&](const UdpSocket::Error& error) {
        EXPECT_EQ(error, std::nullopt);
        // An empty datagram is still delivered, as one of size 0.
        client.send(Bytes(0));
        client.send(Bytes(60'000));
    });
    ASSERT_TRUE(waitUntil([&] { return sizes.size() == 2; }));
    EXPECT_EQ(sizes, (std::vector<std::size_t>{0, 60'000}));
    EXPECT_EQ(client.peer()->host, "127.0.0.1");

    echo.reset();
    // Nothing holds the port now, and the refusal comes back through receiveFailed.
    client.send(Bytes(1));
    EXPECT_TRUE(waitUntil([&] { return failure == "connection refused"; }));
}

TEST(Udp, AHostWithoutAnIPv4AddressIsRefused)
{
    UdpSocket::Error result;
    UdpSocket client({});
    client.connect("::1", 9, [&](const UdpSocket::Error& error) { result = error; });
    EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
}

} // namespace
} // namespace curtain::test
