/*
 * Runs each WebSocket client on a thread of its own, with a libwebsockets context of its own. The
 * main thread only changes the outbox or the closing flag under a lock and then wakes the worker,
 * which does all the work on the socket. Events go back as calls posted to the main thread, and
 * they reach the handlers only while the connection object still exists. The first ending recorded
 * stops the service loop, and `ended` is posted once, after everything else.
 */
#include "platform/web_socket_connection.h"

#include "base/main_thread.h"
#include "base/saturate.h"
#include "base/settings.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <libwebsockets.h>

#include <algorithm>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace curtain::platform {

namespace {

// 64 << 20 is 67,108,864 bytes, counted over all fragments of a message.
constexpr std::size_t kMaxMessageSize = std::size_t{64} << 20;

/// How long a closing connection may take to send what is left.
constexpr Seconds kFarewellTime(0.25);

/// Making and destroying a context touches what the library shares between all of them.
std::mutex libraryLock;

// `host` is what gets dialled, without the brackets of an IPv6 address, whereas `authority` keeps
// them.
struct Address {
    bool secure;
    std::string host;
    int port;
    /// As the Host header gives it.
    std::string authority;
    std::string target;
};

std::optional<Address> parseAddress(const std::string& url)
{
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    // The flag lets libcurl parse the WebSocket schemes even where it was built without support
    // for them.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;
    // A missing part gives an empty string without its prefix. A path /chat with the query x=1
    // gives the target /chat?x=1, and without a query just /chat.
    const auto part = [&](CURLUPart which, std::string_view prefix = "") {
        char* text = nullptr;
        curl_url_get(parsed.get(), which, &text, 0);
        const std::unique_ptr<char, void (*)(void*)> owner(text, curl_free);
        return text ? std::string(prefix) + text : "";
    };

    const std::string scheme = part(CURLUPART_SCHEME);
    const std::string port = part(CURLUPART_PORT);
    std::string host = part(CURLUPART_HOST);
    std::erase_if(host, [](char letter) { return letter == '[' || letter == ']'; });
    if (scheme != "ws" && scheme != "wss")
        return std::nullopt;
    const bool secure = scheme == "wss";
    // Without a port in the URL the scheme decides. libcurl has already refused a port that is not
    // a number in range, so the conversion has valid digits.
    return Address{secure, host,
                   !port.empty() ? std::stoi(port)
                       : secure  ? 443
                                 : 80,
                   part(CURLUPART_HOST) + part(CURLUPART_PORT, ":"), part(CURLUPART_PATH) + part(CURLUPART_QUERY, "?")};
}

} // namespace

// The thread's side of a connection. Members from `m_socket` down to `m_deadline` belong to the
// worker thread alone and need no lock.
class WebSocketConnection::Worker {
public:
    Worker(const std::string& url, const std::vector<std::string>& protocols, std::weak_ptr<const Handlers> handlers,
           Seconds openingLimit)
        : m_handlers(std::move(handlers))
        , m_address(parseAddress(url))
        , m_protocols(fmt::format("{}", fmt::join(protocols, ",")))
        , m_openingLimit(openingLimit)
        , m_thread([this] { run(); })
    {
    }

    // Afterwards the thread member joins, so destruction waits until the worker has sent its
    // farewell or run out of time.
    ~Worker()
    {
        tell([this] { m_closing = true; });
    }

    void send(WebSocketMessage message)
    {
        tell([&] { m_outbox.push_back(std::move(message)); });
    }

private:
    struct Deadline : lws_sorted_usec_list_t {
        Worker* worker;
        Ending ending;
    };

    // The lock also covers the wake-up: `run` clears `m_context` under it before destroying the
    // context, so a wake-up cannot reach one that is gone. `lws_cancel_service` may be called from
    // another thread; the worker answers it in `wake`.
    template <class Change>
    void tell(Change change)
    {
        const std::lock_guard lock(m_lock);
        change();
        if (m_context)
            lws_cancel_service(m_context);
    }

    template <class Handler, class... Args>
    void post(Handler Handlers::*handler, Args... args)
    {
        postToMainThread([watched = m_handlers, handler, ... args = std::move(args)] {
            // Checked on the main thread at the time of the call, so an event still queued when
            // the connection is destroyed is dropped. The lock also keeps the handlers alive if
            // one of them destroys the connection.
            if (const auto handlers = watched.lock())
                ((*handlers).*handler)(args...);
        });
    }

