#include "extras/store/store.h"
#include "script/binder/module.h"
#include "script/host/call_script.h"

namespace curtain {

namespace {

using T = CCStore;

CCLuaValueDict tableOf(const T::Report& report)
{
    constexpr const char* kStates[] = {"unknown", "purchasing", "purchased", "failed", "restored", "cancelled"};
    const platform::StoreTransaction& transaction = report.transaction;
    CCLuaValueDict table{
        {"state", kStates[static_cast<int>(transaction.state)]},
        {"transactionIdentifier", transaction.identifier},
        {"productIdentifier", transaction.productIdentifier},
        {"quantity", transaction.quantity},
        {"date", transaction.date},
        {"errorCode", transaction.error.code},
        {"errorString", transaction.error.text},
        {"receiptVerifyMode", static_cast<double>(report.verifyMode)},
        {"receiptVerifyStatus", report.verifyStatus},
    };
    if (!transaction.receipt.empty())
        table["receipt"] = transaction.receipt;
    if (transaction.original)
        table["originalTransaction"] =
            tableOf({*transaction.original, report.verifyMode, CCStoreReceiptVerifyStatusNone});
    return table;
}

CCLuaValueDict tableOf(const platform::StoreProducts& answer)
{
    if (answer.error.code != 0)
        return {{"errorCode", answer.error.code}, {"errorString", answer.error.text}};

    CCLuaValueArray products;
    for (const platform::StoreProduct& product : answer.products) {
        products.emplace_back(CCLuaValueDict{{"productIdentifier", product.identifier},
                                             {"localizedTitle", product.title},
                                             {"localizedDescription", product.description},
                                             {"priceLocale", product.priceLocale},
                                             {"price", product.price}});
    }
    CCLuaValueDict table{{"products", products}};
    if (!answer.invalidIdentifiers.empty())
        table["invalidProductsId"] =
            CCLuaValueArray(answer.invalidIdentifiers.begin(), answer.invalidIdentifiers.end());
    return table;
}

void setTransactionListener(T& store, ScriptHandler handler)
{
    store.postInitWithTransactionListener([handler](const T::Report& report) {
        callScript(handler, CCLuaValueDict{{"transaction", tableOf(report)}});
    });
}

void loadProducts(T& store, lua_State* L, LuaTable table, ScriptHandler handler)
{
    std::set<std::string> identifiers;
    for (lua_pushnil(L); lua_next(L, table.index); lua_pop(L, 1)) {
        if (const char* identifier = lua_tostring(L, -1))
            identifiers.insert(identifier);
    }
    store.loadProducts(identifiers,
                       [handler](const platform::StoreProducts& answer) { callScript(handler, tableOf(answer)); });
}

} // namespace

void bindStore(Module& lua)
{
    lua.constant("CCStoreReceiptVerifyModeNone", CCStoreReceiptVerifyModeNone)
        .constant("CCStoreReceiptVerifyModeDevice", CCStoreReceiptVerifyModeDevice)
        .constant("CCStoreReceiptVerifyModeServer", CCStoreReceiptVerifyModeServer)
        .constant("CCStoreReceiptVerifyStatusUnknownError", CCStoreReceiptVerifyStatusUnknownError)
        .constant("CCStoreReceiptVerifyStatusInvalidReceipt", CCStoreReceiptVerifyStatusInvalidReceipt)
        .constant("CCStoreReceiptVerifyStatusRequestFailed", CCStoreReceiptVerifyStatusRequestFailed)
        .constant("CCStoreReceiptVerifyStatusInvalidResult", CCStoreReceiptVerifyStatusInvalidResult)
        .constant("CCStoreReceiptVerifyStatusNone", CCStoreReceiptVerifyStatusNone)
        .constant("CCStoreReceiptVerifyStatusOK", CCStoreReceiptVerifyStatusOK);

    lua.type<T>("CCStore")
        .function<&T::sharedStore>("sharedStore")
        .function<&T::purgeSharedStore>("purgeSharedStore")
        .method<&setTransactionListener>("postInitWithTransactionListener",
                                         native("postInitWithTransactionListenerLua"))
        .method<&T::canMakePurchases>("canMakePurchases")
        .method<&loadProducts>("loadProducts", native("loadProductsLua"))
        .method<&T::cancelLoadProducts>("cancelLoadProducts")
        .method<&T::isProductLoaded>("isProductLoaded", nullable<1>)
        .method<&T::purchase>("purchase", nullable<1>)
        .method<&T::restore>("restore")
        .method<&T::finishTransaction>("finishTransaction", nullable<1>, native("finishTransactionLua"))
        .method<&T::getReceiptVerifyMode>("getReceiptVerifyMode")
        .method<&T::setReceiptVerifyMode>("setReceiptVerifyMode", defaults(true))
        .method<&T::getReceiptVerifyServerUrl>("getReceiptVerifyServerUrl")
        .method<&T::setReceiptVerifyServerUrl>("setReceiptVerifyServerUrl");
}

} // namespace curtain
