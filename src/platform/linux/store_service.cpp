/*
 * Hands out the store service: the one last set, or else a built-in one that sells nothing and
 * answers product requests with an error.
 */
#include "platform/store_service.h"

#include "base/main_thread.h"

namespace curtain::platform {

namespace {

/// With no product ever loaded, nothing can be bought, restored or finished.
class NoStore : public StoreService {
public:
    bool canMakePurchases() const override { return false; }
    void requestProducts(const std::set<std::string>&, std::function<void(StoreProducts)> answer) override
    {
        postToMainThread([answer] { answer({.error = {1, "The store is unavailable on this system."}}); });
    }
    void purchase(const std::string&) override {}
    void restore() override {}
    void finish(const std::string&) override {}
};

StoreService* substitute = nullptr;

} // namespace

StoreService& storeService()
{
    static NoStore own;
    return substitute ? *substitute : own;
}

void setStoreService(StoreService* service)
{
    // Only the pointer is kept, so the service must outlive its use here; null brings the built-in
    // store back.
    substitute = service;
}

} // namespace curtain::platform
