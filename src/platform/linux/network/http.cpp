/*
 * Runs HTTP requests over `CurlRequest` in two ways: `HttpTransfer` hands the handle to the shared
 * driver and reports through handlers, while `performHttpRequest` blocks and drives the handle
 * itself. In the first, news from the driver, a refused start and a stall all pass through
 * `report`, which feeds the sink, then reports progress, then finishes. The state is shared, so
 * that it outlives a handler that destroys the transfer.
 */
#include "platform/http.h"

#include "platform/linux/network/curl_driver.h"
#include "platform/linux/network/curl_request.h"

#include <cmath>

namespace curtain::platform {

class HttpTransfer::State : public std::enable_shared_from_this<State> {
public:
    State(const HttpRequest& request, Handlers handlers)
        : m_request(request)
        , m_handlers(std::move(handlers))
    {
        const CURLcode setUp = m_request.setUpResult();
        // A failure is reported from a timer, not from here: `report` needs `shared_from_this`,
        // which does not work until the constructor is done.
        if (setUp != CURLE_OK || !CurlDriver::shared().add(m_request.handle(), [this](auto result) { report(result); }))
            m_refusal.start(Seconds::zero(), [this, setUp] { report(setUp != CURLE_OK ? setUp : CURLE_FAILED_INIT); });
        else
            watchForStall();
    }

    // Runs again from the destructor after a finished transfer, and also for a handle that the
    // driver refused, so each step has to bear both.
    void stop()
    {
        m_isStopped = true;
        m_refusal.stop();
        m_stallCheck.stop();
        CurlDriver::shared().remove(m_request.handle());
    }

    const HttpProgress& progress() const { return m_request.progress(); }

private:
    /// Wakes when the transfer would have heard nothing for its stall time-out, which libcurl's own check overshoots.
    void watchForStall()
    {
        // Data may have come since the timer was set. With a time-out of 5 s and data at 3 s, the
        // wake-up at 5 s finds 3 s left and waits again.
        if (const std::optional<Seconds> left = m_request.timeToStall())
            m_stallCheck.start(*left,
                               [this] { m_request.hasStalled() ? report(CURLE_OPERATION_TIMEDOUT) : watchForStall(); });
    }

    void report(std::optional<CURLcode> result)
    {
        // A handler may destroy the `HttpTransfer`, which would otherwise free this state in the
        // middle of the function.
        const auto keepAlive = shared_from_this();
        // The sink goes first, so that it has the last piece before `finished` is called. It may
        // also stop the transfer, hence the check before progress is reported.
        if (!feedSink())
            result = CURLE_WRITE_ERROR;
        else if (!m_isStopped)
            reportProgress();
        if (m_isStopped || !result)
            return;
        // Comes before the handler, so that neither the driver nor a timer can report again, and
        // `finished` is called once at most.
        stop();
        if (m_handlers.finished)
            m_handlers.finished(m_request.takeResponse(*result));
    }

    bool feedSink()
    {
        // Without a sink the body stays in the request, and `takeResponse` delivers it whole.
        if (!m_handlers.sink)
            return true;
        const Bytes piece = m_request.takeBody();
        return piece.empty() || m_handlers.sink(piece);
    }

    void reportProgress()
    {
        // Stores the new progress and compares the old one with it, so unchanged numbers are not
        // reported twice.
        if (m_handlers.progress && std::exchange(m_reported, progress()) != progress())
            m_handlers.progress(m_reported);
    }

    CurlRequest m_request;
    Handlers m_handlers;
    HttpProgress m_reported;
    Timer m_refusal;
    Timer m_stallCheck;
    bool m_isStopped = false;
};

HttpTransfer::HttpTransfer(const HttpRequest& request, Handlers handlers)
    : m_state(std::make_shared<State>(request, std::move(handlers)))
{
}

HttpTransfer::~HttpTransfer()
{
    m_state->stop();
}

HttpProgress HttpTransfer::progress() const
{
    return m_state->progress();
}

std::string urlEncoded(std::string_view text)
{
    // Escapes what a URL reserves, so "a b" becomes "a%20b". The result is libcurl's memory, hence
    // `curl_free`.
    const std::unique_ptr<char, void (*)(void*)> encoded(
        curl_easy_escape(nullptr, std::string(text).c_str(), static_cast<int>(text.size())), curl_free);
    return encoded ? encoded.get() : "";
}

namespace {

constexpr Seconds kLongestPoll{1};

/// What curl_easy_perform does, but also woken for the stall time-out, which libcurl's own check overshoots.
CURLcode perform(CurlRequest& transfer)
{
    const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi(curl_multi_init(), curl_multi_cleanup);
    if (!multi || curl_multi_add_handle(multi.get(), transfer.handle()) != CURLM_OK)
        return CURLE_FAILED_INIT;
    CURLcode result = CURLE_FAILED_INIT;
    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
        if (transfer.hasStalled()) {
            result = CURLE_OPERATION_TIMEDOUT;
            break;
        }
        // Waits until the stall is due, or a second at most, and returns early when the socket has
        // news. Rounding up turns 0.4 ms into 1, where 0 would make the loop spin.
        const Seconds wait = std::min(transfer.timeToStall().value_or(kLongestPoll), kLongestPoll);
        curl_multi_poll(multi.get(), nullptr, 0, static_cast<int>(std::ceil(wait.count() * 1000)), nullptr);
    }
    int queued = 0;
    // After a stall there is no such message, so the time-out set above stands.
    if (const CURLMsg* message = curl_multi_info_read(multi.get(), &queued); message && message->msg == CURLMSG_DONE)
        result = message->data.result;
    // The handle has to leave before `multi` is cleaned up, and it is still needed by
    // `takeResponse`.
    curl_multi_remove_handle(multi.get(), transfer.handle());
    return result;
}

} // namespace

HttpResponse performHttpRequest(const HttpRequest& request)
{
    CurlRequest transfer(request);
    const CURLcode setUp = transfer.setUpResult();
    return transfer.takeResponse(setUp != CURLE_OK ? setUp : perform(transfer));
}

} // namespace curtain::platform
