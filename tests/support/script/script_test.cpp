/*
 * Lets Lua scripts drive a stage and report to GoogleTest. The constructor publishes the fixture
 * in `current`, makes an idle application and starts an engine whose `stage` table forwards to
 * that fixture. Failures arrive by two roads: `fail` adds one directly, and errors in scripts
 * raise a count that the destructor checks. The destructor then takes down the engine, the stage
 * catalog and the application, in that order.
 */
#include "support/script/script_test.h"

#include "app/binding_openers.h"
#include "audio/simple_audio_engine.h"
#include "base/object_count.h"
#include "files/file_utils.h"
#include "gfx/render_stats.h"
#include "script/binder/module.h"
#include "script/host/call_script.h"
#include "script/host/lua_log.h"
#include "stage/application.h"
#include "support/script/catalog_value.h"
#include "support/source_path.h"
#include "support/wait.h"

namespace curtain::test {

namespace {

// The functions bound to Lua are given no fixture and find it here, so they may run only while one
// lives.
ScriptTest* current = nullptr;

/// Gives scripts an application to ask, and leaves the making of frames to the test.
struct IdleApplication final : CCApplication {
    IdleApplication() { CCDirector::setFrameDriver(nullptr); }
    bool finishLaunching() override { return true; }
    void enterBackground() override {}
    void enterForeground() override {}
};

std::optional<IdleApplication> application;

/// Holds the functions of the `stage` table, which are no part of what the client binds.
std::unique_ptr<binder::Catalog> stageCatalog;

void touch(const std::string& phase, float x, float y, int finger)
{
    using enum platform::TouchPhase;
    const std::map<std::string, platform::TouchPhase> phases{
        {"began", Began}, {"moved", Moved}, {"ended", Ended}, {"cancelled", Cancelled}};
    // at() throws std::out_of_range for any other word.
    current->touch(phases.at(phase), {{finger, {x, y}}});
}

void step(int frames, float delta)
{
    for (int frame = 0; frame < frames; ++frame) {
        // Cleared before each frame, so after step(3) the count is that of the third frame alone.
        renderStats.drawCalls = 0;
        current->step(1, delta);
    }
}

void stepUntil(const ScriptHandler& condition)
{
    // A frame comes before each check, so even a condition that already holds costs one frame.
    const auto holds = [&] {
        step(1, StageHarness::kFrameTime);
        return callScript(condition) != 0;
    };
    ensure(waitUntil(holds), "the condition has not come true in time.");
}

void beginCase()
{
    current->freshScene();
    current->log.clear();
}

void fail(const std::string& report)
{
    std::string output;
    for (const std::string& line : current->log.lines())
        output += "\n" + line;
    ADD_FAILURE() << report << output;
    // The next failure then shows only the lines logged after this one.
    current->log.clear();
}

std::tuple<int, int, int> pixel(float x, float y)
{
    const ccColor3B color = current->pixelAt(x, y);
    return {color.r, color.g, color.b};
}

void bindStage(Module lua)
{
    // defaults() fills in the trailing arguments: stage.step() runs one frame of 1/60 second, and
    // stage.touch("began", 10, 20) uses finger 0.
    lua.function<&beginCase>("beginCase")
        .function<&fail>("fail")
        .function("takeErrors", [] { return current->takeErrors(); })
        .function("scene", [] { return current->scene(); })
        .function<&step>("step", defaults(1, StageHarness::kFrameTime))
        .function<&stepUntil>("waitUntil")
        .function<&touch>("touch", defaults(0))
        .function("type", [](const std::string& text) { current->typeText(text); })
        .function("backspace", [] { current->deleteBackward(); })
        .function("back", [] { current->pressKey(); })
        .function<&pixel>("pixel")
        .function("drawCalls", [] { return renderStats.drawCalls; })
        .function("screenshot", [](const std::string& path) { return current->saveScreenshot(path); })
        .function(
            "write",
            [](const std::string& name, std::string_view content) { return current->bundle.write(name, content); })
        .function<&sourcePath>("source")
        .function("logged", [](std::string_view text) { return current->log.count(text); })
        .function("objects", [] { return countObjects(); })
        .function("catalog", [] { return catalogValue(CCLuaEngine::currentStack()->catalog()); });
}

} // namespace

ScriptTest::ScriptTest()
{
    // Set before startEngine, since the prelude runs there and the functions it can call go
    // through this pointer.
    current = this;
    application.emplace();
    useAllBindings();
    for (const char* folder : {"tests/support/data/", "examples/showcase/"})
        CCFileUtils::sharedFileUtils()->addSearchPath(sourcePath(folder));
    startEngine();
}

ScriptTest::~ScriptTest()
{
    // The scene is emptied while the engine still exists, so errors that scripts raise on the way
    // out are in the count checked next.
    freshScene();
    EXPECT_EQ(takeErrors(), 0) << "script errors";
    curtain_audio::SimpleAudioEngine::end();
    CCScriptEngineHolder::purgeSharedHolder();
    stageCatalog.reset();
    application.reset();
}

void ScriptTest::startEngine()
{
    // The old engine goes before its stage catalog is replaced, as its functions were bound
    // through that catalog.
    CCScriptEngineHolder::purgeSharedHolder();
    CCScriptEngineHolder::sharedHolder()->setScriptEngine(CCLuaEngine::sharedEngine());
    stageCatalog = std::make_unique<binder::Catalog>();
    bindStage(Module(stack().luaState(), *stageCatalog).table("stage"));
    stack().executeScriptFile(sourcePath("tests/scripts/prelude.lua"));
}

int ScriptTest::takeErrors()
{
    // With 3 errors taken and a total of 5 this answers 2, and an immediate second call answers 0.
    const int before = std::exchange(m_errorsTaken, scriptErrorCount());
    return m_errorsTaken - before;
}

void ScriptTest::run(const std::string& code)
{
    // The final `return true` tells a finished chunk from a failed one, which answers 0. The block
    // lets the code end in a `return` of its own, and the newline keeps a trailing `--` comment
    // from swallowing the `end`.
    if (stack().executeString("do " + code + "\nend return true") == 0) {
        ADD_FAILURE() << "the script failed: " << code;
        // The failure is already reported, so its error is taken here and the destructor does not
        // report it again.
        takeErrors();
    }
}

std::string ScriptTest::eval(const std::string& expression)
{
    // The inner parentheses cut the expression to one value: a call that returns 1, 2 gives "1",
    // and one that returns nothing gives "nil" instead of an error.
    run("stage.value = tostring((" + expression + "))");
    lua_State* L = stack().luaState();
    const LuaStackGuard guard(L);
    lua_getglobal(L, "stage");
    lua_getfield(L, -1, "value");
    std::size_t length = 0;
    const char* text = lua_tolstring(L, -1, &length);
    // Copied by length, so zero bytes inside the string survive.
    return text ? std::string(text, length) : "";
}

} // namespace curtain::test
