#include "app/colour_scene.h"
#include "support/geometry_checks.h"
#include "support/program/client_process.h"
#include "support/program/virtual_display.h"
#include "support/wait.h"

#include <gmock/gmock.h>

namespace curtain::test {
namespace {

TEST(Window, ShowsTheSceneAndTakesRealClicksAndKeys)
{
    const ScratchFolder bundle;
    bundle.write("scripts/main.lua", kColourScene + std::string(R"(
        local TOUCH, CAPTURE, KEYPAD = 2, 3, 6
        local function report(who)
            return function(event)
                io.write(("%s %s %s %.0f,%.0f\n"):format(who, event.phase, event.name, event.x, event.y))
                if event.name == "ended" then patch:setColor(ccc3(0, 255, 0)) end
                return true
            end
        end
        ground:addNodeEventListener(CAPTURE, report("ground"))
        patch:addNodeEventListener(TOUCH, report("patch"))
        patch:setTouchEnabled(true)

        local field = CCTextFieldTTF:textFieldWithPlaceHolder("", "Helvetica", 10)
        field:setVisible(false)
        scene:addChild(field)
        field:attachWithIME()
        ground:addNodeEventListener(KEYPAD, function(event)
            io.write(field:getString(), " ", event.key, "\n")
            director:endToLua()
        end)
        ground:setKeypadEnabled(true)
    )"));
    VirtualDisplay display;
    ClientProcess client({"--size", "120x80", bundle.path()}, {display.variable()});

    ASSERT_TRUE(waitUntil([&] { return display.pixelAt(19, 70) == ccc3(255, 0, 0); })) << client.output();
    EXPECT_EQ(display.pixelAt(20, 70), ccc3(0, 0, 255));
    EXPECT_EQ(display.pixelAt(19, 69), ccc3(0, 0, 255));

    display.perform("mousemove --window %1 5 74 mousedown 1");
    display.perform("mousemove --window %1 15 72 mouseup 1");
    EXPECT_TRUE(waitUntil([&] { return display.pixelAt(19, 70) == ccc3(0, 255, 0); }));
    display.perform("windowfocus --sync %1 key --window 0 h e x BackSpace y Escape");

    const ProgramResult result = client.finish();
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_THAT(result.output,
                testing::EndsWith("\nground capturing began 5,6\n"
                                  "patch targeting began 5,6\n"
                                  "ground capturing moved 15,8\n"
                                  "patch targeting moved 15,8\n"
                                  "ground capturing ended 15,8\n"
                                  "patch targeting ended 15,8\n"
                                  "hey back\n"));
}

TEST(Window, AnAlertLastsUntilItsListenerHasReturned)
{
    const ScratchFolder bundle;
    bundle.write("scripts/main.lua", R"(
        local director = CCDirector:sharedDirector()
        director:runWithScene(CCScene:create())
        CCNative:createAlert("Leave?", "The game is not saved.", "Stay")
        CCNative:addAlertButton("Leave")
        CCNative:showAlert(function(event)
            CCNative:createAlert("Sure?", "Really.", nil)
            io.write("clicked ", event.buttonIndex, ", then a button ", CCNative:addAlertButton("Again"), "\n")
            local scheduler = director:getScheduler()
            local entry
            entry = scheduler:scheduleScriptFunc(function()
                scheduler:unscheduleScriptEntry(entry)
                CCNative:createAlert("Next", "Its own.", nil)
                io.write("next, a button ", CCNative:addAlertButton("Done"), "\n")
                CCNative:showAlert(function(next)
                    io.write("next clicked ", next.buttonIndex, "\n")
                    director:endToLua()
                end)
            end, 0, false)
        end)
    )");
    VirtualDisplay display;
    ClientProcess client({"--size", "480x320", bundle.path()}, {display.variable()});
    // Whether a place in the window shows an alert's button.
    const auto button = [&](int y) { return display.pixelAt(115, y) == ccc3(226, 226, 230); };

    ASSERT_TRUE(waitUntil([&] { return button(215); })) << client.output();
    display.perform("mousemove --window %1 115 215 click 1");
    // The alert of one button is shorter, and its button lower than the first's top one.
    ASSERT_TRUE(waitUntil([&] { return !button(230) && button(200); })) << client.output();
    display.perform("mousemove --window %1 115 200 click 1");

    const ProgramResult result = client.finish();
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_THAT(result.output,
                testing::EndsWith("\nclicked 2, then a button 2\n"
                                  "next, a button 0\n"
                                  "Curtain: [ALERT] Next: Its own.\n"
                                  "next clicked 1\n"));
}

} // namespace
} // namespace curtain::test
