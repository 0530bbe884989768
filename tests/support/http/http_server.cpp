/*
 * Answers scripted replies over real sockets on 127.0.0.1. One thread accepts, and a worker for
 * each connection reads a single request, finds the handler by the path, writes the reply and
 * closes; status 101 turns the connection into a web socket echo instead. The public methods
 * forward to `State`, whose mutex guards what the test's thread and the workers share. Handlers
 * run under that mutex, so a handler that called the server would deadlock.
 */
#include "support/http/http_server.h"

#include "base/base64.h"
#include "base/byte_reader.h"
#include "support/http/self_signed_tls.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <openssl/sha.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <set>
#include <sstream>
#include <thread>

namespace curtain::test {

namespace {

using Request = HttpServer::Request;
using Reply = HttpServer::Reply;

/// Blocking reads and writes on an accepted socket, plain or through TLS.
class Stream {
public:
    // BIO_NOCLOSE leaves the descriptor to the worker, which closes it only after taking it out of
    // `m_connections`.
    Stream(int socket, SSL_CTX* tls)
        : m_bio(BIO_new_socket(socket, BIO_NOCLOSE), BIO_free_all)
    {
        // The TLS BIO goes on top of the socket BIO. `release()` hands the socket BIO to the
        // chain, which BIO_free_all later frees as a whole. The 0 selects the server's side of the
        // handshake, which runs with the first read.
        if (tls)
            m_bio.reset(BIO_push(BIO_new_ssl(tls, 0), m_bio.release()));
    }

    bool readMore(std::string& text)
    {
        char buffer[16384];
        const int count = BIO_read(m_bio.get(), buffer, sizeof buffer);
        // BIO_read gives 0 or less at the end or on an error; unclamped, a negative count would
        // become a huge size.
        text.append(buffer, std::max(count, 0));
        return count > 0;
    }

