#pragma once

#include "base/script_engine.h"
#include "stage/action.h"

namespace curtain {

/// Calls a script function with "start" and its target, and then in every frame with the progress and its target.
class LuaCallFuncInterval : public Copyable<LuaCallFuncInterval, CCActionInterval> {
public:
    static LuaCallFuncInterval* create(ScriptHandler handler, float duration);

    LuaCallFuncInterval(ScriptHandler handler, float duration);

private:
    void onStart(CCNode& target) override;
    void apply(CCNode& target, float progress) override;

    ScriptHandler m_handler;
};

} // namespace curtain
