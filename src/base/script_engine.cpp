#include "base/script_engine.h"

namespace curtain {

CCScriptEngineHolder* CCScriptEngineHolder::sharedHolder()
{
    static auto* holder = new CCScriptEngineHolder;
    return holder;
}

void CCScriptEngineHolder::setScriptEngine(CCScriptEngineProtocol* engine)
{
    if (engine == m_engine.get())
        return;
    // Two steps: objects that die with the old engine must find neither it nor the new one installed.
    m_engine.reset();
    m_engine.reset(engine);
}

ScriptHandler::ScriptHandler(int id)
    : m_owner(id == 0 ? nullptr : new Owner{id})
{
}

ScriptHandler::Owner::~Owner()
{
    if (CCScriptEngineProtocol* engine = scriptEngine())
        engine->removeScriptHandler(id);
}

} // namespace curtain
