/*
 * Starts the real client as a separate process and judges it from outside, by its exit status,
 * output, error text and screenshot. Program writes a bundle into a scratch folder, with the
 * colour scene placed ahead of the code of the test, and runs it headless at 40 x 30. The folder
 * lives as long as the test, so files such as user defaults carry over from one run to the next.
 */
#include "app/colour_scene.h"
#include "platform/image_codec.h"
#include "support/files/packed_data.h"
#include "support/geometry_checks.h"
#include "support/program/client_process.h"
#include "support/scoped_setting.h"
#include "support/source_path.h"

#include <gmock/gmock.h>

#include <csignal>

namespace curtain::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;
using Words = std::vector<std::string>;

/// Standard error, without the two lines that the services write at every start.
std::string complaintsOf(const ProgramResult& result)
{
    std::string text = result.errors;
    for (const std::string_view line : {"----channelID:test\n", "Push service: launch handling: unavailable\n"}) {
        // Removes each line at most once, so a service that wrote its line twice would still show
        // up as a complaint.
        if (const std::size_t at = text.find(line); at != text.npos)
            text.erase(at, line.size());
    }
    return text;
}

class Program : public testing::Test {
protected:
    /// The command line for a small headless client whose main script is the colour scene and then the code.
    Words commandFor(const std::string& code, Words options)
    {
        // Replaces the script of the previous call, so a process that has yet to read its script
        // must not be overtaken by another command.
        folder.write("bundle/scripts/main.lua", kColourScene + code);
        // The bundle's path goes last, after the options of the test and the common ones.
        options.insert(options.end(), {"--headless", "--size", "40x30", folder.path("bundle")});
        return options;
    }

    ProgramResult run(const std::string& code, Words options) { return runClient(commandFor(code, options)); }

    ccColor3B screenshotPixel(int x, int yFromTop)
    {
        const platform::Bitmap shot = platform::decodeImage(asBytes(folder.read("shot.png"))).value();
        EXPECT_EQ(CCSize(shot.width, shot.height), CCSize(40, 30));
        // Four bytes make a pixel, and rows are counted from the top, unlike the y of a node. A
        // place outside the picture makes at() throw.
        const std::uint8_t* pixel = &shot.pixels.at(yFromTop * shot.bytesPerRow() + 4 * x);
        return {pixel[0], pixel[1], pixel[2]};
    }

    const ScratchFolder folder;
};

TEST_F(Program, WhatItCannotDoIsSaidInOneLineWithStatusTwo)
{
    const std::string bundle = folder.path("bundle");
    const std::string file = folder.write("bundle/scripts/main.lua", "");
    // Each case pairs the arguments with a part of the expected complaint. Some build their own
    // settings file on the way, and one uses the main script as if it were a folder.
    const std::pair<Words, std::string> cases[] = {
        {{"--louder", bundle}, "--louder"},
        {{"--size", "640", bundle}, "'640' is not WxH"},
        {{"--size", "0x480", bundle}, "'0x480' is not WxH"},
        {{"--frames", "0", bundle}, "--frames"},
        {{folder.path("absent")}, "absent' is not a bundle"},
        {{"--settings", folder.path("absent.json"), bundle}, "absent.json"},
        {{"--settings", folder.write("odd.json", R"({"script": {"lock": 1}})"), bundle}, "script.lock"},
        {{"--settings", folder.write("never.json", R"({"network": {"stallTimeout": -1}})"), bundle},
         "'network.stallTimeout' must be at least 0"},
        {{"--documents", file + "/below", bundle}, "main.lua/below"},
        {{"--screenshot", folder.path("absent/shot.png"), bundle}, "--screenshot"},
        {{"--screenshot", bundle, "--headless", "--frames", "1", bundle}, "--screenshot: cannot write"},
        {{bundle}, "cannot open a display (x11,wayland not available): add --headless to run without one"},
    };
    for (const auto& [arguments, complaint] : cases) {
        const ProgramResult result = runClient(arguments);
        EXPECT_EQ(result.status, 2) << complaint;
        // The regular expression has to match all of the text, so a second line of complaint fails
        // the case just as a missing one does.
        EXPECT_THAT(complaintsOf(result), AllOf(MatchesRegex("curtaincall: [^\n]*\n"), HasSubstr(complaint)));
    }
    EXPECT_THAT(runClient({"--help"}).output, HasSubstr("--fixed-step"));

    // Where Wayland has no place for its socket, it is not tried, and adds no complaint of its own.
    EXPECT_EQ(complaintsOf(ClientProcess({bundle}, {"XDG_RUNTIME_DIR=", "WAYLAND_DISPLAY="}).finish()),
              "curtaincall: cannot open a display (x11 not available): add --headless to run without one\n");
}

