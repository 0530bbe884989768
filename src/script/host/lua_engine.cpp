#include "script/host/lua_engine.h"

#include "base/array.h"
#include "base/boxed.h"
#include "base/set.h"
#include "stage/accelerometer.h"
#include "stage/keypad_dispatcher.h"
#include "stage/node.h"

namespace curtain {

namespace {

CCLuaEngine* theEngine = nullptr;

constexpr const char* kNodeEventNames[] = {"enter", "exit", "enterTransitionFinish", "exitTransitionStart", "cleanup"};
constexpr const char* kTouchPhaseNames[] = {"began", "moved", "ended", "cancelled", "added", "removed"};

/// One event table on the stack, which every listener of the event is given in turn.
class EventTable {
public:
    EventTable(CCLuaStack& stack, const CCLuaValueDict& fields)
        : m_stack(stack)
        , m_guard(stack.luaState())
    {
        stack.pushCCLuaValueDict(fields);
    }

    int sendTo(const CCScriptHandlePair& record) const
    {
        m_stack.pushValue(-1);
        return m_stack.executeFunctionByHandler(record.listener.id(), 1);
    }

    void sendToAll(CCNode& node, int event) const
    {
        node.forEachListener(event, [&](const CCScriptHandlePair& record) { sendTo(record); });
    }

private:
    CCLuaStack& m_stack;
    LuaStackGuard m_guard;
};

CCLuaValueDict touchPosition(const CCTouch& touch)
{
    const CCPoint now = touch.glLocation();
    const CCPoint before = touch.previousGLLocation();
    return {{"x", now.x}, {"y", now.y}, {"prevX", before.x}, {"prevY", before.y}};
}

CCLuaValueDict touchEvent(CCLuaValueDict fields, int phase, ccTouchesMode mode, int kind)
{
    fields["name"] = kTouchPhaseNames[phase];
    fields["mode"] = static_cast<int>(mode);
    fields["phase"] = kind == kCCTouchCapturing ? "capturing" : kind == kCCTouchTargeting ? "targeting" : "unknown";
    return fields;
}

int touchListenerEvent(int kind)
{
    return kind == kCCTouchCapturing ? NODE_TOUCH_CAPTURE_EVENT : NODE_TOUCH_EVENT;
}

void pushUnboxed(lua_State* L, CCObject* object)
{
    if (const auto* integer = dynamic_cast<CCInteger*>(object))
        push(L, integer->getValue());
    else if (const auto* text = dynamic_cast<CCString*>(object))
        push(L, text->text());
    else if (const auto* real = dynamic_cast<CCDouble*>(object))
        push(L, real->getValue());
    else if (const auto* single = dynamic_cast<CCFloat*>(object))
        push(L, single->getValue());
    else if (const auto* flag = dynamic_cast<CCBool*>(object))
        push(L, flag->getValue());
    else
        push(L, object);
}

} // namespace

CCLuaEngine* CCLuaEngine::sharedEngine()
{
    if (!theEngine)
        theEngine = new CCLuaEngine;
    return theEngine;
}

CCLuaStack* CCLuaEngine::currentStack()
{
    return theEngine ? theEngine->luaStack() : nullptr;
}

CCLuaEngine::CCLuaEngine()
    : m_stack(makeRef<CCLuaStack>())
{
    // Not through `create`: the pool would keep the Lua state alive beyond an engine that is replaced in this frame.
    m_stack->init();
}

CCLuaEngine::~CCLuaEngine()
{
    theEngine = nullptr;
}

int CCLuaEngine::executeNodeEvent(CCNode* node, int code)
{
    if (code >= kCCNodeOnEnter && code <= kCCNodeOnCleanup)
        EventTable(*m_stack, {{"name", kNodeEventNames[code]}}).sendToAll(*node, NODE_EVENT);
    return 0;
}

int CCLuaEngine::executeNodeEnterFrameEvent(CCNode* node, float delta)
{
    node->forEachListener(NODE_ENTER_FRAME_EVENT,
                          [&](const CCScriptHandlePair& record) { m_stack->call(record.listener.id(), delta); });
    return 0;
}

int CCLuaEngine::executeMenuItemEvent(CCNode* item)
{
    item->forEachListener(MENU_ITEM_CLICKED_EVENT, [&](const CCScriptHandlePair& record) {
        m_stack->call(record.listener.id(), item->getTag(), CCLuaValue(item, "CCMenuItem"));
    });
    return 0;
}

int CCLuaEngine::executeNodeTouchEvent(CCNode* node, int phase, CCTouch* touch, int kind)
{
    if (phase < kCCTouchBegan || phase > kCCTouchCancelled)
        return 0;

    const EventTable table(*m_stack, touchEvent(touchPosition(*touch), phase, kCCTouchesOneByOne, kind));
    const bool answerCounts = phase == kCCTouchBegan || (phase == kCCTouchMoved && kind == kCCTouchCapturing);
    int result = 1;
    node->forEachListener(touchListenerEvent(kind), [&](CCScriptHandlePair& record) {
        record.enabled |= phase == kCCTouchBegan;
        if (!record.enabled || table.sendTo(record) != 0 || !answerCounts)
            return;
        result = 0;
        // A capturing listener that refuses still hears the rest of the touch.
        record.enabled = kind == kCCTouchCapturing;
    });
    return result;
}

int CCLuaEngine::executeNodeTouchesEvent(CCNode* node, int phase, CCSet* touches, int kind)
{
    if (phase < kCCTouchBegan || phase > kCCTouchRemoved)
        return 0;

    CCLuaValueDict points;
    for (CCObject* member : *touches) {
        if (const auto* touch = dynamic_cast<CCTouch*>(member)) {
            const std::string id = std::to_string(touch->getID());
            CCLuaValueDict point = touchPosition(*touch);
            point["id"] = id;
            points[id] = std::move(point);
        }
    }
    EventTable(*m_stack, touchEvent({{"points", std::move(points)}}, phase, kCCTouchesAllAtOnce, kind))
        .sendToAll(*node, touchListenerEvent(kind));
    return 1;
}

int CCLuaEngine::executeKeypadEvent(CCNode* node, int keyType)
{
    if (keyType == kTypeBackClicked || keyType == kTypeMenuClicked)
        EventTable(*m_stack, {{"name", "clicked"}, {"key", keyType == kTypeBackClicked ? "back" : "menu"}})
            .sendToAll(*node, KEYPAD_EVENT);
    return 0;
}

int CCLuaEngine::executeAccelerometerEvent(CCNode* node, const CCAcceleration& acceleration)
{
    const auto& [x, y, z, timestamp] = acceleration;
    EventTable(*m_stack, {{"name", "changed"}, {"x", x}, {"y", y}, {"z", z}, {"timestamp", timestamp}})
        .sendToAll(*node, ACCELERATE_EVENT);
    return 0;
}

int CCLuaEngine::executeNotificationEvent(const std::string& name, CCObject* object, int handler)
{
    return m_stack->call(handler, name, object);
}

int CCLuaEngine::executeCallFuncActionEvent(int handler, CCNode* target)
{
    return target ? m_stack->call(handler, target) : m_stack->call(handler);
}

int CCLuaEngine::executeSchedule(int handler, float delta)
{
    return m_stack->call(handler, delta);
}

int CCLuaEngine::executeEvent(int handler, const std::string& name, CCObject* object, const char* typeName)
{
    if (!object)
        return m_stack->call(handler, name);
    return m_stack->call(handler, name, CCLuaValue(object, typeName ? typeName : "CCObject"));
}

int CCLuaEngine::executeEventWithArgs(int handler, CCArray* arguments)
{
    const int count = arguments ? static_cast<int>(arguments->count()) : 0;
    if (!arguments || !lua_checkstack(m_stack->luaState(), count + LUA_MINSTACK))
        return 0;
    const std::vector<Ref<CCObject>> held(arguments->begin(), arguments->end());
    m_stack->pushProtected(count, [&](lua_State* L) {
        for (CCObject* argument : held)
            pushUnboxed(L, argument);
    });
    return m_stack->executeFunctionByHandler(handler, count);
}

bool CCLuaEngine::parseConfig(int type, const std::string& text)
{
    const LuaStackGuard guard(m_stack->luaState());
    m_stack->pushInt(type);
    m_stack->pushString(text);
    return m_stack->executeGlobalFunction("__onParseConfig", 2) != 0;
}

} // namespace curtain
