/*
 * Builds the JSON request that carries a receipt to a verification service, and reduces the reply
 * to one status number. The reply is checked from the outside in: the transfer, the JSON object,
 * its status, and last the identifiers.
 */
#include "extras/store/receipt_verification.h"

#include "base/base64.h"

#include <rapidjson/document.h>
#include <rapidjson/pointer.h>

namespace curtain {

platform::HttpRequest verificationRequest(const std::string& url, const platform::StoreTransaction& transaction)
{
    return {.url = url,
            .method = platform::HttpMethod::Post,
            .headers = {"Content-Type: application/json"},
            .body = R"({"receipt-data":")" + base64Encode(asBytes(transaction.receipt)) + R"("})",
            .totalTimeout = platform::Seconds(30),
            .failOnErrorStatus = true};
}

int verificationStatus(const platform::HttpResponse& response, const platform::StoreTransaction& transaction)
{
    if (!response.ok())
        return CCStoreReceiptVerifyStatusRequestFailed;

    rapidjson::Document answer;
    // Iterative parsing keeps deeply nested text from using up the call stack. The copy provides
    // the terminating null that Parse reads up to.
    answer.Parse<rapidjson::kParseIterativeFlag>(std::string(asText(response.body)).c_str());
    if (answer.HasParseError() || !answer.IsObject() || answer.ObjectEmpty())
        return CCStoreReceiptVerifyStatusInvalidResult;

    const rapidjson::Value* status = rapidjson::Pointer("/status").Get(answer);
    if (!status || !status->IsInt())
        return CCStoreReceiptVerifyStatusUnknownError;
    if (status->GetInt() != 0)
        return status->GetInt();

    // A receipt may be valid and yet belong to another purchase, so both identifiers must match. A
    // value that is absent or not a string counts as a mismatch.
    const auto says = [&](const char* path, const std::string& expected) {
        const rapidjson::Value* value = rapidjson::Pointer(path).Get(answer);
        return value && value->IsString() && value->GetString() == expected;
    };
    const bool matches = says("/receipt/transaction_id", transaction.identifier)
        && says("/receipt/product_id", transaction.productIdentifier);
    return matches ? CCStoreReceiptVerifyStatusOK : CCStoreReceiptVerifyStatusInvalidReceipt;
}

} // namespace curtain