    // Repeats after partial writes and gives up silently on an error, as when the client has hung
    // up.
    void write(std::string_view text)
    {
        std::size_t count = 0;
        while (!text.empty() && BIO_write_ex(m_bio.get(), text.data(), text.size(), &count))
            text.remove_prefix(count);
    }

private:
    std::unique_ptr<BIO, void (*)(BIO*)> m_bio;
};

Request parseHead(const std::string& head)
{
    Request request;
    std::istringstream lines(head);
    std::string version;
    lines >> request.method >> request.target >> version;
    // Each value ends at '\r', and `std::ws` then skips the '\n' before the next name. The last
    // line has lost its '\r' with the end of the head, so its value runs to the end of the text.
    // "Host: a" becomes headers["host"] = "a"; of repeated names the last wins.
    for (std::string name, value; std::getline(lines >> std::ws, name, ':') && std::getline(lines, value, '\r');) {
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        request.headers[name] = value.erase(0, value.find_first_not_of(' '));
    }
    return request;
}

std::optional<Request> readRequest(Stream& stream)
{
    constexpr std::string_view kEndOfHead = "\r\n\r\n";
    std::string text;
    while (text.find(kEndOfHead) == std::string::npos) {
        if (!stream.readMore(text))
            return std::nullopt;
    }
    Request request = parseHead(text.substr(0, text.find(kEndOfHead)));
    // A read may go past the head, so what follows the blank line is already the start of the
    // body.
    request.body = text.substr(text.find(kEndOfHead) + kEndOfHead.size());

    // Such a client holds its body back until it is told to go on, so this must precede the wait
    // for the body.
    if (request.header("expect") == "100-continue")
        stream.write("HTTP/1.1 100 Continue\r\n\r\n");
    // The leading '0' makes a missing header parse as 0 instead of throwing; "12" becomes "012",
    // still 12 in base 10.
    const std::size_t length = std::stoul('0' + request.header("content-length"));
    while (request.body.size() < length) {
        if (!stream.readMore(request.body))
            return std::nullopt;
    }
    return request;
}

void applyRange(const Request& request, Reply& reply)
{
    std::size_t start = 0;
    if (!reply.acceptsRanges || reply.status != 200
        || std::sscanf(request.header("range").c_str(), "bytes=%zu-", &start) != 1)
        return;
    const std::size_t size = reply.body.size();
    reply.status = start < size ? 206 : 416;
    reply.headers.push_back(start < size ? fmt::format("Content-Range: bytes {}-{}/{}", start, size - 1, size)
                                         : fmt::format("Content-Range: bytes */{}", size));
    reply.body.erase(0, start);
}

// Announces the whole body, whatever `cutAfter` says, so that a cut reply looks to the client like
// a lost connection.
std::string headOf(const Reply& reply)
{
    std::string head = fmt::format("HTTP/1.1 {} Scripted\r\n", reply.status);
    for (const std::string& line : reply.headers)
        head += line + "\r\n";
    return head + fmt::format("Content-Length: {}\r\nConnection: close\r\n\r\n", reply.body.size());
}

/// Accepts a web socket with its last protocol, sends the greeting as it is, and then sends every frame back.
void echoFrames(Stream& stream, const Request& request, const std::string& greeting)
{
    // The web socket protocol proves the handshake by the SHA-1 of the client's key with this
    // fixed text, in Base64.
    const std::string key = request.header("sec-websocket-key") + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    Bytes digest(SHA_DIGEST_LENGTH);
    SHA1(asBytes(key).data(), key.size(), digest.data());
    const std::string protocols = request.header("sec-websocket-protocol");
    stream.write(fmt::format("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                             "Sec-WebSocket-Accept: {}\r\nSec-WebSocket-Protocol: {}\r\n\r\n{}",
                             base64Encode(digest), protocols.substr(protocols.rfind(',') + 1), greeting));

    // `input` holds bytes not yet echoed. One read may bring several frames or part of one: the
    // inner loop takes whole frames off the front, and an incomplete one stays until more has
    // come.
    for (std::string input; stream.readMore(input);) {
        for (;;) {
            ByteReader reader(asBytes(input), std::endian::big);
            const int opcode = reader.read<std::uint8_t>() & 0x0F;
            const int shortLength = reader.read<std::uint8_t>() & 0x7F;
            // Lengths up to 125 stand in the second byte itself; 126 announces a length of 16 bits
            // and 127 one of 64.
            const std::size_t length = shortLength == 127 ? reader.read<std::uint64_t>()
                : shortLength == 126                      ? reader.read<std::uint16_t>()
                                                          : shortLength;
            // Copies the head with its extended length, but not the mask, which follows it.
            std::string frame = input.substr(0, reader.position());
            const ByteView mask = reader.take(4);
            const ByteView payload = reader.take(length);
            if (!reader.ok())
                break;
            // Clears the mask bit, since a server's frames go unmasked. A masked "Hello" that
            // starts 0x81 0x85 returns as 0x81 0x05 and the plain text.
            frame[1] = static_cast<char>(shortLength);
            for (std::size_t i = 0; i < length; ++i)
                frame += static_cast<char>(payload[i] ^ mask[i % 4]);
            stream.write(frame);
            // The close frame has been echoed by now, which completes the closing handshake.
            if (constexpr int kClose = 8; opcode == kClose)
                return;
            input.erase(0, reader.position());
        }
    }
}

} // namespace

class HttpServer::State {
public:
    explicit State(Scheme scheme)
    {
        // Writing to a connection that the client has closed would otherwise kill the test
        // process; now the write just fails.
        std::signal(SIGPIPE, SIG_IGN);
        // A proxy of the developer's must not come between the test and this server.
        setenv("no_proxy", "*", 1);
        if (scheme == Scheme::Https)
            tls.emplace();

        // The port stays 0, which asks the system for a free one; getsockname() then fills in the
        // number.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (bind(m_listener, generic, size) || listen(m_listener, SOMAXCONN) || getsockname(m_listener, generic, &size))
            throw std::runtime_error("cannot listen on 127.0.0.1");
        port = ntohs(address.sin_port);
        // Comes last, because the workers read `tls` without the lock.
        m_acceptor = std::thread([this] { acceptAll(); });
    }

    ~State()
    {
        // Wakes the blocked accept4(), which ends the acceptor's loop. Closing waits for the join,
        // so that the thread never uses a closed descriptor, and no worker can be added
        // afterwards.
        shutdown(m_listener, SHUT_RDWR);
        m_acceptor.join();
        close(m_listener);
        {
            const std::lock_guard guard(lock);
            // Ends reads and writes on which workers may be blocked.
            for (const int connection : m_connections)
                shutdown(connection, SHUT_RDWR);
        }
        release();
        // Joins the workers, without the lock, which each of them needs in order to finish. It
        // can't be left to the members' destruction: `m_released`, declared later, would go first.
        m_workers.clear();
    }

