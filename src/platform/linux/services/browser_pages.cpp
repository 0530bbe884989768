/*
 * Hands web pages to the desktop's browser and numbers them. A page that cannot be opened still
 * gets its number, and its failure follows in a posted task.
 */
#include "base/main_thread.h"
#include "platform/linux/services/linux_services.h"
#include "platform/open_url.h"
#include "platform/services/web_page_service.h"

#include <set>

namespace curtain::platform {

namespace {

constexpr int kUnsupportedUrl = -1002;

class BrowserPages : public WebPageService, public std::enable_shared_from_this<BrowserPages> {
    int show(WebPage page) override
    {
        const int number = ++m_lastNumber;
        if (isWebUrl(page.url) && openUrl(page.url))
            return number;
        m_failing.insert(number);
        // Holding self keeps the service alive until the task runs. If close() has removed the
        // number by then, erase() returns 0 and the callback is skipped.
        postToMainThread([self = shared_from_this(), number, failed = std::move(page.failed)] {
            if (self->m_failing.erase(number) && failed)
                failed(kUnsupportedUrl);
        });
        return number;
    }

    void close(int page) override { m_failing.erase(page); }

    int m_lastNumber = 0;
    std::set<int> m_failing;
};

} // namespace

bool isWebUrl(const std::string& url)
{
    const std::string scheme = urlScheme(url);
    return scheme == "http" || scheme == "https";
}

std::shared_ptr<WebPageService> makeBrowserPages()
{
    return std::make_shared<BrowserPages>();
}

} // namespace curtain::platform
