#pragma once

// The phone's in-app store. Linux has none: it makes no purchases, and every request for products fails.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace curtain::platform {

struct StoreError {
    int code = 0;
    std::string text;
};

struct StoreProduct {
    std::string identifier;
    std::string title;
    std::string description;
    std::string priceLocale;
    double price = 0;
};

struct StoreProducts {
    std::vector<StoreProduct> products;
    std::vector<std::string> invalidIdentifiers;
    /// With a code other than 0 there are no products.
    StoreError error;
};

struct StoreTransaction {
    enum class State { Unknown, Purchasing, Purchased, Failed, Restored, Cancelled };

    State state = State::Unknown;
    std::string identifier;
    std::string productIdentifier;
    int quantity = 1;
    /// In seconds since 1970.
    double date = 0;
    StoreError error;
    std::string receipt;
    /// The one that this restores.
    std::shared_ptr<const StoreTransaction> original;
};

/// Answers come from the run loop, never from inside a call. Main thread only.
class StoreService {
public:
    virtual ~StoreService() = default;

    virtual bool canMakePurchases() const = 0;
    virtual void requestProducts(const std::set<std::string>& identifiers,
                                 std::function<void(StoreProducts)> answer) = 0;
    virtual void purchase(const std::string& productIdentifier) = 0;
    virtual void restore() = 0;
    virtual void finish(const std::string& transactionIdentifier) = 0;

    /// Hears every change of a transaction.
    std::function<void(StoreTransaction)> observer;
};

StoreService& storeService();

/// For tests. Null brings the system's own back.
void setStoreService(StoreService* service);

} // namespace curtain::platform
