/*
 * Answers questions about the network by passing them to the platform's functions, and keeps no
 * state of its own.
 */
#pragma once

#include "platform/reachability.h"

namespace curtain {

// The values are 0, 1 and 2 in this order, so that a status without a connection also tests as
// false.
enum { kCCNetworkStatusNotReachable, kCCNetworkStatusReachableViaWiFi, kCCNetworkStatusReachableViaWWAN };

/// Reachability in the phone's terms. Any network here counts as Wi-Fi.
class CCNetwork {
public:
    static bool isLocalWiFiAvailable() { return platform::hasLocalNetwork(); }
    static bool isInternetConnectionAvailable() { return platform::hasInternetRoute(); }
    static bool isHostNameReachable(const std::string& host) { return platform::hasRouteTo(host); }
    static int getInternetConnectionStatus()
    {
        return isInternetConnectionAvailable() ? kCCNetworkStatusReachableViaWiFi : kCCNetworkStatusNotReachable;
    }
};

} // namespace curtain
