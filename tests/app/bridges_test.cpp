/*
 * Checks the calls that Lua makes through CCLuaObjcBridge and the events that come back to it. A
 * test runs a piece of script, plays the part of the platform if need be, and compares the events
 * that its Lua listener has gathered. Bridges uses what the platform of the test run offers, while
 * PhoneBridges adds a FakePhone, which records the calls made to it and lets the test give the
 * answers. Both event lists and phone calls are emptied when they are read, so the order of the
 * checks within a test matters.
 */
#include "app/bridge/picture_scaling.h"
#include "app/bridge/push_notifications.h"
#include "platform/image_codec.h"
#include "platform/notifications.h"
#include "platform/services/system_service.h"
#include "support/phone/fake_phone.h"
#include "support/program/client_process.h"
#include "support/scoped_setting.h"
#include "support/script/script_test.h"
#include "support/wait.h"

#include <gmock/gmock.h>

namespace curtain::test {
namespace {

using platform::Bitmap;
using platform::PropertyArray;
using platform::PropertyDictionary;
using Calls = FakePhone::Calls;
using Source = platform::PictureService::Source;
using enum platform::SocialService::State;

/// Upright stripes of equal width, each of one grey.
Bitmap stripes(int width, int height, const std::vector<std::uint8_t>& greys)
{
    Bitmap picture{width, height, {}, Bitmap::Alpha::Opaque};
    for (int pixel = 0; pixel < width * height; ++pixel) {
        // The column is scaled to an index of the greys. In a picture 400 wide with four greys,
        // column 100 gives 100 * 4 / 400 = 1, the second stripe.
        const std::uint8_t grey = greys[pixel % width * greys.size() / width];
        picture.pixels.insert(picture.pixels.end(), {grey, grey, grey, 255});
    }
    return picture;
}

CCSize sizeOf(const std::optional<Bitmap>& picture)
{
    // A picture that is absent counts as 0 x 0, so a comparison fails with a readable size.
    return picture ? CCSize(picture->width, picture->height) : CCSize();
}

/// With the services that Linux has.
class Bridges : public ScriptTest {
protected:
    Bridges()
    {
        // callStaticMethod returns a success flag and then the result. The assert turns a false
        // flag into a script error, and select(2, ...) drops the flag, so call gives the result
        // alone.
        run(R"(
            events = {}
            function listener(event) table.insert(events, event) end
            function call(class, method, given)
                return select(2, assert(CCLuaObjcBridge.callStaticMethod(class, method, given)))
            end
        )");
    }

