/*
 * Passes products and transactions from the platform's store service to the game's listeners. With
 * a verify mode set, a purchased transaction first goes through an HTTP receipt check; other
 * settled ones are reported directly. Each report notes the identifier as unfinished, and only
 * noted identifiers can be finished. Products must be loaded before they can be purchased.
 */
#include "extras/store/store.h"

#include "base/settings.h"
#include "gfx/shared_cache.h"

namespace curtain {

using platform::StoreTransaction;

CCStore* CCStore::sharedStore()
{
    return SharedCache<CCStore>::get(PurgeOrder::Services, purgeSharedStore);
}

void CCStore::purgeSharedStore()
{
    platform::storeService().observer = nullptr;
    SharedCache<CCStore>::release();
}

void CCStore::postInitWithTransactionListener(TransactionListener listener)
{
    m_transactionListener = std::move(listener);
    // The observer sits in the platform's service and may outlast the store, so it holds it
    // weakly. The strong reference keeps the store alive during the call, even if a listener
    // purges it.
    platform::storeService().observer = [watched = Weak(this)](const StoreTransaction& transaction) {
        if (const Ref<CCStore> self = watched.get())
            self->observe(transaction);
    };
}

void CCStore::loadProducts(const std::set<std::string>& identifiers, ProductsListener listener)
{
    if (m_productsListener)
        return;
    m_productsListener = std::make_shared<ProductsListener>(std::move(listener));
    // The weak pointer expires when loading ends or the store is destroyed. An answer that arrives
    // after a cancel is thus dropped, and cannot reach the listener of a later request.
    platform::storeService().requestProducts(identifiers,
                                             [this, request = std::weak_ptr(m_productsListener)](const auto& answer) {
                                                 if (!request.expired())
                                                     finishLoading(answer);
                                             });
}

void CCStore::cancelLoadProducts()
{
    if (m_productsListener)
        finishLoading({.error = {-1, "CCStoreProductsRequestErrorCancelled"}});
}

void CCStore::finishLoading(const platform::StoreProducts& answer)
{
    for (const platform::StoreProduct& product : answer.products)
        m_products.insert(product.identifier);
    // The member is emptied before the call, so the listener can start another load at once.
    const ProductsListener listener = *std::exchange(m_productsListener, nullptr);
    listener(answer);
}

bool CCStore::purchase(const std::string& productIdentifier)
{
    if (!isProductLoaded(productIdentifier))
        return false;
    platform::storeService().purchase(productIdentifier);
    return true;
}

void CCStore::finishTransaction(const std::string& identifier)
{
    // An identifier that is unknown or already finished erases nothing, so the service is told
    // once per report at most.
    if (m_unfinished.erase(identifier) > 0)
        platform::storeService().finish(identifier);
}

void CCStore::setReceiptVerifyMode(unsigned mode, bool isSandbox)
{
    m_verifyMode = mode;
    m_isSandbox = isSandbox;
}

// A transaction still in the Purchasing state is not settled and goes unreported.
void CCStore::observe(const StoreTransaction& transaction)
{
    if (transaction.state == StoreTransaction::State::Purchased && m_verifyMode != CCStoreReceiptVerifyModeNone)
        verify(transaction);
    else if (transaction.state != StoreTransaction::State::Purchasing)
        report({transaction, m_verifyMode, CCStoreReceiptVerifyStatusNone});
}

void CCStore::verify(const StoreTransaction& transaction)
{
    const std::string url = m_verifyMode == CCStoreReceiptVerifyModeServer
        ? m_verifyServerUrl.value_or("")
        : Settings::shared().text(m_isSandbox ? "store.sandboxVerifyUrl" : "store.verifyUrl");

    // Iterators into a list stay valid while other verifications come and go. The entry starts out
    // empty so that the callback can capture its own slot before the transfer exists.
    const auto slot = m_verifications.emplace(m_verifications.end());
    // The mode is captured here, so changing it during the request does not alter the report.
    const auto finished = [this, slot, transaction, mode = m_verifyMode](const platform::HttpResponse& response) {
        Report outcome{transaction, mode, verificationStatus(response, transaction)};
        if (outcome.verifyStatus != CCStoreReceiptVerifyStatusOK)
            outcome.transaction.state = StoreTransaction::State::Failed;
        m_verifications.erase(slot);
        report(outcome);
    };
    slot->emplace(verificationRequest(url, transaction), platform::HttpTransfer::Handlers{.finished = finished});
}

void CCStore::report(const Report& report)
{
    // Noted before the call, so that the listener can finish the transaction right away.
    m_unfinished.insert(report.transaction.identifier);
    // A copy, since the listener may set another one while it runs.
    const TransactionListener listener = m_transactionListener;
    listener(report);
}

} // namespace curtain
