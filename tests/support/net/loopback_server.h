#pragma once

#include "net/wire/packet_format.h"
#include "net/wire/packet_reader.h"
#include "platform/run_loop.h"
#include "platform/tcp_socket.h"
#include "platform/udp_socket.h"
#include "support/net/loopback_zone.h"

namespace curtain::test {

/// A small game server on 127.0.0.1 that a test can steer; `LoopbackZone` says what game it plays. It runs on the main
/// run loop, so it works while a test waits. TCP and UDP share one port number, and `LoopbackWeb` adds the tunnel and
/// the key fetch.
class LoopbackServer {
public:
    /// May be changed at any time.
    struct Options {
        /// What the answers to the handshake and the login announce.
        int compressionThreshold = 1024;
        int maxMessageSize = 1'000'000;
        int reconnectionSeconds = 0;

        /// When not 0, a connection is sent only this many bytes a millisecond, which splits its packets.
        std::size_t pieceSize = 0;
        bool answersUdp = true;
        bool keepsRequests = true;
    };

    struct Request {
        net::PacketHeader header;
        /// The packet's whole object.
        net::TLXObject packet;
        net::Message message;
    };

    /// Port 0 takes a free one. Throws when the port cannot be had.
    explicit LoopbackServer(int port = 0);
    ~LoopbackServer();

    int port() const { return m_port; }
    /// A session's packets are enciphered with it from the first enciphered packet of its client on.
    const net::TLXCryptoKey& cryptoKey() const { return m_cryptoKey; }
    std::size_t connectionCount() const { return m_connections.size(); }
    /// The UDP greetings are among them.
    const std::vector<Request>& requests() const { return m_requests; }

    /// From now on, a request with this action id gets these messages, or none, in place of its usual handling.
    void answer(int actionId, std::vector<net::Message> answers) { m_scriptedAnswers[actionId] = std::move(answers); }
    void refuse(int actionId, int errorCode, std::vector<std::string> params = {});
    void answerAsUsual(int actionId) { m_scriptedAnswers.erase(actionId); }

    /// These go to every connection; a message that is marked so goes by UDP.
    void send(const net::Message& message);
    void sendBytes(ByteView bytes);
    void sendDatagram(ByteView datagram);

    /// Hangs up on everybody. Their sessions wait for `reconnectionSeconds`, unless they are forgotten.
    void dropConnections();
    void forgetSessions();
    /// While the server does not listen, attempts to connect are refused.
    void setListening(bool listens);

    /// A connection that arrives by another road than TCP. The server lets go of `write` when it hangs up.
    int openConnection(std::function<void(ByteView)> write);
    void receive(int connectionId, ByteView bytes);
    void closeConnection(int connectionId);

    Options options;

private:
    struct Connection {
        std::function<void(ByteView)> write;
        net::PacketReader reader;
        /// What `pieceSize` holds back.
        Bytes unsent;
        platform::Timer trickle;
        /// 0 until the handshake.
        int sessionId = 0;
    };

    struct Session {
        std::string token;
        /// 0 while the session waits for its client to come back.
        int connectionId = 0;
        platform::Timer expiry;
        bool isEnciphered = false;
        std::optional<platform::SocketAddress> udpAddress;
    };

    bool listen(int port);
    bool bindUdp();
    void accept(std::shared_ptr<platform::TcpSocket> socket);
    void receiveDatagram(ByteView datagram, const platform::SocketAddress& sender);
    Request decode(net::PendingPacket packet);
    void handle(int connectionId, const Request& request);
    void handshake(int connectionId, const net::TLXObject& request);
    int findOrMakeSession(const std::optional<std::string>& token);
    void endSession(int sessionId);

    void sendToSession(int sessionId, const net::Message& message);
    void sendTo(Connection& connection, const net::Message& message);
    void write(Connection& connection, ByteView bytes);
    void writePiece(Connection& connection);

    int m_port = 0;
    std::unique_ptr<platform::TcpListener> m_listener;
    std::optional<platform::UdpSocket> m_udp;
    net::TLXCryptoKey m_cryptoKey;
    LoopbackZone m_zone;
    std::map<int, Connection> m_connections;
    std::map<int, Session> m_sessions;
    int m_lastConnectionId = 0;
    int m_lastSessionId = 0;
    std::map<std::int64_t, std::vector<net::Message>> m_scriptedAnswers;
    std::vector<Request> m_requests;
};

} // namespace curtain::test
