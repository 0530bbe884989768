/*
 * Plays the game server over TCP and UDP on one port number, by callbacks and without locks. Bytes
 * from a connection are cut into packets, decoded and then answered by a script, by the handshake
 * or by the zone. Sessions are kept apart from connections, so that a client can lose one
 * connection and resume on another: each side holds the other's id, 0 means none, and both must
 * change together.
 */
#include "support/net/loopback_server.h"

#include "base/digest.h"
#include "net/wire/exceptions.h"
#include "net/wire/logger.h"

#include <random>
#include <utility>

namespace curtain::test {

using namespace net;

namespace {

constexpr char kAddress[] = "127.0.0.1";

// Serves for both parts of the cipher key and, as 32 hexadecimal digits, for session tokens.
Bytes randomBlock()
{
    std::random_device source;
    Bytes block(16);
    for (std::uint8_t& byte : block)
        byte = static_cast<std::uint8_t>(source());
    return block;
}

Bytes bodyOf(const Message& message)
{
    TLXObject packet;
    packet.putByte("c", message.targetController);
    packet.putShort("a", message.id);
    packet.putTLXObject("p", message.content);
    if (message.isUDP)
        packet.putBool("d", true);
    return packet.toBinary();
}

} // namespace

LoopbackServer::LoopbackServer(int port)
    : m_cryptoKey{randomBlock(), randomBlock()}
    , m_zone(std::bind_front(&LoopbackServer::sendToSession, this))
{
    // A number that is free for TCP may be taken for UDP.
    for (int attemptsLeft = port == 0 ? 100 : 1; attemptsLeft > 0; --attemptsLeft) {
        // Port 0 gets up to 100 tries, each with a fresh number from the system; a given port gets
        // one.
        if (listen(port) && bindUdp())
            return;
    }
    throw std::runtime_error("cannot listen on port " + std::to_string(port));
}

LoopbackServer::~LoopbackServer() = default;

bool LoopbackServer::listen(int port)
{
    m_listener = platform::TcpListener::open(kAddress, port, std::bind_front(&LoopbackServer::accept, this));
    // With port 0 this is the number really given, which bindUdp() and a later setListening()
    // need.
    if (m_listener)
        m_port = m_listener->port();
    return m_listener != nullptr;
}

bool LoopbackServer::bindUdp()
{
    m_udp.emplace(platform::UdpSocket::Handlers{.received = [this](ByteView datagram, const auto& sender) {
        guarded("The loopback server drops a datagram", [&] { receiveDatagram(datagram, sender); });
    }});
    return !m_udp->bind({kAddress, m_port});
}

void LoopbackServer::setListening(bool listens)
{
    // The old listener goes first, since it still holds the port. Connections already made stay.
    m_listener.reset();
    if (listens && !listen(m_port))
        throw std::runtime_error("cannot listen on the same port again");
}

void LoopbackServer::accept(std::shared_ptr<platform::TcpSocket> socket)
{
    // The closure shares ownership of the socket, which the connection's entry thus keeps alive.
    // The socket's handlers hold only the id, so there is no cycle of owners, and a late event
    // finds no entry and does nothing.
    const int id = openConnection([socket](ByteView bytes) { socket->write(bytes); });
    socket->setHandlers({.received = [this, id](ByteView bytes) { receive(id, bytes); },
                         .closed = [this, id](const std::string&) { closeConnection(id); }});
}

int LoopbackServer::openConnection(std::function<void(ByteView)> write)
{
    // Ids start at 1, which leaves 0 for "no connection".
    m_connections[++m_lastConnectionId].write = std::move(write);
    return m_lastConnectionId;
}

void LoopbackServer::closeConnection(int connectionId)
{
    // An unknown id, 0 included, gives an empty node, so closing twice or closing "none" does
    // nothing.
    const auto connection = m_connections.extract(connectionId);
    const int sessionId = connection ? connection.mapped().sessionId : 0;
    if (sessionId == 0)
        return;
    Session& session = m_sessions.at(sessionId);
    session.connectionId = 0;
    // The session waits for its client to return and ends if the time runs out; handshake() stops
    // the timer.
    session.expiry.start(platform::Seconds(options.reconnectionSeconds), [this, sessionId] { endSession(sessionId); });
}

void LoopbackServer::dropConnections()
{
    while (!m_connections.empty())
        closeConnection(m_connections.begin()->first);
}

void LoopbackServer::endSession(int sessionId)
{
    // The connection stays open but has no session, so it may shake hands again.
    if (const int connectionId = m_sessions.extract(sessionId).mapped().connectionId)
        m_connections.at(connectionId).sessionId = 0;
    m_zone.remove(sessionId);
}

void LoopbackServer::forgetSessions()
{
    while (!m_sessions.empty())
        endSession(m_sessions.begin()->first);
}

void LoopbackServer::receive(int connectionId, ByteView bytes)
{
    try {
        // One read may bring several packets or part of one; the connection's reader keeps the
        // part. The connection is looked up anew each round, because handling a packet may have
        // closed it.
        while (!bytes.empty() && m_connections.contains(connectionId)) {
            if (auto packet = m_connections.at(connectionId).reader.next(bytes))
                handle(connectionId, decode(std::move(*packet)));
        }
    } catch (const ClientException& exception) {
        // Malformed input costs the client its connection, while the server goes on.
        logException("The loopback server hangs up", exception);
        closeConnection(connectionId);
    }
}

void LoopbackServer::receiveDatagram(ByteView datagram, const platform::SocketAddress& sender)
{
    // A datagram must hold a whole packet, hence the fresh reader; value() throws if it does not.
    Request request = decode(PacketReader().next(datagram).value());
    const int sessionId = request.packet.getInt("u");
    if (!options.answersUdp || !m_sessions.contains(sessionId))
        return;
    // Datagrams have no connection: "u" names the session, and the latest sender is where its UDP
    // messages go.
    m_sessions.at(sessionId).udpAddress = sender;
    if (request.packet.containsKey("h"))
        sendToSession(sessionId, {.targetController = kExtensionControllerId, .isUDP = true});
    else
        m_zone.handle(sessionId, request.message, options.reconnectionSeconds);
}

LoopbackServer::Request LoopbackServer::decode(PendingPacket packet)
{
    // The header is copied first, since unpack() takes the packet over.
    Request request{packet.header};
    request.packet = TLXObject::newFromBinaryData(PacketFormat{.cryptoKey = m_cryptoKey}.unpack(std::move(packet)));
    const TLXObject* content = request.packet.getTLXObject("p");
    request.message = {.id = request.packet.getShort("a"),
                       .targetController = request.packet.getByte("c"),
                       .content = content ? *content : TLXObject(),
                       .isUDP = request.packet.containsKey("u")};
    // Kept before it is handled, so ignored and scripted requests are on record too.
    if (options.keepsRequests)
        m_requests.push_back(request);
    return request;
}

void LoopbackServer::handle(int connectionId, const Request& request)
{
    Connection& connection = m_connections.at(connectionId);
    const Message& message = request.message;
    // One encrypted packet switches the session's answers to encryption for good. It is set before
    // anything is answered, so the answer to that very packet is already enciphered.
    if (connection.sessionId != 0 && request.header.encrypted)
        m_sessions.at(connection.sessionId).isEnciphered = true;

    // Scripts come first and may replace even the handshake, in which case no session is made.
    // Without a session, anything but a handshake is ignored.
    if (const auto scripted = m_scriptedAnswers.find(message.id); scripted != m_scriptedAnswers.end()) {
        for (const Message& answer : scripted->second)
            sendTo(connection, answer);
    } else if (connection.sessionId == 0) {
        if (message.id == action::Handshake)
            handshake(connectionId, message.content);
    } else if (message.id == action::ManualDisconnection) {
        endSession(connection.sessionId);
    } else {
        m_zone.handle(connection.sessionId, message, options.reconnectionSeconds);
    }
}

void LoopbackServer::handshake(int connectionId, const TLXObject& request)
{
    Connection& connection = m_connections.at(connectionId);
    const int sessionId = findOrMakeSession(request.getUtfString("rt"));
    // A token that is unknown, or whose session has ended, can't be resumed.
    if (sessionId == 0)
        return sendTo(connection, {action::ReconnectionFailure});

    Session& session = m_sessions.at(sessionId);
    // The client may be back before its old connection is known to be lost.
    closeConnection(session.connectionId);
    // Must follow closeConnection(), which starts this timer if there was an old connection;
    // otherwise the session would end while in use.
    session.expiry.stop();
    session.connectionId = connectionId;
    connection.sessionId = sessionId;
    const TLXObject answer{{"tk", session.token}, {"ct", options.compressionThreshold}, {"ms", options.maxMessageSize}};
    sendTo(connection, {.id = action::Handshake, .content = answer});
}

// No token makes a new session; a token finds the session that has it, or gives 0.
int LoopbackServer::findOrMakeSession(const std::optional<std::string>& token)
{
    if (!token) {
        m_sessions[++m_lastSessionId].token = toHex(randomBlock());
        return m_lastSessionId;
    }
    for (const auto& [id, session] : m_sessions) {
        if (session.token == *token)
            return id;
    }
    return 0;
}

void LoopbackServer::refuse(int actionId, int errorCode, std::vector<std::string> params)
{
    answer(actionId, {refusal(actionId, errorCode, std::move(params))});
}

void LoopbackServer::send(const Message& message)
{
    // Includes connections that have not shaken hands yet.
    for (auto& [id, connection] : m_connections)
        sendTo(connection, message);
}

void LoopbackServer::sendBytes(ByteView bytes)
{
    for (auto& [id, connection] : m_connections)
        write(connection, bytes);
}

void LoopbackServer::sendDatagram(ByteView datagram)
{
    for (const auto& [id, session] : m_sessions) {
        if (session.udpAddress)
            m_udp->sendTo(datagram, *session.udpAddress);
    }
}

void LoopbackServer::sendToSession(int sessionId, const Message& message)
{
    // While the client is away the message is dropped, not queued. The session itself must exist,
    // or at() throws.
    if (const int connectionId = m_sessions.at(sessionId).connectionId)
        sendTo(m_connections.at(connectionId), message);
}

void LoopbackServer::sendTo(Connection& connection, const Message& message)
{
    const Session* session = connection.sessionId == 0 ? nullptr : &m_sessions.at(connection.sessionId);
    // The packet limit is the reader's own; `options.maxMessageSize` is only told to the client.
    PacketFormat format{options.compressionThreshold, PacketReader::kMaxPacketSize};
    if (session && session->isEnciphered)
        format.cryptoKey = m_cryptoKey;

    const Bytes packet = format.pack(bodyOf(message));
    // Until the session has sent a datagram its address is unknown, and the message goes over TCP
    // instead.
    if (message.isUDP && session && session->udpAddress)
        m_udp->sendTo(packet, *session->udpAddress);
    else
        write(connection, packet);
}

void LoopbackServer::write(Connection& connection, ByteView bytes)
{
    connection.unsent.insert(connection.unsent.end(), bytes.begin(), bytes.end());
    // If a piece is still waiting, its timer will send these bytes too, after the earlier ones, so
    // the order holds.
    if (!connection.trickle.isActive())
        writePiece(connection);
}

// Sends one piece and leaves the rest to a timer. With `pieceSize` 4, 10 bytes go as 4, 4 and 2,
// at least a millisecond apart; 0 sends all at once.
void LoopbackServer::writePiece(Connection& connection)
{
    Bytes& unsent = connection.unsent;
    const std::size_t size = options.pieceSize == 0 ? unsent.size() : std::min(options.pieceSize, unsent.size());
    connection.write(ByteView(unsent).first(size));
    unsent.erase(unsent.begin(), unsent.begin() + size);
    // The callback refers to the connection in place, so entries of `m_connections` must not move
    // while a timer runs.
    if (!unsent.empty())
        connection.trickle.start(std::chrono::milliseconds(1), [this, &connection] { writePiece(connection); });
}

} // namespace curtain::test