    /// All that the listener has been given since the last time.
    void expectEvents(const std::string& list)
    {
        // The list is swapped for an empty one before the comparison, so events are not counted
        // twice even if the check fails. The order of the events counts too.
        run("local got = events; events = {}; expect.equal(got, {" + list + "})");
    }
    bool waitForEvent()
    {
        // eval gives its result as text, hence the comparison with "0". The wait ends at the first
        // event and leaves it in the list.
        return waitUntil([&] { return eval("#events") != "0"; });
    }
    std::optional<Bitmap> headPicture()
    {
        return platform::decodeImage(asBytes(bundle.documents.read("cropedHeadPic.png")));
    }
};

class PhoneBridges : public Bridges {
protected:
    // Built after the script environment of the base class and destroyed before it.
    FakePhone phone;
};

TEST_F(Bridges, UtilsSendsIntegersAndLeavesOutWhatItDoesNotKnow)
{
    // The first message is sent before there is a handler and is lost. The second handler replaces
    // the first, whose error would otherwise fail the script. Text in place of a function is
    // refused with false and -1.
    run(R"(
        call("Utils", "sendToLua", {cmd = "unheard"})
        call("Utils", "setLuaHandler", {function() error("replaced") end})
        call("Utils", "setLuaHandler", {listener})
        local mixed = {n = -3.9, yes = true, none = "__nil__", list = {1.5, "a", {2}, {k = {7}}}, inner = {list = {1}, t = ""}}
        call("Utils", "sendToLua", mixed)
        call("Utils", "sendToLua:obj1:obj2", {"two", "a", ""})
        call("Utils", "sendToLua:obj1:obj2", {"one", 5, "__nil__"})
        expect.equal(call("Utils", "convertToLuaDict", mixed), {n = -3, yes = 1, inner = {t = ""}})
        expect.equal({CCLuaObjcBridge.callStaticMethod("Utils", "setLuaHandler", {"text"})}, {false, -1})
    )");
    // Numbers lose their fraction towards zero, so -3.9 becomes -3, and true becomes 1. The text
    // "__nil__" leaves its field out. A list directly inside a list, here {2}, is dropped, but a
    // table with keys, {k = {7}}, stays. convertToLuaDict goes further and leaves out lists
    // altogether, so inner keeps only t.
    expectEvents(R"({n = -3, yes = 1, list = {1, "a", {k = {7}}}, inner = {list = {1}, t = ""}},
                    {cmd = "two", obj = "a", obj2 = ""}, {cmd = "one", obj = 5})");
}

TEST_F(Bridges, DeviceFactsComeFromTheSettings)
{
    const ScopedSetting version("device.systemVersion", "9.3.5");
    // The version as a number stops after the second part, 9.3, while the device text holds all of
    // 9.3.5. The parentheses around the call of getUnionName cut its results to one, which the
    // call before it needs no help with, as it is not last in the list.
    run(R"(
        expect.near(call("Utils", "getIOSVersion"), 9.3)
        expect.equal(call("Utils", "getDeviceInfo"), "iPhone,9.3.5,zh-Hans,zh_CN")
        expect.equal(call("Utils", "getAnyPatNameById", {"42"}), "42")
        expect.equal({call("AppController", "getUnionId"), (call("AppController", "getUnionName"))}, {-207, "any"})
        call("Utils", "copyToPasteboard", {"邀请码"})
    )");
    EXPECT_EQ(platform::clipboardText(), "邀请码");
}

TEST_F(Bridges, WhatLinuxLacksFailsByTheOrdinaryEvents)
{
    run("call('ShareSDKUtils', 'shareMessage', {plat = 1, type = 5, luaFun = listener})");
    run("call('ShareSDKUtils', 'login', {plat = 998, luaFun = listener})");
    // Nothing has arrived yet: the failures are not reported from within the calls, so a script
    // has returned from them before its listener runs.
    expectEvents("");
    ASSERT_TRUE(waitForEvent());
    expectEvents("{cmd = 'c_sharesdk_result', obj = 'fail'}, {cmd = 'c_sharesdksdk_login', error = 'unavailable'}");
    EXPECT_EQ(eval("call('AppController', 'isAppExist', {'weixin://'})"), "false");
}

TEST(BridgesInTheProgram, AWebPageFailsToLoadWithoutADesktop)
{
    const ScratchFolder bundle;
    // The listener is Lua's own error function, so the script would fail if either page reported
    // to it.
    bundle.write("scripts/main.lua", R"(
        for _, url in ipairs {"https://example.org/closed", "https://example.org/"} do
            CCLuaObjcBridge.callStaticMethod("UIWebViewBridge", "openWebView", {listener = error, url = url})
        end
    )");
    const ProgramResult result =
        runClient({"--headless", "--fixed-step", "--frames", "3", "--size", "8x8", bundle.path()});
    // The pattern must match the whole output: one line of any text and then one alert. Two pages
    // that fail therefore have to share a single alert.
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_THAT(result.output,
                testing::MatchesRegex("[^\n]*\nCurtain: .ALERT. 网络错误: 未能成功加载页面. 请保持网络连接.\n"));
}

TEST_F(Bridges, AnalyticsGoToALocalLog)
{
    run(R"(call("UMengStat", "event", {eventId = 'say "hi"\n', millisecond = 20}); call("UMengStat", "profileSignOff"))");
    // One JSON object stands on each line. The newline inside the event id is escaped, so it does
    // not split the record, and a call without arguments writes its kind alone.
    EXPECT_EQ(bundle.caches.read("analytics.log"), R"({"kind":"event","eventId":"say \"hi\"\n","millisecond":20}
{"kind":"profileSignOff"}
)");
}

TEST_F(Bridges, TheAlbumIsThePictureOfTheSettingsCroppedAtItsCentre)
{
    const Bytes png = platform::encodePng(stripes(400, 200, {0, 100, 200, 255})).value();
    const ScopedSetting album("device.albumPicture", bundle.write("album.png", png));
    run("call('Utils', 'setLuaHandler', {listener}); call('QJChooseHeadImage', 'showChooseHeadImage')");
    ASSERT_TRUE(waitForEvent());
    expectEvents("{cmd = 'cropedPath', obj = '" + bundle.documents.path("cropedHeadPic.png") + "', obj2 = ''}");
    // The centre square of the 400 x 200 picture covers columns 100 to 299, which are the stripes
    // of 100 and 200. Scaled down to 90 x 90, each of them is 45 pixels wide.
    EXPECT_EQ(headPicture().value().pixels, stripes(90, 90, {100, 200}).pixels);
}

TEST_F(PhoneBridges, TheHeadPictureIsAnnouncedOnlyWhenItHasBeenSaved)
{
    run("call('Utils', 'setLuaHandler', {listener}); call('QJChooseHeadImage', 'showChooseHeadImage')");
    phone.chooseSource(Source::Camera);
    // Without a camera the second choice opens no picker, so the calls below hold a single pick.
    phone.hasCamera = false;
    phone.chooseSource(Source::Camera);
    phone.pickPicture(stripes(8, 8, {0}));
    EXPECT_EQ(phone.takeCalls(), (Calls{"pictures.pick camera true", "pictures.crop 0 100 480 480 3"}));

    phone.cropPicture(stripes(60, 60, {128}));
    // Only counts the events and leaves them in the list, so the same check further down is about
    // the total.
    EXPECT_EQ(eval("#events"), "1");
    // A picture of 60000 x 1 brings no second event, and the file still holds the earlier one of
    // 60 x 60.
    phone.cropPicture(stripes(60000, 1, {128}));
    EXPECT_EQ(sizeOf(headPicture()), CCSize(60, 60));

    // With the folder gone the picture cannot be written, and the count of events has to stay at
    // one.
    std::filesystem::remove_all(bundle.documents.path());
    phone.cropPicture(stripes(60, 60, {128}));
    EXPECT_EQ(eval("#events"), "1");
}

TEST(PictureScaling, KeepsProportionsAndAveragesWhatAPixelCovers)
{
    using namespace QJUtils;
    // The given size is that of the shorter side: 300 x 200 with 100 becomes 150 x 100.
    EXPECT_EQ(sizeOf(imageByScalingToMaxSize(stripes(300, 200, {0}), 100)), CCSize(150, 100));
    EXPECT_EQ(sizeOf(imageByScalingToMaxSize(stripes(200, 300, {0}), 100)), CCSize(100, 150));
    EXPECT_EQ(imageByScalingAndCroppingForSourceImage(stripes(400, 200, {0, 100, 200, 255}), {100, 100})->pixels,
              stripes(100, 100, {100, 200}).pixels);
    // Each new pixel covers one and a half old ones. The first is (0 + 90 / 2) / 1.5 = 30 and the
    // second is (90 / 2 + 180) / 1.5 = 150.
    EXPECT_EQ(imageByScalingAndCroppingForSourceImage(stripes(3, 3, {0, 90, 180}), {2, 2})->pixels,
              stripes(2, 2, {30, 150}).pixels);
}

TEST_F(PhoneBridges, ThePostScreenConfirmsThePictures)
{
    run("call('AppController', 'openPostStateView')");
    phone.addPictures();
    // The false stands for the choice of original pictures and shows up as NO in the alert.
    phone.pickPictures(3, false);
    EXPECT_EQ(phone.takeCalls(),
              (Calls{"pictures.pickSeveral 6", "alert 发送图片 您选择了3张图片\n是否原图：NO 确定"}));
}

TEST_F(PhoneBridges, PushNotificationsReachTheirOwnListener)
{
    PushNotifications::shared().start({});
    const PropertyDictionary payload{{"aps", PropertyDictionary{{"badge", 2.9}, {"silent", true}}},
                                     {"ids", PropertyArray{std::int64_t{1}}},
                                     {"text", "hello"}};
    // No listener is registered yet. This payload is not kept for later, as the check below finds
    // one event and not two.
    phone.pushListener->didReceiveRemoteNotification(payload);
    run("call('AppController', 'registerLuaListener', {listener})");
    phone.pushListener->didReceiveRemoteNotification(payload);
    // The payload is converted on its way to Lua: 2.9 becomes 2, true becomes 1, and the array
    // under ids is left out.
    expectEvents("{cmd = 'xgpush', obj = {aps = {badge = 2, silent = 1}, text = 'hello'}}");

    // From here push messages go to the function given with registerXG, while sendToLua still
    // reaches the listener registered before.
    run("call('AppController', 'registerXG', {uuid = 'ann', listener = function(event) pushed = event.cmd end})");
    phone.pushListener->didReceiveRemoteNotification(payload);
    run("call('Utils', 'sendToLua', {cmd = 'still mine'})");
    expectEvents("{cmd = 'still mine'}");
    EXPECT_EQ(eval("pushed"), "xgpush");
}

TEST_F(PhoneBridges, RegisteringForPushFollowsTheSystemVersionAndKeepsTheTokenOutOfTheLog)
{
    PushNotifications::shared().start({});
    // Discards the calls made by start, so that the list at the end begins with the account.
    phone.takeCalls();
    testing::internal::CaptureStderr();
    run("call('AppController', 'registerXG', {uuid = 'ann'})");
    phone.readyToRegister();
    // The same request on an older system registers in the plain form, without the category.
    const ScopedSetting version("device.systemVersion", "7.1");
    phone.readyToRegister();
    // Once this is set, a further readyToRegister adds no third push.register.
    phone.isUnregistered = true;
    phone.readyToRegister();
    phone.pushListener->didRegisterForRemoteNotifications(toBytes("t0ken"));
    phone.pushListener->didReceiveLocalNotification({});
    run("call('AppController', 'setXGPushTag', {'vip'}); call('AppController', 'delXGPushTag', {'new'})");
    // The token does reach the service, as push.device below shows, but must not appear in
    // anything written to standard error since the capture began.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("t0ken")));
    EXPECT_EQ(phone.takeCalls(),
              (Calls{"push.account ann", "push.register 7 INVITE_CATEGORY", "push.register 7 plain",
                     "push.channel appstore", "push.server 1", "push.device t0ken", "push.showLocal clockID myid",
                     "push.deleteLocal", "push.addTag vip", "push.removeTag new"}));
}

TEST_F(PhoneBridges, DictationStopsTheGame)
{
    run("call('AppController', 'registerLuaListener', {listener}); call('AppController', 'blockDictation')");
    // An ordinary input mode comes first, to show that it is dictation and not just any change of
    // mode that stops the game.
    phone.inputMode = "zh-Hans";
    platform::postNotification(platform::inputModeDidChangeNotification);
    EXPECT_FALSE(director()->isPaused());

    phone.inputMode = "dictation";
    platform::postNotification(platform::inputModeDidChangeNotification);
    expectEvents("{cmd = 'ios_show_cancel_dictation', obj = '', obj2 = ''}");
    EXPECT_TRUE(director()->isPaused());
    director()->startAnimation();
}

TEST_F(PhoneBridges, OneWebPageIsOpenAtATimeAndReportsItsTitles)
{
    // Closing with no page open does no harm. The second opening takes the place of the first but
    // keeps the back button's title, which it does not give itself.
    run(R"(
        call("UIWebViewBridge", "closeWebView")
        call("UIWebViewBridge", "openWebView", {listener = listener, url = "http://a/", btnName = "Back"})
        call("UIWebViewBridge", "openWebView", {listener = listener, url = "http://b/", title = "B"})
    )");
    ASSERT_EQ(phone.pages.size(), 1u);
    // A copy, so that its callbacks stay at hand whatever happens to the phone's own list of
    // pages.
    const platform::WebPage page = phone.pages.begin()->second;
    EXPECT_EQ(page.url + page.title + page.backButtonTitle, "http://b/BBack");
    page.loaded("News");
    // This failure is passed over in silence, with neither an event nor an alert.
    page.failed(-999);
    expectEvents("{cmd = 'WebViewCallBack', obj = 'News'}");
    EXPECT_EQ(phone.takeCalls(), Calls{});

    run("call('UIWebViewBridge', 'openWebView', {url = 'http://c/'}); call('WebViewDlg', 'showDlg', {url = "
        "'http://d/'})");
    ASSERT_EQ(phone.pages.size(), 1u);
    EXPECT_EQ(phone.pages.begin()->second.frame, CCRect(4, 40, 472, 240));
}

TEST_F(PhoneBridges, SharingAndSigningInAnswerByTheServicesState)
{
    run(R"(call("ShareSDKUtils", "shareMessage",
        {title = "T", content = "C", imageUrl = "I", siteUrl = "U", type = 5, plat = 997, luaFun = listener}))");
    // Three answers bring two events. Success returns the type that was shared, 5, cancelling
    // returns a word, and Other says nothing.
    for (const auto state : {Success, Other, Cancelled})
        phone.answerSocial({state});
    expectEvents("{cmd = 'c_sharesdk_result', obj = 5}, {cmd = 'c_sharesdk_result', obj = 'cancel'}");

