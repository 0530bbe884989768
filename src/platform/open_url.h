#pragma once

#include <string>

namespace curtain::platform {

/// In lower case and without its colon. Empty when the text does not begin with one.
std::string urlScheme(std::string_view url);

/// Hands the URL to the desktop's opener, xdg-open, as one argument: no shell ever reads it. Does not wait.
/// False for a text without a scheme, when there is no opener, and when the window is headless. Main thread only.
bool openUrl(const std::string& url);

/// Whether there is a desktop to open URLs on.
bool canOpenUrls();

} // namespace curtain::platform
