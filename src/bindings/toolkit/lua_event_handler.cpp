/*
 * Turns native callbacks into calls of one script function, held in m_handler. Plain events ignore
 * what the function returns, while the table view's questions go through askHandler with a reader
 * that converts the result. Controls and the animation manager are remembered weakly, because they
 * hold this handler and strong references both ways would keep each other alive.
 */
#include "bindings/toolkit/lua_event_handler.h"

#include "bindings/toolkit/execute_handler.h"
#include "script/host/call_script.h"

namespace curtain {

namespace {

/// Any value that is no number counts as one cell, nil too, but false as none.
unsigned readCount(lua_State* L)
{
    // Lua also takes a numeric string for a number here, so "12" counts as 12 cells. After a
    // script error askHandler never gets here and answers 0.
    if (lua_isnumber(L, -1))
        return saturate<unsigned>(lua_tonumber(L, -1));
    return lua_isboolean(L, -1) ? lua_toboolean(L, -1) : 1;
}

CCSize readSize(lua_State* L)
{
    // An answer that is no CCSize gives a zero size.
    const CCSize* size = toNative<CCSize>(L, -1);
    return size ? *size : CCSizeZero;
}

// Returns a Ref so that the cell is still held after askHandler has cleaned up the Lua stack.
Ref<CCTableViewCell> readCell(lua_State* L)
{
    return toNative<CCTableViewCell>(L, -1);
}

} // namespace

LuaEventHandler* LuaEventHandler::create(ScriptHandler handler)
{
    auto* created = createWith<LuaEventHandler>(&CCLayer::init);
    created->handle(std::move(handler));
    return created;
}

LuaEventHandler* LuaEventHandler::createAppHandler(ScriptHandler handler)
{
    // Created on the first call only. The detached reference is never given back, so the handler
    // lasts for the rest of the program.
    static LuaEventHandler* const appHandler = Ref(create({})).detach();
    appHandler->handle(std::move(handler));
    return appHandler;
}

bool LuaEventHandler::calls(const ScriptHandler& function) const
{
    return isSameFunction(m_handler, function);
}

// Controls, menus, timelines and keys

void LuaEventHandler::listenTo(CCControl& control, CCControlEvent events)
{
    // Drops controls that have died and any earlier entry for this one, so a control is listed
    // once however often it is passed.
    std::erase_if(m_controls, [&](const CCControl* known) { return !known || known == &control; });
    m_controls.emplace_back(&control);
    control.addHeldTargetForControlEvents(this, curtain::controlAction(&LuaEventHandler::controlAction), events);
}

void LuaEventHandler::leaveControls()
{
    // The controls may hold the last references to this handler, and removing it from them could
    // otherwise destroy it in the middle of the loop.
    const Ref<LuaEventHandler> self = this;
    // The list is emptied before the loop, which then runs over its own copy.
    for (CCControl* control : std::exchange(m_controls, {})) {
        if (control)
            control->removeTargetForControlEvents(this, nullptr, ~CCControlEvent());
    }
}

void LuaEventHandler::listenTo(CCBAnimationManager& manager)
{
    m_animationManager = &manager;
    manager.setAnimationDelegate(this);
}

void LuaEventHandler::controlAction(CCObject* sender, CCControlEvent event)
{
    // A sender that is no control reaches the script as a null control.
    callScript(m_handler, dynamic_cast<CCControl*>(sender), event);
}

void LuaEventHandler::menuCallback(CCObject* sender)
{
    callScript(m_handler, sender);
}

void LuaEventHandler::animationSequenceCompleted(const std::string& name)
{
    callScript(m_handler, m_animationManager, name, this);
}

void LuaEventHandler::onBackKeyClicked()
{
    executeHandler(m_handler, kLuaEventKeyBack);
}

void LuaEventHandler::onMenuKeyClicked()
{
    executeHandler(m_handler, kLuaEventKeyMenu);
}

// Table views

unsigned LuaEventHandler::numberOfCellsInTableView(CCTableView* table)
{
    return askHandler(m_handler, readCount, "numberOfCells", table);
}

CCSize LuaEventHandler::tableCellSizeForIndex(CCTableView* table, unsigned index)
{
    // The index is passed on as the table view counts it, with no shift to Lua's counting from
    // one.
    return askHandler(m_handler, readSize, "cellSize", table, index);
}

CCTableViewCell* LuaEventHandler::tableCellAtIndex(CCTableView* table, unsigned index)
{
    // The spare cell is held here while the script runs. The script gets a fourth argument only
    // when there is one.
    const Ref<CCTableViewCell> spare = table->dequeueCell();
    const Ref<CCTableViewCell> answer = spare ? askHandler(m_handler, readCell, "cellAtIndex", table, index, spare)
                                              : askHandler(m_handler, readCell, "cellAtIndex", table, index);
    // With a spare cell, an error or an answer that is no cell gives that spare; without one the
    // result is null. Autorelease keeps the cell alive after the local references are gone.
    return Ref(answer ? answer : spare).autorelease();
}

// The script always gets four arguments, and the touch is null for the events forwarded below.
void LuaEventHandler::sendCellEvent(const char* name, CCTableView* table, CCTableViewCell* cell, CCTouch* touch)
{
    executeHandler(m_handler, name, table, cell, touch);
}

void LuaEventHandler::tableCellTouched(CCTableView* table, CCTableViewCell* cell)
{
    sendCellEvent("cellTouched", table, cell);
}

void LuaEventHandler::tableCellHighLight(CCTableView* table, CCTableViewCell* cell)
{
    sendCellEvent("cellHighlight", table, cell);
}

void LuaEventHandler::tableCellUnhighLight(CCTableView* table, CCTableViewCell* cell)
{
    sendCellEvent("cellUnhighlight", table, cell);
}

void LuaEventHandler::tableCellWillRecycle(CCTableView* table, CCTableViewCell* cell)
{
    sendCellEvent("cellWillRecycle", table, cell);
}

void LuaEventHandler::scrollViewDidScroll(CCScrollView* view)
{
    executeHandler(m_handler, "scroll", view);
}

void LuaEventHandler::scrollViewDidZoom(CCScrollView* view)
{
    executeHandler(m_handler, "zoom", view);
}

} // namespace curtain
