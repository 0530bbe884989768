#pragma once

namespace curtain {

/// Facts about the phone that the client stands in for. They come from the "device" settings.
class CCDevice {
public:
    static bool isTablet();

    /// The first number of the system version: 8 for "8.1.2".
    static int systemMajorVersion();

    /// Pixels to the inch. The screen's scale is always 1.
    static int getDPI() { return isTablet() ? 132 : 163; }
};

} // namespace curtain
