/*
 * Collects the settings of one HTTP request, hands them to a platform transfer in start, and
 * reports to the listener from the scheduler's update. The transfer's end does not call the
 * listener itself: it stores the state and the response, and the next update sees that the state
 * is no longer in progress, stops the updates and makes the last call. A cancelled request is
 * reported in the same way.
 */
#include "extras/http/http_request.h"

#include "base/scheduler.h"
#include "platform/folders.h"
#include "stage/director.h"

#include <fmt/format.h>

namespace curtain {

namespace {

constexpr int kDefaultTimeout = 10;

CCScheduler& scheduler()
{
    return *CCDirector::sharedDirector()->getScheduler();
}

std::string formEncoded(const std::map<std::string, std::string>& fields)
{
    std::string body;
    // The map keeps its keys sorted, so the fields b=2 and a=1 give "a=1&b=2", in whatever order
    // they were added.
    for (const auto& [key, value] : fields)
        body += (body.empty() ? "" : "&") + platform::urlEncoded(key) + "=" + platform::urlEncoded(value);
    return body;
}

} // namespace

CCHTTPRequest* CCHTTPRequest::createWithUrl(Listener listener, const std::string& url, int method)
{
    return makeAutoreleased<CCHTTPRequest>(std::move(listener), url, method);
}

// Any method number other than kCCHTTPRequestMethodPOST makes a GET.
CCHTTPRequest::CCHTTPRequest(Listener listener, const std::string& url, int method)
    : m_listener(std::move(listener))
    , m_request{.url = url,
                .method = method == kCCHTTPRequestMethodPOST ? platform::HttpMethod::Post : platform::HttpMethod::Get,
                .collectCookies = true,
                .followRedirects = true}
{
    setTimeout(kDefaultTimeout);
}

void CCHTTPRequest::setAcceptEncoding(int encoding)
{
    m_request.acceptEncoding = encoding == kCCHTTPRequestAcceptEncodingGzip ? "gzip"
        : encoding == kCCHTTPRequestAcceptEncodingDeflate                   ? "deflate"
                                                                            : "identity";
}

void CCHTTPRequest::setTimeout(int seconds)
{
    // The same number limits both the connecting and the whole request. A negative one leaves both
    // limits as they were.
    if (seconds >= 0)
        m_request.connectTimeout = m_request.totalTimeout = platform::Seconds(seconds);
}

void CCHTTPRequest::setPOSTData(std::string_view data)
{
    m_fields.clear();
    // Empty data only drops the fields. An earlier body and the method stay as they are.
    if (data.empty())
        return;
    m_request.body = data;
    m_request.method = platform::HttpMethod::Post;
}

void CCHTTPRequest::setPOSTFile(const std::string& fileName, const std::string& filePath)
{
    m_fields.clear();
    m_request.form = {{.name = "upload", .filePath = filePath, .fileName = fileName, .contentType = "audio/amr"},
                      {.name = "submit", .contents = "Upload"}};
}

void CCHTTPRequest::addFormFile(const std::string& name, const std::string& filePath, const std::string& contentType)
{
    m_request.form.push_back({.name = name, .filePath = filePath, .contentType = contentType});
}

void CCHTTPRequest::addFormContents(const std::string& name, const std::string& contents)
{
    m_request.form.push_back({.name = name, .contents = contents});
}

bool CCHTTPRequest::start()
{
    if (std::exchange(m_started, true))
        return true;
    // Fields become the body only now, and turn a GET into a POST. Their text is complete before
    // setPOSTData clears the map it was made from.
    if (!m_fields.empty())
        setPOSTData(formEncoded(m_fields));

    const auto finish = [this](platform::HttpResponse response) {
        m_state = response.ok() ? kCCHTTPRequestStateCompleted : kCCHTTPRequestStateFailed;
        m_response = std::move(response);
        m_transfer.reset();
    };
    m_state = kCCHTTPRequestStateInProgress;
    m_transfer.emplace(m_request, platform::HttpTransfer::Handlers{.finished = finish});
    scheduler().scheduleUpdateForTarget(this, 0, false);
    return true;
}

void CCHTTPRequest::cancel()
{
    // A request that has completed or failed keeps that state, so a late cancel does not hide its
    // result.
    if (m_state == kCCHTTPRequestStateIdle || m_state == kCCHTTPRequestStateInProgress)
        m_state = kCCHTTPRequestStateCancelled;
    m_transfer.reset();
}

void CCHTTPRequest::update(float /*delta*/)
{
    if (!m_started || !m_listener)
        return;
    // Unscheduling or the listener itself may let go of the last other reference to this object,
    // so it is held until the return.
    const Ref<CCHTTPRequest> self = this;
    const Listener listener = m_listener;
    // The member is cleared before the last call, so that a further update returns early and the
    // listener hears of the end once. The copy above is what is called.
    if (m_state != kCCHTTPRequestStateInProgress) {
        scheduler().unscheduleUpdateForTarget(this);
        m_listener = nullptr;
    }
    listener(*this);
}

std::string CCHTTPRequest::getResponseHeadersString() const
{
    return fmt::format("{}", fmt::join(m_response.headers, ""));
}

std::string CCHTTPRequest::getCookieString() const
{
    std::string text;
    for (const std::string& cookie : m_response.cookies)
        text += cookie + "\n";
    return text;
}

int CCHTTPRequest::saveResponseData(const std::string& path) const
{
    return platform::writeFileAtomically(path, m_response.body) ? static_cast<int>(m_response.body.size()) : -1;
}

} // namespace curtain
