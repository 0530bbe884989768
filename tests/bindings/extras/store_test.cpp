/*
 * Runs the Lua store binding against a fake shop that takes the place of the system's store
 * service. The fake posts its answers to the main thread, so they arrive only after the call that
 * asked for them has returned. In Lua, hear() keeps one event and await() steps the stage until it
 * is there, then takes it. Receipts are checked against a local web server, whose answers decide
 * how a purchase ends.
 */
#include "base/main_thread.h"
#include "platform/store_service.h"
#include "web_test.h"

namespace curtain::test {
namespace {

using platform::StoreTransaction;

/// Sells "gems", and has sold them once before.
class FakeStore : public platform::StoreService {
public:
    bool canMakePurchases() const override { return true; }

    void requestProducts(const std::set<std::string>& identifiers,
                         std::function<void(platform::StoreProducts)> answer) override
    {
        platform::StoreProducts result;
        for (const std::string& identifier : identifiers) {
            if (identifier == "gems")
                result.products.push_back({identifier, "Gems", "A handful", "zh_CN", 6});
            else
                result.invalidIdentifiers.push_back(identifier);
        }
        // Copies the answer function and the result, because both are gone from the stack when the
        // task runs.
        postToMainThread([=] { answer(result); });
    }

    void purchase(const std::string& product) override
    {
        // Announces two states for one purchase. hear() asserts that it has no event waiting, and
        // the tests expect the purchased one, so the store must keep the first to itself.
        for (const auto state : {StoreTransaction::State::Purchasing, StoreTransaction::State::Purchased})
            announce({.state = state, .identifier = "t1", .productIdentifier = product, .receipt = "paid"});
    }

    void restore() override
    {
        // A restored transaction carries the one it repeats, which the test reads through to t0.
        announce({.state = StoreTransaction::State::Restored,
                  .identifier = "t2",
                  .original = std::make_shared<StoreTransaction>(StoreTransaction{.identifier = "t0"})});
    }

    // Keeps each identifier that gets through to the service, so that repeated ones would show.
    void finish(const std::string& identifier) override { finished.push_back(identifier); }

    std::vector<std::string> finished;

private:
    void announce(const StoreTransaction& transaction)
    {
        // The transaction is copied, since the caller's temporary ends before the task runs.
        postToMainThread([=, this] { observer(transaction); });
    }
};

class StoreTest : public WebTest {
protected:
    StoreTest()
    {
        // Must come before the script below, which sets up the shared store.
        platform::setStoreService(&shop);
        run(R"(
            store = CCStore:sharedStore()
            function hear(event) assert(not heard) heard = event end
            function await()
                stage.waitUntil(function() return heard ~= nil end)
                local event = heard
                heard = nil
                return event
            end
            store:postInitWithTransactionListener(hear))");
    }
    // Runs before the member shop is destroyed, so the service does not keep pointing at it.
    ~StoreTest() override { platform::setStoreService(nullptr); }

    FakeStore shop;
};

TEST_F(StoreTest, APurchaseRunsToItsEnd)
{
    // A product can be bought only after it has been loaded. The fake still answers the cancelled
    // request, and that answer must not reach the listener. In the second load, the value under a
    // named key counts too, and the number 7 becomes a text. The third load comes while one is
    // running and is ignored; its listener error would raise if called.
    run(R"(
        assert(not store:purchase("gems"))
        expect.error("argument #2 is 'nil'; 'value' expected", store.loadProducts, store, nil, hear)
        store:loadProducts({"gems"}, hear)
        store:cancelLoadProducts()
        expect.equal(await(), {errorCode = -1, errorString = "CCStoreProductsRequestErrorCancelled"})

        store:loadProducts({"gems", other = 7}, hear)
        store:loadProducts({"gems"}, error)
        expect.equal(await(), {invalidProductsId = {"7"}, products = {{productIdentifier = "gems", localizedTitle = "Gems",
                               localizedDescription = "A handful", priceLocale = "zh_CN", price = 6}}})
        assert(store:purchase("gems"))
        local bought = await().transaction
        expect.equal({bought.state, bought.receipt, bought.receiptVerifyStatus}, {"purchased", "paid", -1})
        for _, identifier in ipairs({"t1", "t1", "unknown"}) do store:finishTransaction(identifier) end

        store:restore()
        expect.equal(await().transaction.originalTransaction.transactionIdentifier, "t0")
        CCStore:purgeSharedStore()
        expect.error("invalid 'self'", store.restore, store))");
    // The repeated and the unknown identifier never reach the service.
    EXPECT_EQ(shop.finished, std::vector<std::string>{"t1"});
}

TEST_F(StoreTest, OnlyAReceiptThatNamesTheTransactionCounts)
{
    // Each case holds the server's HTTP status, its answer, and the resulting state with the
    // verify status. A status of 0 is not enough: the receipt for t9 fails with -4, because t1 was
    // bought. Another status from the answer is passed on, an answer without one gives -2, and a
    // failed request gives -3.
    const std::tuple<int, const char*, const char*> cases[] = {
        {200, R"({"status": 0, "receipt": {"transaction_id": "t1", "product_id": "gems"}})", "purchased 0"},
        {200, R"({"status": 0, "receipt": {"transaction_id": "t9", "product_id": "gems"}})", "failed -4"},
        {200, R"({"status": 21002})", "failed 21002"},
        {200, "{}", "failed -2"},
        {500, "", "failed -3"},
    };
    run(R"(
        function buy()
            store:purchase("gems")
            local bought = await().transaction
            return bought.state .. " " .. bought.receiptVerifyStatus
        end
        store:loadProducts({"gems"}, hear)
        await()
        store:setReceiptVerifyMode(CCStoreReceiptVerifyModeDevice))");
    EXPECT_EQ(eval("buy()"), "failed -3") << "without an address";

    run("store:setReceiptVerifyMode(CCStoreReceiptVerifyModeServer) store:setReceiptVerifyServerUrl(web .. '/verify')");
    for (const auto& [status, answer, outcome] : cases) {
        server.serve("/verify", {.status = status, .body = answer});
        EXPECT_EQ(eval("buy()"), outcome);
    }
    // This is the first request the server has seen, so the purchase without an address sent none.
    // The fake's receipt, "paid", travels in Base64.
    EXPECT_EQ(server.requests().at(0).body, R"({"receipt-data":"cGFpZA=="})");
}

TEST_F(StoreTest, TheSystemsOwnStoreSaysThatItSellsNothing)
{
    // Null brings back the system's own store in place of the fake.
    platform::setStoreService(nullptr);
    run(R"(
        store:loadProducts({"gems"}, hear)
        assert(await().errorString:find("unavailable") and not store:canMakePurchases() and not store:purchase("gems")))");
}

} // namespace
} // namespace curtain::test
