#include "platform/open_url.h"

#include "base/ascii.h"
#include "platform/linux/uv_handle.h"

#include <SDL_video.h>

#include <cctype>

namespace curtain::platform {

std::string urlScheme(std::string_view url)
{
    const std::size_t colon = url.find(':');
    const std::string scheme = asciiLowered(std::string(url.substr(0, colon == url.npos ? 0 : colon)));
    const bool isWellFormed = scheme.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.") == scheme.npos;
    return isWellFormed && std::isalpha(scheme[0]) ? scheme : "";
}

bool canOpenUrls()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    return !driver || std::string_view(driver) != "offscreen";
}

bool openUrl(const std::string& url)
{
    // With a scheme in front, the opener cannot take it for an option or a path.
    if (urlScheme(url).empty() || url.find('\0') != url.npos || !canOpenUrls())
        return false;

    std::string opener = "xdg-open";
    std::string argument = url;
    char* arguments[] = {opener.data(), argument.data(), nullptr};
    const uv_process_options_t options{
        .exit_cb = [](uv_process_t* ended, std::int64_t, int) { UvCloser<uv_process_t>()(ended); },
        .file = opener.c_str(),
        .args = arguments,
        .flags = UV_PROCESS_DETACHED,
    };
    UvHandle<uv_process_t> process(new uv_process_t{});
    // A running process owns its handle, until it has been reaped.
    return uv_spawn(mainLoop(), process.get(), &options) == 0 && process.release();
}

} // namespace curtain::platform
