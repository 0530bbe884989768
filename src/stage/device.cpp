/*
 * Reads facts about the device from the settings anew at each call.
 */
#include "stage/device.h"

#include "base/settings.h"

#include <charconv>

namespace curtain {

bool CCDevice::isTablet()
{
    return Settings::shared().flag("device.tablet");
}

int CCDevice::systemMajorVersion()
{
    const std::string version = Settings::shared().text("device.systemVersion");
    int major = 0;
    // Stops at the first dot. Text without a leading number leaves 0.
    std::from_chars(version.data(), version.data() + version.size(), major);
    return major;
}

} // namespace curtain
