// Web pages over the game: one that fills the screen and answers the scripts, and dialogs that do not.

#include "platform/services/alert_service.h"
#include "platform/services/phone_services.h"
#include "platform/services/web_page_service.h"
#include "platform/window.h"
#include "script/host/bridge.h"

namespace curtain {

using platform::phoneServices;
using platform::WebPage;

namespace {

// The page that closeWebView closes, or 0 when there is none to close.
int openPage = 0;
/// It lasts from one page to the next.
std::string backButtonTitle = "返回";

void closeWebView()
{
    // Set to 0 before the close, so that a repeated or nested call finds nothing left to do.
    if (const int page = std::exchange(openPage, 0))
        phoneServices().webPages->close(page);
}

void reportFailure(int errorCode)
{
    // A cancelled load is no network error, so it brings up no alert.
    if (errorCode != WebPage::kCancelled)
        phoneServices().alerts->show({"网络错误", "未能成功加载页面. 请保持网络连接.", {"OK"}}, {});
}

void openWebView(const BridgeDictionary& given)
{
    // Comes before the check for a listener, so at most one such page is tracked, and a call
    // without a "listener" just closes the current one.
    closeWebView();
    if (!given.has("listener"))
        return;
    // A page without a "btnName" shows the title that an earlier page set.
    if (given.has("btnName"))
        backButtonTitle = given.text("btnName");
    // Holds its own copy of the listener, so the callback stays tied to this page whichever
    // listener a later one brings.
    const auto reportTitle = [listener = given.integer("listener")](const std::string& title) {
        CCLuaObjcBridge::callHandlerFunction(listener, CCLuaValueDict{{"cmd", "WebViewCallBack"}, {"obj", title}});
    };
    openPage = phoneServices().webPages->show({.url = given.text("url"),
                                               .title = given.text("title"),
                                               .backButtonTitle = backButtonTitle,
                                               .loaded = reportTitle,
                                               .failed = reportFailure});
}

void showDlg(const BridgeDictionary& given)
{
    const platform::Window* window = platform::Window::current();
    const auto [width, height] = window ? window->size() : platform::PixelSize();
    const int margins = height / 4;
    // The number of the page is not kept, so closeWebView can't close a dialog, and no callbacks
    // are given. In a window of 960 by 640 the margins come to 160, and the frame starts at (4,
    // 80) and measures 952 by 480.
    phoneServices().webPages->show({.url = given.text("url"),
                                    .title = given.text("title"),
                                    .frame = CCRect(4, margins / 2, width - 8, height - margins)});
}

} // namespace

void registerWebPageBridges()
{
    CCLuaObjcBridge::registerClass("UIWebViewBridge",
                                   {{"openWebView:", &openWebView}, {"closeWebView", &closeWebView}});
    CCLuaObjcBridge::registerClass("WebViewDlg", {{"showDlg:", &showDlg}});
}

} // namespace curtain
