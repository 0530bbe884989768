#pragma once

// Asking a service whether a purchase's receipt is real.

#include "platform/http.h"
#include "platform/store_service.h"

namespace curtain {

enum { CCStoreReceiptVerifyModeNone, CCStoreReceiptVerifyModeDevice, CCStoreReceiptVerifyModeServer };
enum {
    CCStoreReceiptVerifyStatusUnknownError = -5,
    CCStoreReceiptVerifyStatusInvalidReceipt,
    CCStoreReceiptVerifyStatusRequestFailed,
    CCStoreReceiptVerifyStatusInvalidResult,
    CCStoreReceiptVerifyStatusNone,
    CCStoreReceiptVerifyStatusOK,
};

platform::HttpRequest verificationRequest(const std::string& url, const platform::StoreTransaction& transaction);

/// One of the statuses above, or the service's own when that is not 0.
int verificationStatus(const platform::HttpResponse& response, const platform::StoreTransaction& transaction);

} // namespace curtain
