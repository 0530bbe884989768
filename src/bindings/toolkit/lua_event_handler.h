#pragma once

#include "authoring/documents/animation_manager.h"
#include "ui/controls/control.h"
#include "ui/views/table_view.h"

namespace curtain {

enum {
    kLuaEventKeyBack = 1,
    kLuaEventKeyMenu = 2,
    kLuaEventAppEnterBackground = 4,
    kLuaEventAppEnterForeground = 8,
};

/// Stands in wherever the engine wants a native listener, and passes every event to one script function: those of
/// controls, menu items, the keys, a document's timelines and a table view. Without a function it does nothing.
class LuaEventHandler : public CCLayer,
                        public CCBAnimationManagerDelegate,
                        public CCTableViewDelegate,
                        public CCTableViewDataSource {
public:
    static LuaEventHandler* create(ScriptHandler handler);

    /// The same handler every time, now with this function. Nothing in the engine sends it events.
    static LuaEventHandler* createAppHandler(ScriptHandler handler);

    /// Replaces the function.
    void handle(ScriptHandler handler) { m_handler = std::move(handler); }
    bool calls(const ScriptHandler& function) const;

    /// The control holds the handler from then on.
    void listenTo(CCControl& control, CCControlEvent events);
    void leaveControls();

    /// Becomes the manager's delegate, which the manager holds.
    void listenTo(CCBAnimationManager& manager);

    void controlAction(CCObject* sender, CCControlEvent event);
    void menuCallback(CCObject* sender);
    void animationSequenceCompleted(const std::string& name) override;

    void onBackKeyClicked() override;
    void onMenuKeyClicked() override;

    // The function is given the name of the question or event, and the table.

    unsigned numberOfCellsInTableView(CCTableView* table) override;
    CCSize tableCellSizeForIndex(CCTableView* table, unsigned index) override;
    /// The function is offered a cell from the queue, which is used unless it answers another.
    CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned index) override;

    void sendCellEvent(const char* name, CCTableView* table, CCTableViewCell* cell, CCTouch* touch = nullptr);
    void tableCellTouched(CCTableView* table, CCTableViewCell* cell) override;
    void tableCellHighLight(CCTableView* table, CCTableViewCell* cell) override;
    void tableCellUnhighLight(CCTableView* table, CCTableViewCell* cell) override;
    void tableCellWillRecycle(CCTableView* table, CCTableViewCell* cell) override;

    void scrollViewDidScroll(CCScrollView* view) override;
    void scrollViewDidZoom(CCScrollView* view) override;

private:
    ScriptHandler m_handler;
    Weak<CCBAnimationManager> m_animationManager;
    std::vector<Weak<CCControl>> m_controls;
};

} // namespace curtain
