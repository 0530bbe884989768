#pragma once

#include "base/geometry.h"

#include <functional>
#include <optional>
#include <string>

namespace curtain::platform {

struct WebPage {
    /// The error code of a load that was called off.
    static constexpr int kCancelled = -999;

    std::string url;
    std::string title;
    /// With a frame the page is a dialog with a close button. Without, it fills the screen below a bar that holds the
    /// back button and the title. Either button closes it.
    std::optional<CCRect> frame;
    std::string backButtonTitle;

    // Either may be empty. They are called for every load, also of a link that the player follows.
    std::function<void(const std::string& documentTitle)> loaded;
    std::function<void(int errorCode)> failed;
};

/// Shows web pages over the game.
class WebPageService {
public:
    virtual ~WebPageService() = default;

    /// Answers a number for `close`, which is never 0.
    virtual int show(WebPage page) = 0;

    /// From now on the page calls nothing. It may be closed already.
    virtual void close(int page) = 0;
};

} // namespace curtain::platform
