#pragma once

#include "bindings/toolkit/lua_event_handler.h"
#include "ui/controls/scale9_sprite.h"

namespace curtain {

/// A table view that one script function fills and listens to, with an optional scroll bar.
class LuaTableView : public CCTableView {
public:
    /// Loads the data at once. Null without a handler, and when the container has another parent.
    static LuaTableView* createWithHandler(LuaEventHandler* handler, const CCSize& viewSize, CCNode* container);

    ~LuaTableView() override;

    // Each of these joins the container. The node that had the role before stays there, but loses its children.
    // Bar and track are laid out by the next reload, and follow the content only when there is a scroll node too.
    void setScrollNode(CCNode* node);
    void setScrollBar(CCScale9Sprite* bar);
    void setScrollTrack(CCScale9Sprite* track);

    /// How far the bar is from the window's far edge, across the list.
    void setScrollOffset(float offset) { m_scrollOffset = offset; }

    void reloadData() override;

    void scrollViewDidScroll(CCScrollView* view) override;
    void scrollViewDidZoom(CCScrollView* view) override;

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;

private:
    /// The bar or the track.
    struct Strip {
        Weak<CCScale9Sprite> sprite;
        /// Its length before it was first stretched, which every layout goes by.
        std::optional<float> ownLength;
    };

    bool isVertical() const { return getDirection() == kCCScrollViewDirectionVertical; }
    /// Turns a vector into (across, along) the list, and back.
    CCPoint onAxes(const CCPoint& vector) const { return isVertical() ? vector : CCPoint(vector.y, vector.x); }

    void replacePart(Ref<CCNode> previous, CCNode* part, int zOrder);
    void replaceStrip(Strip& strip, CCScale9Sprite* sprite, int zOrder);

    CCPoint measure(Strip& strip) const;
    void stretch(CCScale9Sprite& sprite, float across, const CCPoint& size) const;
    void moveAlong(CCNode* part, float along) const;
    void layoutScrollBar();
    void updateScrollBar();

    void reportRelease(CCTouch& touch);

    Ref<LuaEventHandler> m_eventHandler;
    Weak<CCNode> m_scrollNode;
    Strip m_scrollBar;
    Strip m_scrollTrack;
    float m_scrollOffset = 0;
    float m_scrollBarMargin = 0;
};

} // namespace curtain
