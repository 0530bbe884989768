#pragma once

#include "stage/layer.h"
#include "ui/widgets/widget.h"

namespace curtain::ui {

/// A layer that holds a tree of widgets, and gives each touch to the topmost of them that wants it. A touch that none
/// wants goes on to the nodes below. Before `init` the group has no root widget, and ignores what needs one.
class TouchGroup : public CCLayer {
public:
    static TouchGroup* create() { return createWith(&TouchGroup::init); }

    bool init() override;

    /// As large as the group.
    Widget* getRootWidget() const { return m_root; }
    void addWidget(Widget* widget);
    void removeWidget(Widget* widget);
    void clear();
    Widget* getWidgetByTag(int tag) const;
    Widget* getWidgetByName(const std::string& name) const;

    void setContentSize(const CCSize& size) override;
    void onEnter() override;
    void onExit() override;

    bool ccTouchCaptureBegan(CCTouch* touch, CCNode* target) override;
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

private:
    /// Tells all the other widgets that the touch is not for them.
    Ref<Widget> chooseWidget(const CCTouch& touch) const;
    bool holds(const CCNode& node) const;

    Ref<Widget> m_root;
    Widget::Widgets m_touchedWidgets;
    Ref<CCTouch> m_touch;
};

} // namespace curtain::ui