    run("call('ShareSDKUtils', 'login', {plat = 998, scope = 'all', luaFun = listener})");
    phone.answerSocial({.state = Success, .uid = "u", .token = "t", .unionId = "n"});
    phone.answerSocial({.state = Success, .uid = "u"});
    phone.answerSocial({Cancelled});
    phone.answerSocial({Other});
    // Fields that the service leaves empty are absent from the event, and the platform comes back
    // as text although it was given as a number. Unlike sharing, signing in does report Other, by
    // an event with only its name.
    expectEvents(R"({cmd = "c_sharesdksdk_login", uid = "u", token = "t", unionid = "n", plat = "998"},
                    {cmd = "c_sharesdksdk_login", uid = "u", plat = "998"},
                    {cmd = "c_sharesdksdk_login", cancel = "cancel"}, {cmd = "c_sharesdksdk_login"})");

    run("call('ShareSDKUtils', 'cancelAuth', {plat = 1})");
    EXPECT_EQ(phone.takeCalls(), (Calls{"social.share 997 T C I U", "social.authorize 998 all", "social.cancel 1"}));
}

TEST_F(PhoneBridges, AnalyticsRecordsHoldTheFieldsOfTheirKind)
{
    // Amounts of money lose their fraction but are written as decimals, 6.9 as 6.0, and one that
    // is missing counts as 0.0. A bonus with coins ignores the item, and one with neither coins
    // nor item is not recorded. Each text lacks its closing parenthesis, which the loop adds.
    const std::pair<std::string, Calls> cases[] = {
        {"'profileSignInWithPUID', {puid = 7}", {"profileSignInWithPUID {puid=7}"}},
        {"'pay', {cash = 6.9, source = 2}", {"pay {cash=6.0 source=2 coin=0.0}"}},
        {"'use', {item = 'key', amount = 2, price = 3}", {"use {item=key amount=2 price=3.0}"}},
        {"'bonus', {coin = 5, item = 'key', source = 1}", {"bonus {coin=5.0 source=1}"}},
        {"'bonus', {item = 'key', amount = 2, source = 1}", {"bonus {item=key amount=2 price=0.0 source=1}"}},
        {"'bonus', {source = 1}", {}},
        {"'event', {eventId = 'win', label = 'boss'}", {"event {eventId=win label=boss}"}},
        {"'setCrashReportEnabled', {enable = 2}", {"analytics.crashReport true"}},
    };
    for (const auto& [arguments, expected] : cases) {
        run("call('UMengStat', " + arguments + ")");
        EXPECT_EQ(phone.takeCalls(), expected);
    }
    // These calls are accepted, with or without arguments, but nothing reaches the phone.
    run("call('TalkingDataUtils', 'onPay', {cash = 1}); call('TalkingDataUtils', 'onCustEvent5')");
    EXPECT_EQ(phone.takeCalls(), Calls{});
}

} // namespace
} // namespace curtain::test