    void run()
    {
        // The names go into a request header, which a line break would split. The letters are
        // unsigned so that bytes above 127 do not count as control characters.
        const bool fitsHeader = std::ranges::none_of(m_protocols, [](unsigned char letter) { return letter < ' '; });
        lws_context* context = m_address && fitsHeader ? makeContext() : nullptr;
        if (!context)
            return post(&Handlers::ended, Ending::Failed);

        // Setting it through `tell` also wakes the loop, so a closing flag raised before there was
        // a context is noticed.
        tell([&] { m_context = context; });
        endAfter(m_openingLimit, Ending::TimedOut);
        connect();
        // The ending is checked first, because `connect` may have failed already. If the service
        // fails without an ending, `Failed` is posted below.
        while (!m_ending && lws_service(context, 0) >= 0) {}
        post(&Handlers::ended, m_ending.value_or(Ending::Failed));
        // Destroying the context can still call `onEvent`. With this cleared, `end` no longer
        // touches the context, and the main thread cannot wake it.
        tell([&] { m_context = nullptr; });

        const std::lock_guard lock(libraryLock);
        // The timer is a node in a list of the context, so it is taken out before the context
        // goes.
        lws_sul_cancel(&m_deadline);
        lws_context_destroy(context);
    }

    lws_context* makeContext()
    {
        // Static because the context keeps using the table, which an empty entry ends.
        static const lws_protocols kProtocols[] = {{"client", &Worker::onEvent}, {}};
        const std::string caBundle = Settings::shared().text("network.caBundle");

        lws_context_creation_info info{};
        info.port = CONTEXT_PORT_NO_LISTEN;
        info.protocols = kProtocols;
        // This is how `onEvent` gets back to its worker.
        info.user = this;
        // -1 leaves the user and group of the process as they are.
        info.uid = info.gid = -1;
        // Sizes the context's tables for a single connection instead of for the process's limit on
        // descriptors.
        info.fd_limit_per_thread = 8;
        // The library's own limits must not strike first: it gives up on a silent server without a word.
        info.timeout_secs = info.connect_timeout_secs = saturate<unsigned>(m_openingLimit.count() + 2);
        if (m_address->secure)
            info.options = LWS_SERVER_OPTION_DO_SSL_GLOBAL_INIT;
        if (!caBundle.empty()) {
            info.client_ssl_ca_filepath = caBundle.c_str();
            // Without this the system's certificates would be accepted beside those of the bundle.
            info.options |= LWS_SERVER_OPTION_DISABLE_OS_CA_CERTS;
        }

        const std::lock_guard lock(libraryLock);
        static std::once_flag silenced;
        // The log level belongs to the whole library, so it is set once, under the lock that
        // contexts share.
        std::call_once(silenced, lws_set_log_level, 0, nullptr);
        return lws_create_context(&info);
    }

    void connect()
    {
        lws_client_connect_info info{};
        info.context = m_context;
        info.address = m_address->host.c_str();
        info.port = m_address->port;
        info.host = m_address->authority.c_str();
        info.path = m_address->target.c_str();
        info.ssl_connection = m_address->secure ? LCCSCF_USE_SSL : 0;
        info.protocol = m_protocols.empty() ? nullptr : m_protocols.c_str();
        // Names the entry of `kProtocols` whose callback serves the connection, whatever protocol
        // is agreed with the server.
        info.local_protocol_name = "client";
        // The error may already have come through `onEvent` within this call; `end` then keeps
        // that first ending.
        if (!lws_client_connect_via_info(&info))
            end(Ending::Failed);
    }

    void end(Ending ending)
    {
        m_socket = nullptr;
        // The first ending stays. When a message is too long, `Failed` is recorded before the
        // connection closes, and the later `Closed` does not replace it.
        m_ending = m_ending.value_or(ending);
        // The library would otherwise go on to wait, after an ending that one of its timers has found.
        if (m_context)
            lws_cancel_service(m_context);
    }

    /// Takes the place of an earlier deadline.
    void endAfter(Seconds delay, Ending ending)
    {
        m_deadline.worker = this;
        m_deadline.ending = ending;
        const auto expire = [](lws_sorted_usec_list_t* timer) {
            // The library hands back its list node, which is the base of `Deadline`, so the cast
            // leads to the rest.
            const auto& deadline = *static_cast<Deadline*>(timer);
            deadline.worker->end(deadline.ending);
        };
        // The library counts in microseconds, so the farewell of 0.25 s becomes 250,000.
        lws_sul_schedule(m_context, 0, &m_deadline, expire, saturate<lws_usec_t>(delay.count() * LWS_US_PER_SEC));
    }

