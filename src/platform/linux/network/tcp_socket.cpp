/*
 * Runs TCP sockets and listeners on libuv's main loop. A client looks up its host and tries the
 * addresses in order until one connects; an accepted socket starts at `startReading`. From there
 * both read until an error or the end of the stream leads to `end`. libuv's callbacks find their
 * state through the handle's data pointer, and handlers are held during a call because they may
 * replace themselves or destroy the socket.
 */
#include "platform/tcp_socket.h"

#include "platform/linux/network/resolver.h"
#include "platform/linux/network/uv_buffers.h"
#include "platform/linux/uv_handle.h"

#include <optional>
#include <tuple>

namespace curtain::platform {

namespace {

// libuv lays out a TCP handle so that it begins with the fields of a stream, which makes this cast
// valid.
uv_stream_t* asStream(const UvHandle<uv_tcp_t>& handle)
{
    return reinterpret_cast<uv_stream_t*>(handle.get());
}

// libuv does not copy what it is to write, so the bytes live beside the request until `onWritten`
// frees both.
struct PendingWrite {
    uv_write_t request;
    Bytes bytes;
};

} // namespace

struct TcpSocket::State {
    /// Null once the handle is being closed.
    static State* of(const uv_stream_t* stream) { return static_cast<State*>(stream->data); }

    /// `error` is why the address before did not do.
    void tryNextAddress(int error)
    {
        // The index moves on before the outcome is known, so a failure reported later to
        // `onConnect` continues with the next address.
        while (nextAddress < addresses.size()) {
            // Each try gets a new handle, as one whose connection failed cannot be used for
            // another address.
            handle = openUvHandle(this, uv_tcp_init);
            auto request = std::make_unique<uv_connect_t>();
            error = uv_tcp_connect(request.get(), handle.get(), asAddress(addresses[nextAddress++]), onConnect);
            if (error == 0) {
                // From here on it is `onConnect` that owns the request.
                std::ignore = request.release();
                return;
            }
        }
        // Gives the error of the last try, or that of the look-up when it found no addresses.
        end(error);
    }

    static void onConnect(uv_connect_t* request, int error)
    {
        const std::unique_ptr<uv_connect_t> owned(request);
        State* self = of(request->handle);
        // Closing a handle still completes its connection request, so this runs for an abandoned
        // try as well; the request is freed and nothing is reported.
        if (!self)
            return;
        if (error != 0)
            return self->tryNextAddress(error);
        // Comes before the handler, so that it can already write: `write` drops everything until
        // `isConnected` is set.
        self->startReading();
        self->call(&Handlers::connected);
    }

    void startReading()
    {
        isConnected = true;
        uv_tcp_nodelay(handle.get(), 1);
        uv_read_start(asStream(handle), lendReadBuffer, onRead);
    }

    static void onRead(uv_stream_t* stream, ssize_t count, const uv_buf_t* buffer)
    {
        // A count of 0 means nothing to read for now, not the end. The bytes lie in a buffer that
        // all sockets share, so the handler has to copy what it wants to keep.
        if (count > 0)
            of(stream)->call(&Handlers::received, filledPart(*buffer, count));
        else if (count < 0)
            of(stream)->end(static_cast<int>(count));
    }

    static void onWritten(uv_write_t* request, int error)
    {
        const std::unique_ptr<PendingWrite> owned(static_cast<PendingWrite*>(request->data));
        // That the peer is gone is left for the reading to find, after whatever the peer still sent.
        const bool peerIsGone = error == UV_EPIPE || error == UV_ECONNRESET;
        if (State* self = of(request->handle); self && error != 0 && !peerIsGone)
            self->end(error);
    }

    void end(int error)
    {
        // The handle goes before the handler is called, so a write from within it is ignored and
        // `queuedBytes` gives 0. An end by the peer is reported with an empty message.
        handle.reset();
        isConnected = false;
        call(&Handlers::closed, error == UV_EOF ? "" : uv_strerror(error));
    }

    /// This state may be gone afterwards.
    template <class Handler, class... Args>
    void call(Handler Handlers::*handler, const Args&... args)
    {
        const std::shared_ptr<const Handlers> held = handlers;
        // An accepted socket has no handlers until `setHandlers`, so this can be null.
        if (held && (*held).*handler)
            ((*held).*handler)(args...);
    }