TEST_F(Program, HeadlessItHearsTheMicrophoneFileAndSoundsEndInRealTime)
{
    const std::string tone = sourcePath("tests/audio/data/tone.wav");
    const std::string settings = folder.write("settings.json", R"({"audio": {"microphoneFile": ")" + tone + R"("}})");
    // The run has no limit of frames and ends by os.exit(7), which needs the whole chain: the
    // recording hears the tone at the right level, that starts the playing, and its end is
    // announced.
    const ProgramResult result = run(R"(
        local voice = {path = CCFileUtils:sharedFileUtils():getWritablePath() .. "voice.amr"}
        local center = CCNotificationCenter:sharedNotificationCenter()
        center:registerScriptObserver(nil, function(_, level)
            -- The root of the tone's mean amplitude, 0.2 / sqrt(2).
            if math.abs(level:getValue() - 0.376) > 0.1 then return end
            CCLuaObjcBridge.callStaticMethod("DIZOrezev", "s_playStart", voice)
        end, "DIZOrezev_RecordVolume")
        center:registerScriptObserver(nil, function() os.exit(7) end, "DIZOrezev_PlayStop")
        -- Over and over, since a busy machine may miss so short a tone.
        CCDirector:sharedDirector():getScheduler():scheduleScriptFunc(function()
            CCLuaObjcBridge.callStaticMethod("DIZOrezev", "s_recordStart", voice)
        end, 1)
    )",
                                     {"--settings", settings});
    EXPECT_EQ(result.status, 7) << result.output << result.errors;
}

TEST_F(Program, WithoutABundleItRunsTheShowcase)
{
    const ProgramResult result = runClient({"--headless", "--fixed-step", "--frames", "3"});
    EXPECT_EQ(result.status, 0) << result.output << result.errors;
}

TEST_F(Program, TheScreenshotIsTheLastOfTheFramesAskedFor)
{
    // The scene enters in the first frame, so five frames bring four steps of a thirtieth of a second.
    const ProgramResult result = run("everyFrame(function(dt) patch:setPositionX(patch:getPositionX() + 90 * dt) end)",
                                     {"--fixed-step", "--frames", "5", "--screenshot", folder.path("shot.png")});
    ASSERT_EQ(result.status, 0) << result.output << result.errors;
    // Each step moves the patch by 90 / 30 = 3 pixels, so four steps put it at 12. Being 20 wide
    // and 10 high, it covers columns 12 to 31 and, in an image of 30 rows, rows 20 to 29 from the
    // top. The four pixels lie on both sides of its left and top edges.
    EXPECT_EQ(screenshotPixel(11, 25), ccc3(0, 0, 255));
    EXPECT_EQ(screenshotPixel(12, 25), ccc3(255, 0, 0));
    EXPECT_EQ(screenshotPixel(31, 20), ccc3(255, 0, 0));
    EXPECT_EQ(screenshotPixel(31, 19), ccc3(0, 0, 255));
}