    // Runs on the worker thread, inside the library's calls. Returning -1 makes the library close
    // the connection, and 0 lets it go on.
    static int onEvent(lws* socket, lws_callback_reasons reason, void* /*session*/, void* data, std::size_t length)
    {
        Worker& self = *static_cast<Worker*>(lws_context_user(lws_get_context(socket)));
        switch (reason) {
        case LWS_CALLBACK_CLIENT_ESTABLISHED:
            self.m_socket = socket;
            // Only the limit on opening is lifted. A farewell that `wake` has started meanwhile
            // keeps its deadline.
            if (self.m_deadline.ending == Ending::TimedOut)
                lws_sul_cancel(&self.m_deadline);
            self.post(&Handlers::opened);
            return 0;
        case LWS_CALLBACK_CLIENT_RECEIVE:
            return self.receive({static_cast<const char*>(data), length}) ? 0 : -1;
        case LWS_CALLBACK_EVENT_WAIT_CANCELLED:
            self.wake();
            return 0;
        case LWS_CALLBACK_CLIENT_WRITEABLE:
            return self.writeNext() ? 0 : -1;
        case LWS_CALLBACK_CLIENT_CONNECTION_ERROR:
            self.end(Ending::Failed);
            return 0;
        case LWS_CALLBACK_CLIENT_CLOSED:
            self.end(Ending::Closed);
            return 0;
        default:
            return 0;
        }
    }

    bool receive(std::string_view piece)
    {
        // With 60 MiB collected, a piece of 5 MiB would make 65 and ends the connection before
        // anything is appended.
        if (m_incoming.size() + piece.size() > kMaxMessageSize)
            return end(Ending::Failed), false;
        m_incoming += piece;
        // A message may come in several frames and a frame in several pieces, so it is complete
        // only when the last frame has nothing left to deliver.
        if (m_socket && lws_is_final_fragment(m_socket) && lws_remaining_packet_payload(m_socket) == 0)
            post(&Handlers::received,
                 WebSocketMessage{std::exchange(m_incoming, {}), lws_frame_is_binary(m_socket) != 0});
        return true;
    }

    void wake()
    {
        const std::lock_guard lock(m_lock);
        if (m_socket)
            lws_callback_on_writable(m_socket);
        // A deadline for closing is not set again, so further wake-ups cannot put off the end. A
        // connection that is not open has nothing to say goodbye to and ends at once.
        if (m_closing && m_context && m_deadline.ending != Ending::Closed)
            endAfter(m_socket ? kFarewellTime : Seconds::zero(), Ending::Closed);
    }

    /// False closes the connection.
    bool writeNext()
    {
        std::unique_lock lock(m_lock);
        if (!m_socket || (m_outbox.empty() && !m_closing))
            return m_socket != nullptr;
        // Comes only when the outbox is empty, so messages queued before the closing go out first,
        // as far as the farewell time allows.
        if (m_outbox.empty())
            return lws_close_reason(m_socket, LWS_CLOSE_STATUS_NORMAL, nullptr, 0), false;
        WebSocketMessage message = std::move(m_outbox.front());
        m_outbox.pop_front();
        // Released before writing, so that a `send` on the main thread does not wait for the
        // network.
        lock.unlock();

        // The library puts the frame's header in front of the data.
        const std::size_t length = message.data.size();
        // The length was taken before the padding went in: 5 bytes of text make a buffer of
        // LWS_PRE + 5, but 5 are written, from behind the padding.
        auto* data = reinterpret_cast<unsigned char*>(message.data.insert(0, LWS_PRE, '\0').data()) + LWS_PRE;
        // One message goes out per call, so another call is asked for; it sends the next one or
        // finds that it is time to close.
        lws_callback_on_writable(m_socket);
        return lws_write(m_socket, data, length, message.binary ? LWS_WRITE_BINARY : LWS_WRITE_TEXT) >= 0;
    }

    const std::weak_ptr<const Handlers> m_handlers;
    const std::optional<Address> m_address;
    const std::string m_protocols;
    const Seconds m_openingLimit;

    // The main thread reaches these, under the lock.
    std::mutex m_lock;
    lws_context* m_context = nullptr;
    std::deque<WebSocketMessage> m_outbox;
    bool m_closing = false;

    /// Only while it is open.
    lws* m_socket = nullptr;
    std::string m_incoming;
    std::optional<Ending> m_ending;
    Deadline m_deadline{};

    // Declared last, so that the thread starts when all other members exist, and is joined before
    // any of them is destroyed.
    std::jthread m_thread;
};

// The connection owns the handlers, while the worker holds them weakly and so cannot keep them
// alive after it.
WebSocketConnection::WebSocketConnection(const std::string& url, const std::vector<std::string>& protocols,
                                         Handlers handlers, Seconds openingLimit)
    : m_handlers(std::make_shared<const Handlers>(std::move(handlers)))
    , m_worker(std::make_unique<Worker>(url, protocols, m_handlers, openingLimit))
{
}

// Defined here because destroying the worker needs the full definition of `Worker`.
WebSocketConnection::~WebSocketConnection() = default;

void WebSocketConnection::send(WebSocketMessage message)
{
    m_worker->send(std::move(message));
}

} // namespace curtain::platform