    std::shared_ptr<const Handlers> handlers;
    std::optional<Resolver> resolver;
    std::vector<sockaddr_storage> addresses;
    std::size_t nextAddress = 0;
    UvHandle<uv_tcp_t> handle;
    bool isConnected = false;
};

TcpSocket::TcpSocket()
    : m_state(std::make_unique<State>())
{
}

TcpSocket::TcpSocket(const std::string& host, int port, Handlers handlers)
    : TcpSocket()
{
    setHandlers(std::move(handlers));
    // The bare pointer holds because the resolver is part of the state: when the state goes, the
    // answer is withdrawn.
    m_state->resolver.emplace(host, port, AF_UNSPEC, [state = m_state.get()](int error, auto addresses) {
        state->addresses = std::move(addresses);
        state->tryNextAddress(error);
    });
}

TcpSocket::~TcpSocket() = default;

void TcpSocket::setHandlers(Handlers handlers)
{
    m_state->handlers = std::make_shared<const Handlers>(std::move(handlers));
}

void TcpSocket::write(ByteView bytes)
{
    if (!m_state->isConnected || bytes.empty())
        return;

    // Most writes are taken whole, with no copy. libuv refuses the attempt while earlier bytes are waiting.
    uv_buf_t buffer = asUvBuffer(bytes);
    // A refusal is negative and counts as 0 bytes sent. If 60 of 100 bytes are taken, the last 40
    // are queued below.
    bytes = bytes.subspan(std::max(uv_try_write(asStream(m_state->handle), &buffer, 1), 0));
    if (bytes.empty())
        return;

    // Copied because the caller's bytes need only last for this call.
    auto pending = std::make_unique<PendingWrite>(uv_write_t{}, toBytes(bytes));
    pending->request.data = pending.get();
    buffer = asUvBuffer(pending->bytes);
    if (uv_write(&pending->request, asStream(m_state->handle), &buffer, 1, State::onWritten) == 0)
        std::ignore = pending.release(); // Until `onWritten`.
}

std::size_t TcpSocket::queuedBytes() const
{
    // Counts what waits in libuv, without the bytes that the kernel has already taken.
    return m_state->isConnected ? uv_stream_get_write_queue_size(asStream(m_state->handle)) : 0;
}

struct TcpListener::State {
    static void onConnection(uv_stream_t* server, int error)
    {
        std::unique_ptr<TcpSocket> socket(new TcpSocket);
        TcpSocket::State& state = *socket->m_state;
        state.handle = openUvHandle(&state, uv_tcp_init);
        // Returning destroys the new socket, and the listener goes on.
        if (error != 0 || uv_accept(server, asStream(state.handle)) != 0)
            return;
        // Nothing is delivered until the loop runs again, so the acceptor still has time to set
        // handlers.
        state.startReading();
        // Held by a copy, because the acceptor may destroy the listener.
        const auto held = static_cast<State*>(server->data)->accepted;
        (*held)(std::move(socket));
    }

    UvHandle<uv_tcp_t> handle = openUvHandle(this, uv_tcp_init);
    std::shared_ptr<const Acceptor> accepted;
};

TcpListener::TcpListener()
    : m_state(std::make_unique<State>())
{
}

TcpListener::~TcpListener() = default;

std::unique_ptr<TcpListener> TcpListener::open(const std::string& address, int port, Acceptor accepted)
{
    std::unique_ptr<TcpListener> listener(new TcpListener);
    State& state = *listener->m_state;
    state.accepted = std::make_shared<const Acceptor>(std::move(accepted));
    sockaddr_storage local{};
    // libuv may report a port in use only from `uv_listen`, so success is known after both calls.
    // The address has to be a numeric IPv4 one.
    const bool listening = parseIPv4(address, port, local) && uv_tcp_bind(state.handle.get(), asAddress(local), 0) == 0
        && uv_listen(asStream(state.handle), SOMAXCONN, State::onConnection) == 0;
    return listening ? std::move(listener) : nullptr;
}

// Tells which port the system chose when the listener was opened with port 0.
int TcpListener::port() const
{
    sockaddr_in local{};
    int size = sizeof local;
    uv_tcp_getsockname(m_state->handle.get(), reinterpret_cast<sockaddr*>(&local), &size);
    return ntohs(local.sin_port);
}

} // namespace curtain::platform
