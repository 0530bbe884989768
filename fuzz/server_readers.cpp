// What the game server sends, through to the controllers and the model.

#include "fuzz/readers.h"
#include "net/client/tallix2x_client.h"

#include <utility>

namespace curtain::fuzz {

namespace {

/// A client with no connection, which is handed its bytes.
struct Session : net::ITLXEvents {
    explicit Session(bool debug)
        : client(debug, this)
    {
    }

    void onLogin(const net::TLXEvent&) override { hasLoggedIn = true; }
    void receive(ByteView chunk) { client.getSocketEngine().onReceived(chunk); }

    net::Tallix2XClient client;
    bool hasLoggedIn = false;
};

struct TunnelEnd final : net::TKClient::Delegate {
    bool debug() const override { return true; }
    void onTKConnect() override {}
    void onTKData(ByteView data) override { session.receive(data); }
    void onTKDisconnect() override {}
    void onTKError(const std::string&) override {}

    Session session{false};
};

} // namespace

/// The pieces are read three times: as chunks of a plain stream, as those of an enciphered one, and as the bodies of
/// packets, so that a change in a body need not find the matching length to get any further.
bool readPackets(Rig&, ByteView input)
{
    Session plain(true), enciphered(false), framed(false);
    enciphered.client.getSocketEngine().setCryptoKey(net::TLXCryptoKey{Bytes(16, 1), Bytes(16, 2)});
    const net::PacketFormat format{.maxMessageSize = std::numeric_limits<int>::max()};
    for (const std::string_view piece : piecesOf(input)) {
        plain.receive(asBytes(piece));
        enciphered.receive(asBytes(piece));
        framed.receive(format.pack(toBytes(piece)));
    }
    return plain.hasLoggedIn || enciphered.hasLoggedIn || framed.hasLoggedIn;
}

/// The first piece answers the request for a session, and the others answer polls.
bool readTunnelReplies(Rig&, ByteView input)
{
    TunnelEnd end;
    net::TKClient tunnel(end);
    const char* request = "connect";
    for (const std::string_view reply : piecesOf(input))
        tunnel.handleReply(std::exchange(request, "poll"), reply);
    return end.session.hasLoggedIn;
}

} // namespace curtain::fuzz
