#pragma once

#include "base/ref.h"
#include "extras/store/receipt_verification.h"

#include <list>
#include <optional>

namespace curtain {

/// The game's side of the in-app store: the products that have been loaded, the transactions that are not yet finished,
/// and the verification of receipts.
class CCStore : public CCObject {
public:
    struct Report {
        platform::StoreTransaction transaction;
        unsigned verifyMode;
        int verifyStatus;
    };

    using TransactionListener = std::function<void(const Report&)>;
    using ProductsListener = std::function<void(const platform::StoreProducts&)>;

    static CCStore* sharedStore();
    static void purgeSharedStore();

    /// Hears of each transaction once it is settled. A purchase whose receipt is not verified is reported as failed.
    void postInitWithTransactionListener(TransactionListener listener);

    bool canMakePurchases() const { return platform::storeService().canMakePurchases(); }

    /// The listener is called once. While one request is loading, another is ignored.
    void loadProducts(const std::set<std::string>& identifiers, ProductsListener listener);
    void cancelLoadProducts();
    bool isProductLoaded(const std::string& identifier) const { return m_products.contains(identifier); }

    /// False for a product that has not been loaded.
    bool purchase(const std::string& productIdentifier);
    void restore() { platform::storeService().restore(); }
    void finishTransaction(const std::string& identifier);

    unsigned getReceiptVerifyMode() const { return m_verifyMode; }
    void setReceiptVerifyMode(unsigned mode, bool isSandbox);
    const std::optional<std::string>& getReceiptVerifyServerUrl() const { return m_verifyServerUrl; }
    void setReceiptVerifyServerUrl(const std::string& url) { m_verifyServerUrl = url; }

private:
    void finishLoading(const platform::StoreProducts& answer);
    void observe(const platform::StoreTransaction& transaction);
    void verify(const platform::StoreTransaction& transaction);
    void report(const Report& report);

    TransactionListener m_transactionListener;
    /// There while a request is loading. Its answer only watches it.
    std::shared_ptr<ProductsListener> m_productsListener;
    std::set<std::string> m_products;
    std::set<std::string> m_unfinished;

    unsigned m_verifyMode = CCStoreReceiptVerifyModeNone;
    bool m_isSandbox = true;
    std::optional<std::string> m_verifyServerUrl;
    std::list<std::optional<platform::HttpTransfer>> m_verifications;
};

} // namespace curtain