    void release()
    {
        const std::lock_guard guard(lock);
        m_isReleased = true;
        m_released.notify_all();
    }

    int port = 0;
    std::optional<SelfSignedTls> tls;
    // Guards `handlers`, `requests`, `m_connections` and `m_isReleased`.
    std::mutex lock;
    std::map<std::string, Handler> handlers;
    std::vector<Request> requests;

private:
    void acceptAll()
    {
        for (int connection; (connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            // Held until the worker is stored, so the worker can't erase its connection before it
            // has been inserted.
            const std::lock_guard guard(lock);
            m_connections.insert(connection);
            m_workers.emplace_back([this, connection] {
                converse(Stream(connection, tls ? tls->context() : nullptr));
                // Erasing and closing share one lock: the destructor never shuts down a closed
                // descriptor, and a new connection that gets the same number is inserted only
                // after this erase.
                const std::lock_guard guard(lock);
                m_connections.erase(connection);
                close(connection);
            });
        }
    }

    void converse(Stream stream)
    {
        const auto request = readRequest(stream);
        if (!request)
            return;
        Reply reply = answer(*request);
        if (reply.status == 101)
            return echoFrames(stream, *request, reply.body);
        // Must precede headOf(), which announces the length of what is left of the body.
        applyRange(*request, reply);
        stream.write(headOf(reply));
        if (request->method == "HEAD")
            return;

        // With 10 bytes, `cutAfter` 6 and `stallAfter` 4, the head announces 10; 4 are sent, 2
        // more after the release, and then the connection closes.
        std::string_view body = std::string_view(reply.body).substr(0, reply.cutAfter.value_or(std::string::npos));
        if (reply.stallAfter) {
            stream.write(body.substr(0, *reply.stallAfter));
            // Unlike substr(), remove_prefix() does not clamp, hence the min.
            body.remove_prefix(std::min(*reply.stallAfter, body.size()));
            std::unique_lock guard(lock);
            m_released.wait(guard, [this] { return m_isReleased; });
        }
        stream.write(body);
    }

    Reply answer(const Request& request)
    {
        const std::lock_guard guard(lock);
        // Recorded before the reply goes out, so a client that has its answer finds its request in
        // `requests()`.
        requests.push_back(request);
        const auto found = handlers.find(request.target.substr(0, request.target.find('?')));
        return found == handlers.end() ? Reply{.status = 404, .body = "Not found"} : found->second(request);
    }

    const int m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::thread m_acceptor;
    std::set<int> m_connections;
    std::vector<std::jthread> m_workers;
    std::condition_variable m_released;
    bool m_isReleased = false;
};

std::string HttpServer::Request::header(const std::string& lowerCaseName) const
{
    const auto found = headers.find(lowerCaseName);
    return found == headers.end() ? "" : found->second;
}

HttpServer::HttpServer(Scheme scheme)
    : m_state(std::make_unique<State>(scheme))
{
}

HttpServer::~HttpServer() = default;

int HttpServer::port() const
{
    return m_state->port;
}

std::string HttpServer::url(const std::string& path) const
{
    return fmt::format("{}://127.0.0.1:{}{}", m_state->tls ? "https" : "http", port(), path);
}

std::string HttpServer::certificateFile() const
{
    // Throws std::bad_optional_access on a server for plain HTTP.
    return m_state->tls.value().certificateFile();
}

void HttpServer::trust()
{
    m_trust.emplace("network.caBundle", certificateFile());
}

void HttpServer::serve(const std::string& path, Reply reply)
{
    // Every request gets a copy, so applyRange() never changes the stored reply.
    handle(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void HttpServer::handle(const std::string& path, Handler handler)
{
    const std::lock_guard guard(m_state->lock);
    m_state->handlers[path] = std::move(handler);
}

void HttpServer::release()
{
    m_state->release();
}

std::vector<Request> HttpServer::requests() const
{
    const std::lock_guard guard(m_state->lock);
    return m_state->requests;
}

} // namespace curtain::test
