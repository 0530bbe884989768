#pragma once

// The phone services for which Linux has something to offer.

#include "platform/services/phone_services.h"

#include <string>

namespace curtain::platform {

/// Appends each record to "analytics.log" in the caches folder, as one line of JSON. Nothing leaves the machine.
std::shared_ptr<AnalyticsService> makeAnalyticsLog();

/// Opens pages in the desktop's browser, which never says what became of them.
std::shared_ptr<WebPageService> makeBrowserPages();
bool isWebUrl(const std::string& url);

/// An album that holds the one picture of the setting "device.albumPicture", and a cropper that takes its centre.
std::shared_ptr<PictureService> makeSettingsAlbum();

} // namespace curtain::platform
