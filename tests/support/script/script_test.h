#pragma once

#include "script/host/lua_engine.h"
#include "script/host/lua_log.h"
#include "support/files/test_bundle.h"
#include "support/log_capture.h"
#include "support/stage/stage_test.h"

namespace curtain::test {

/// Comes before the stage in ScriptTest, so that the director starts and ends with these in place.
struct ScriptSurroundings {
    LogCapture log;
    TestBundle bundle;
};

/// A stage with a script engine that has every binding, and the helpers of tests/scripts/prelude.lua.
/// A script error that the test has not taken fails it.
class ScriptTest : public ScriptSurroundings, public StageTest {
public:
    /// How many script errors there have been since the last call.
    int takeErrors();

protected:
    ScriptTest();
    ~ScriptTest() override;

    /// Replaces the engine by a new one.
    void startEngine();

    CCLuaStack& stack() const { return *CCLuaEngine::currentStack(); }

    /// An error in the code fails the test.
    void run(const std::string& code);

    /// The value of a Lua expression, through `tostring`.
    std::string eval(const std::string& expression);

private:
    /// The count goes on over the whole process, so a test takes only what comes after it starts.
    int m_errorsTaken = scriptErrorCount();
};

} // namespace curtain::test
