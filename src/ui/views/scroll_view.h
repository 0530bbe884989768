#pragma once

#include "base/script_engine.h"
#include "scene/actions/action_tween.h"
#include "stage/layer.h"

#include <map>
#include <vector>

namespace curtain {

class CCScrollView;

enum CCScrollViewDirection : int {
    kCCScrollViewDirectionNone = -1,
    kCCScrollViewDirectionHorizontal = 0,
    kCCScrollViewDirectionVertical = 1,
    kCCScrollViewDirectionBoth = 2,
};

class CCScrollViewDelegate {
public:
    virtual ~CCScrollViewDelegate() = default;

    virtual void scrollViewDidScroll(CCScrollView* /*view*/) {}
    virtual void scrollViewDidZoom(CCScrollView* /*view*/) {}
    /// A finger has lifted; the content may still be moving.
    virtual void scrollViewTouchEnded(CCScrollView* /*view*/) {}
};

/// A window onto a larger node, the container, which fingers drag, fling and pinch. Children that are added to the view
/// go to the container. The content size is the container's; the node's own size is the view size.
class CCScrollView : public CCLayer, public CCActionTweenDelegate {
public:
    enum ScriptEvent { kScrollViewScroll = 0, kScrollViewZoom = 1, kScrollViewStop = 2 };

    static CCScrollView* create();
    /// Without a container the view makes its own. Null when the container has another parent.
    static CCScrollView* create(const CCSize& viewSize, CCNode* container = nullptr);

    bool init() override { return initWithViewSize({200, 200}); }
    bool initWithViewSize(const CCSize& viewSize, CCNode* container = nullptr);

    const CCSize& getViewSize() const { return m_contentSize; }
    void setViewSize(const CCSize& size) { CCNode::setContentSize(size); }

    void setContentSize(const CCSize& size) override;
    const CCSize& getContentSize() const override { return m_container->getContentSize(); }

    /// Works out anew how far a fling may carry the content past its ends.
    void updateInset();
    CCPoint minContainerOffset() const;
    CCPoint maxContainerOffset() const { return CCPointZero; }

    /// Null before initialisation, and once the container has been removed.
    CCNode* getContainer() const { return hasChild(m_container) ? m_container.get() : nullptr; }
    /// Removes the old container. Null, and a node that belongs elsewhere, are ignored.
    void setContainer(CCNode* container);

    using CCNode::addChild;
    /// Moves the child's anchor to its corner, which scripts rely on.
    void addChild(CCNode* child, int zOrder, int tag) override;

    /// Whether a child of the container shows in the window.
    bool isNodeVisible(CCNode* node) const;

    /// The container's position.
    CCPoint getContentOffset() const { return m_container->getPosition(); }
    void setContentOffset(const CCPoint& offset, bool animated = false);
    void setContentOffsetInDuration(const CCPoint& offset, float duration);

    float getZoomScale() const { return m_container->getScale(); }
    void setZoomScale(float scale);
    void setZoomScale(float scale, bool animated);
    void setZoomScaleInDuration(float scale, float duration);
    /// Both are 1 at first.
    void setZoomLimits(float minScale, float maxScale);
    void updateTweenValue(float value, const std::string& key) override;

    /// The timers and actions of the container and its children.
    void pause(CCObject* sender);
    void resume(CCObject* sender);

    bool isDragging() const { return m_dragging; }
    bool isTouchMoved() const { return m_touchMoved; }
    bool isBounceable() const { return m_bounceable; }
    void setBounceable(bool bounceable) { m_bounceable = bounceable; }
    bool isClippingToBounds() const { return m_clippingToBounds; }
    void setClippingToBounds(bool clipping) { m_clippingToBounds = clipping; }
    CCScrollViewDirection getDirection() const { return m_direction; }
    virtual void setDirection(CCScrollViewDirection direction) { m_direction = direction; }
    CCScrollViewDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(CCScrollViewDelegate* delegate) { m_delegate = delegate; }

    // The view only keeps these; the delegates that the bindings install call them.
    void registerScriptHandler(ScriptHandler handler, int event) { m_scriptHandlers[event] = std::move(handler); }
    void unregisterScriptHandler(int event) { m_scriptHandlers.erase(event); }
    /// The handler's id, or 0.
    int getScriptHandler(int event) const;

    void setTouchEnabled(bool enabled) override;
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

    void onExit() override;

protected:
    /// Never null: a view without a container has an empty stand-in, which joins the tree with the first child.
    CCNode& container() const { return *m_container; }
    std::size_t touchCount() const { return m_touches.size(); }

    /// The window, in world space.
    CCRect getViewRect();

    /// The nearest offset at which the content can rest. An axis that does not scroll is left.
    CCPoint limitOffset(CCPoint offset) const;

    void childRemoved(CCNode& child) override;
    void visitContents() override;

private:
    bool adoptContainer(CCNode& container);
    void tellDelegate(void (CCScrollViewDelegate::*event)(CCScrollView*));
    void animatedScrollStep(float delta);
    void animatedScrollStopped();

    bool isTracking(const CCTouch* touch) const;
    void dropTouch(const CCTouch* touch);
    float fingerDistance() const;
    bool isBeyondDragThreshold(const CCPoint& move) const;
    CCPoint alongDirection(const CCPoint& move) const;
    void dragTo(const CCPoint& point);
    void startFling();
    void decelerateStep(float delta);
    void settleContainer();

    Ref<CCNode> m_container = makeRef<CCNode>();
    Weak<CCScrollViewDelegate> m_delegate;
    std::map<int, ScriptHandler> m_scriptHandlers;

    CCScrollViewDirection m_direction = kCCScrollViewDirectionBoth;
    bool m_bounceable = true;
    bool m_clippingToBounds = true;
    CCPoint m_minInset;
    CCPoint m_maxInset;
    float m_minScale = 1;
    float m_maxScale = 1;
    Weak<CCAction> m_scrollAnimation;

    std::vector<Ref<CCTouch>> m_touches;
    bool m_dragging = false;
    bool m_touchMoved = false;
    /// In this node's space; of two fingers, their middle.
    CCPoint m_touchPoint;
    /// How far apart the fingers were when the second landed, in the container's space; 0 after a single finger.
    float m_touchLength = 0;
    /// The last step of the drag, and from the release on the speed in points per frame.
    CCPoint m_scrollDistance;
    CCPoint m_previousScrollDistance;
};

} // namespace curtain
