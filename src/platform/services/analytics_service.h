#pragma once

#include "platform/property_list.h"

namespace curtain::platform {

/// Collects statistics of how the game is played.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void start(const std::string& /*appKey*/, int /*reportPolicy*/, const std::string& /*channel*/) {}
    /// The service's own diagnostics.
    virtual void setLogEnabled(bool /*enabled*/) {}
    virtual void setCrashReportEnabled(bool /*enabled*/) {}

    /// A kind such as "pay", with fields that are texts and numbers. It may come before `start`.
    virtual void record(const std::string& kind, const PropertyDictionary& fields) = 0;
};

} // namespace curtain::platform