TEST_F(Program, TheMainScriptIsDecipheredAndFindsItselfAndItsModulesWhateverItsFolderIsCalled)
{
    // The name holds a quote, closing brackets and a backslash. If the path were pasted into Lua
    // source, it could end the string and run os.exit(9), which the status of 0 rules out.
    const std::string bundle = R"(a"..os.exit(9).."]]\b/)";
    // These settings serve enciphered() in the test process. The client is a process of its own
    // and gets the same values from the settings file.
    const ScopedSetting key("script.key", std::string("another"));
    const ScopedSetting sign("script.sign", std::string("SIGN"));
    const std::string settings = folder.write("settings.json", R"({"script": {"key": "another", "sign": "SIGN"}})");
    const std::string script = folder.write(bundle + "scripts/main.lua", enciphered(R"(
        print(__LUA_STARTUP_FILE__, require "beside", require "lib.above")
    )"));
    folder.write(bundle + "scripts/beside.lua", enciphered("return 'first'"));
    // This module is left in plain text, so enciphered and plain scripts have to load side by
    // side.
    folder.write(bundle + "lib/above.lua", "return 'second'");

    const ProgramResult result =
        runClient({"--headless", "--frames", "1", "--settings", settings, folder.path(bundle)});
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.output, HasSubstr(script + "  first  second\n"));
}

TEST_F(Program, TheStatusTellsHowTheScriptsFared)
{
    // An error gives status 1 but does not stop the client: the frames after it still run, as
    // "went on" shows. An error that the script catches itself leaves the status at 0. os.exit
    // sets its own status, even through a pcall inside a coroutine, and what was written before it
    // still comes out. After endToLua the assertion fails if another step is run.
    const struct {
        const char* code;
        int status;
        const char* output;
    } cases[] = {
        {"print(pcall(error, 'caught'))", 0, "false  caught"},
        {"not lua", 1, "[LUA ERROR]"},
        {"everyFrame(function() print('went on') end) error('early')", 1, "went on"},
        {"__G__TRACKBACK__ = print everyFrame(function() error('late') end)", 1, "late"},
        {"everyFrame(function() assert(not ended) ended = true director:endToLua() end)", 0, ""},
        {"io.write('unflushed') os.exit(3)", 3, "unflushed"},
        {"everyFrame(coroutine.wrap(function() pcall(os.exit, 42) end))", 42, ""},
    };
    for (const auto& [code, status, output] : cases) {
        // The renderer gets threads, which are still running at the end.
        const ProgramResult result =
            ClientProcess(commandFor(code, {"--fixed-step", "--frames", "5"}), {"LP_NUM_THREADS=2"}).finish();
        EXPECT_EQ(result.status, status) << code << '\n' << result.output;
        EXPECT_THAT(result.output, HasSubstr(output)) << code;
        EXPECT_EQ(complaintsOf(result), "") << code;
    }
}

TEST_F(Program, UserDefaultsSurviveASignalAndAnExitFromAScript)
{
    const Words options{"--documents", folder.path("documents")};
    const std::string countLaunch = R"(
        local defaults = CCUserDefault:sharedUserDefault()
        local launch = defaults:getIntegerForKey("launches") + 1
        defaults:setIntegerForKey("launches", launch)
    )";
    ClientProcess first(commandFor(countLaunch + "print('launched')", options));
    // The signal must wait for this line, which is printed after the new count has been set.
    ASSERT_TRUE(first.waitForOutput("launched"));
    first.signal(SIGTERM);
    // A request to terminate counts as an orderly end, with status 0.
    EXPECT_EQ(first.finish().status, 0);

    // The first launch stored 1, so this one counts 2 and exits with 20. It stores its count
    // before os.exit, and the next launch therefore ends with 30.
    EXPECT_EQ(run(countLaunch + "os.exit(10 * launch)", options).status, 20);
    EXPECT_EQ(run(countLaunch + "os.exit(10 * launch)", options).status, 30);
}

TEST_F(Program, AnIdleClientSleepsBetweenItsThirtyFramesASecond)
{
    // A busy machine makes frames late but never early, and does not add to the processor time.
    const ProgramResult result = run(R"(
        local frames, seconds, clock = 0, 0
        everyFrame(function(dt)
            frames, seconds = frames + 1, seconds + dt
            if frames == 3 then
                seconds, clock = 0, os.clock()
            elseif frames == 33 then
                local busy = os.clock() - clock
                print(seconds > 0.9 and busy < 0.4 and "slept" or seconds, busy)
            end
        end)
    )",
                                     {"--frames", "34"});
    // The scene enters in the first frame, so it takes 34 frames to reach the 33rd step, where the
    // word is printed.
    EXPECT_THAT(result.output, HasSubstr("slept"));
}

} // namespace
} // namespace curtain::test
