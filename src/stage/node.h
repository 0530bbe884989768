#pragma once

#include "base/affine_transform.h"
#include "base/color.h"
#include "base/scheduler.h"
#include "stage/child_list.h"
#include "stage/script_event_dispatcher.h"
#include "stage/touch.h"

#include <memory>
#include <string>

namespace curtain {

class CCAction;
class CCActionManager;
class CCCamera;
class CCComponent;
class CCComponentContainer;
class CCGLProgram;
class CCScene;
class GridCapture;

inline constexpr int kCCNodeTagInvalid = -1;

/// The base of everything on the screen: a transform, children, colour, and the node's share of actions, timers,
/// components and touches. Entering, leaving and cleaning up run script listeners, which may change the tree at will.
/// A class that overrides one form of an overloaded operation keeps the others in sight with `using CCNode::name`.
class CCNode : public CCScriptEventDispatcher, public CCTouchDelegate {
public:
    /// The tree is walked by recursion, so it may be no deeper than this.
    static constexpr unsigned kMaxDepth = 1024;

    static CCNode* create();

    CCNode();
    ~CCNode() override;

    virtual bool init() { return true; }

    // Geometry. Angles are degrees, clockwise.

    virtual void setPosition(const CCPoint& position);
    virtual const CCPoint& getPosition() const { return m_position; }
    virtual void setPosition(float x, float y) { setPosition(CCPoint(x, y)); }
    virtual void getPosition(float* x, float* y) const;
    virtual void setPositionX(float x) { setPosition(CCPoint(x, m_position.y)); }
    virtual float getPositionX() const { return m_position.x; }
    virtual void setPositionY(float y) { setPosition(CCPoint(m_position.x, y)); }
    virtual float getPositionY() const { return m_position.y; }

    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    virtual float getScale() const { return m_scaleX; }
    virtual void setScaleX(float scale);
    virtual float getScaleX() const { return m_scaleX; }
    virtual void setScaleY(float scale);
    virtual float getScaleY() const { return m_scaleY; }

    virtual void setRotation(float angle);
    virtual float getRotation() const { return m_rotationX; }
    virtual void setRotationX(float angle);
    virtual float getRotationX() const { return m_rotationX; }
    virtual void setRotationY(float angle);
    virtual float getRotationY() const { return m_rotationY; }

    virtual void setSkewX(float angle);
    virtual float getSkewX() const { return m_skewX; }
    virtual void setSkewY(float angle);
    virtual float getSkewY() const { return m_skewY; }

    /// As a fraction of the content size.
    virtual void setAnchorPoint(const CCPoint& anchor);
    virtual const CCPoint& getAnchorPoint() const { return m_anchorPoint; }
    virtual const CCPoint& getAnchorPointInPoints() const { return m_anchorPointInPoints; }
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    virtual bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }

    virtual void setContentSize(const CCSize& size);
    virtual const CCSize& getContentSize() const { return m_contentSize; }

    virtual void setVertexZ(float z) { m_vertexZ = z; }
    virtual float getVertexZ() const { return m_vertexZ; }

    virtual void setVisible(bool visible) { m_visible = visible; }
    virtual bool isVisible() const { return m_visible; }

    // Transforms and boxes

    virtual CCAffineTransform nodeToParentTransform();
    virtual CCAffineTransform parentToNodeTransform();
    virtual CCAffineTransform nodeToWorldTransform();
    virtual CCAffineTransform worldToNodeTransform();

    /// Follows the node's own transform, but only until that next changes.
    void setAdditionalTransform(const CCAffineTransform& transform);

    // The AR forms measure node space from the anchor point. A null touch gives the zero point.
    CCPoint convertToNodeSpace(const CCPoint& worldPoint);
    CCPoint convertToWorldSpace(const CCPoint& nodePoint);
    CCPoint convertToNodeSpaceAR(const CCPoint& worldPoint);
    CCPoint convertToWorldSpaceAR(const CCPoint& nodePoint);
    CCPoint convertTouchToNodeSpace(CCTouch* touch);
    CCPoint convertTouchToNodeSpaceAR(CCTouch* touch);

    /// The content, in the parent's space.
    virtual CCRect boundingBox();

    /// Where the node can be touched, in world space: the box that was set, or else one around the content of the node
    /// and its visible descendants.
    virtual CCRect getCascadeBoundingBox();
    virtual void setCascadeBoundingBox(const CCRect& box) { m_cascadeBoundingBox = box; }
    virtual void resetCascadeBoundingBox() { m_cascadeBoundingBox = CCRectZero; }

    // The tree. The shorter forms call the longest, which is the one to override; see also the hooks further down.

    /// Does nothing unless canAddChild.
    virtual void addChild(CCNode* child, int zOrder, int tag);
    virtual void addChild(CCNode* child, int zOrder);
    virtual void addChild(CCNode* child);

    /// False for null, for a node that has a parent or is an ancestor, and beyond kMaxDepth. A class that takes only
    /// some kinds of child narrows this.
    virtual bool canAddChild(const CCNode* child) const;
    bool hasChild(const CCNode* child) const { return child && m_children.contains(*child); }

    /// Cleaning up stops the actions and timers of the child and its descendants.
    virtual void removeChild(CCNode* child, bool cleanup);
    virtual void removeChild(CCNode* child) { removeChild(child, true); }
    virtual void removeChildByTag(int tag, bool cleanup);
    virtual void removeChildByTag(int tag) { removeChildByTag(tag, true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeSelf() { removeFromParentAndCleanup(true); }

    /// What native code walks. Adding or removing a child changes it, so copy it where a listener might run.
    const ChildList::Nodes& children() const { return m_children.nodes(); }

    /// What scripts get; see ChildList::array.
    virtual CCArray* getChildren() { return m_children.array(); }
    virtual unsigned getChildrenCount() const { return static_cast<unsigned>(m_children.size()); }
    virtual CCNode* getChildByTag(int tag) const { return m_children.findByTag(tag); }

    /// Only names a parent; it adds to and removes from no list. Null switches touch off. A loop is refused.
    virtual void setParent(CCNode* parent);
    virtual CCNode* getParent() const { return m_parent; }

    /// The scene at the root, while the node is running.
    virtual CCScene* getScene();

    virtual void setZOrder(int zOrder);
    virtual int getZOrder() const { return m_zOrder; }
    /// Sets the z-order without telling the parent.
    virtual void storeZOrder(int zOrder) { m_zOrder = zOrder; }
    virtual void setOrderOfArrival(unsigned order) { m_orderOfArrival = order; }
    virtual unsigned getOrderOfArrival() const { return m_orderOfArrival; }

    /// The child goes after the others of that z-order.
    virtual void reorderChild(CCNode* child, int zOrder);
    virtual void sortAllChildren();

    // What a node carries

    virtual void setTag(int tag) { m_tag = tag; }
    virtual int getTag() const { return m_tag; }
    virtual void setUserPointer(void* pointer) { m_userPointer = pointer; }
    virtual void* getUserPointer() const { return m_userPointer; }
    virtual void setUserObject(CCObject* object) { m_userObject = object; }
    virtual CCObject* getUserObject() const { return m_userObject; }
    virtual void setGrid(GridCapture* grid);
    virtual GridCapture* getGrid() const;
    virtual void setShaderProgram(CCGLProgram* program);
    virtual CCGLProgram* getShaderProgram() const;
    virtual void setServerStateFlags(int flags) { m_serverStateFlags = flags; }
    virtual int getServerStateFlags() const { return m_serverStateFlags; }

    /// Made on first request.
    virtual CCCamera* getCamera();

    CCComponent* getComponent(const std::string& name) const;
    virtual bool addComponent(CCComponent* component);
    virtual bool removeComponent(const std::string& name);
    virtual bool removeComponent(CCComponent* component);
    virtual void removeAllComponents();

    // Life on the stage. The caller holds the node. After the base's onEnter a listener may have removed it again.

    virtual bool isRunning() const { return m_running; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionStart();
    virtual void onExit();
    virtual void cleanup();

    // Drawing

    /// Draws the node and its descendants, under the node's transform and through its grid.
    virtual void visit();
    /// Draws the node itself, in its own space.
    virtual void draw() {}

    /// Multiplies the node's transform and camera onto the model-view matrix.
    void transform();
    void transformAncestors();

    /// How a batch node reaches the descendants that it draws without visiting them.
    virtual void updateTransform();

    /// The node's place in the last frame that reached it, counted from 1. The highest is offered a touch first.
    unsigned getDrawOrder() const { return m_drawOrder; }

    // Colour. What is displayed is the node's own value times that of the ancestors that cascade theirs.

    virtual void setColor(const ccColor3B& color);
    virtual const ccColor3B& getColor() const { return m_realColor; }
    virtual const ccColor3B& getDisplayedColor() const { return m_displayedColor; }
    virtual void updateDisplayedColor(const ccColor3B& parentColor);
    virtual void setCascadeColorEnabled(bool enabled) { m_cascadeColorEnabled = enabled; }
    virtual bool isCascadeColorEnabled() const { return m_cascadeColorEnabled; }

    virtual void setOpacity(std::uint8_t opacity);
    virtual std::uint8_t getOpacity() const { return m_realOpacity; }
    virtual std::uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
    virtual void setCascadeOpacityEnabled(bool enabled) { m_cascadeOpacityEnabled = enabled; }
    virtual bool isCascadeOpacityEnabled() const { return m_cascadeOpacityEnabled; }

    virtual void setOpacityModifyRGB(bool modify);
    virtual bool isOpacityModifyRGB() const { return m_opacityModifyRGB; }

    // Actions and timers. Both wait while the node is not running.

    /// Answers the action.
    CCAction* runAction(CCAction* action);
    void stopAllActions();
    void stopAction(CCAction* action);
    void stopActionByTag(int tag);
    CCAction* getActionByTag(int tag) const;
    unsigned numberOfRunningActions() const;

    /// From then on `update` runs every frame: it raises the enter-frame event and updates the components.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void update(float delta) override;

    void scheduleSelector(ScheduleSelector selector, float interval = 0, unsigned repeat = kCCRepeatForever,
                          float delay = 0);
    void unscheduleSelector(ScheduleSelector selector);
    void unscheduleAllSelectors();

    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    virtual void setActionManager(CCActionManager* manager);
    virtual CCActionManager* getActionManager() const;
    virtual void setScheduler(CCScheduler* scheduler);
    virtual CCScheduler* getScheduler() const { return m_scheduler; }

    // Touches. The scene decides who gets them; by default every operation passes them to the script listeners.

    virtual void setTouchEnabled(bool enabled);
    virtual bool isTouchEnabled() const { return m_touchEnabled; }
    /// A ccTouchesMode; any other value is ignored.
    virtual void setTouchMode(int mode);
    virtual int getTouchMode() const { return m_touchMode; }
    /// Off, neither the node nor its descendants are offered touches.
    virtual void setTouchCaptureEnabled(bool enabled) { m_touchCaptureEnabled = enabled; }
    virtual bool isTouchCaptureEnabled() const { return m_touchCaptureEnabled; }
    /// On, a touch that was offered to the node is not offered to those below it.
    virtual void setTouchSwallowEnabled(bool enabled) { m_touchSwallowEnabled = enabled; }
    virtual bool isTouchSwallowEnabled() const { return m_touchSwallowEnabled; }

    virtual void addToSceneTouchList();
    virtual void removeFromSceneTouchList();

    /// False keeps the touch from its target, which is this node or a descendant.
    virtual bool ccTouchCaptureBegan(CCTouch* touch, CCNode* target);
    virtual bool ccTouchCaptureMoved(CCTouch* touch, CCNode* target);
    virtual void ccTouchCaptureEnded(CCTouch* touch, CCNode* target);
    virtual void ccTouchCaptureCancelled(CCTouch* touch, CCNode* target);
    virtual void ccTouchesCaptureBegan(CCSet* touches, CCNode* target);
    virtual void ccTouchesCaptureMoved(CCSet* touches, CCNode* target);
    virtual void ccTouchesCaptureEnded(CCSet* touches, CCNode* target);
    virtual void ccTouchesCaptureCancelled(CCSet* touches, CCNode* target);
    virtual void ccTouchesCaptureAdded(CCSet* touches, CCNode* target);
    virtual void ccTouchesCaptureRemoved(CCSet* touches, CCNode* target);

    /// Claims the touch whatever the listeners answer, which scripts rely on.
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;
    void ccTouchesBegan(CCSet* touches, CCEvent* event) override;
    void ccTouchesMoved(CCSet* touches, CCEvent* event) override;
    void ccTouchesEnded(CCSet* touches, CCEvent* event) override;
    void ccTouchesCancelled(CCSet* touches, CCEvent* event) override;
    virtual void ccTouchesAdded(CCSet* touches, CCEvent* event);
    virtual void ccTouchesRemoved(CCSet* touches, CCEvent* event);

    /// The listeners' answer, or 1 without listeners. The phase is a ccTouchPhase and the kind a ccTouchKind.
    virtual int dispatchScriptTouchEvent(int phase, CCTouch* touch, int kind);
    virtual int dispatchScriptTouchesEvent(int phase, CCSet* touches, int kind);

protected:
    /// For a class that keeps records of its children. Each is called exactly once as the list changes, by whatever
    /// road: before the child enters, and after it has left. Neither is called when the parent is destroyed.
    virtual void childAdded(CCNode& /*child*/) {}
    virtual void childRemoved(CCNode& /*child*/) {}

    /// Called by every setter that changes the node-to-parent transform.
    virtual void markTransformDirty() { m_transformDirty = m_inverseDirty = true; }

    /// The heart of `visit`, with the transform in place: children below z-order 0, `draw`, and the other children.
    /// A class that clips or batches its children overrides this.
    virtual void visitContents();

    void stampDrawOrder();
    static void restartDrawOrder();

    /// Makes the node's program current, with the matrices of the moment. False when the node has no program.
    [[nodiscard]] bool useShaderProgram();

    CCPoint m_position;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotationX = 0;
    float m_rotationY = 0;
    float m_skewX = 0;
    float m_skewY = 0;
    float m_vertexZ = 0;
    bool m_transformDirty = true;
    bool m_inverseDirty = true;
    bool m_additionalTransformDirty = false;
    bool m_ignoreAnchorPointForPosition = false;
    bool m_visible = true;
    bool m_reorderChildDirty = false;
    CCPoint m_anchorPoint;
    CCPoint m_anchorPointInPoints;
    CCSize m_contentSize;
    CCAffineTransform m_transform;
    CCAffineTransform m_additionalTransform;

    ccColor3B m_realColor = ccWHITE;
    ccColor3B m_displayedColor = ccWHITE;
    std::uint8_t m_realOpacity = 255;
    std::uint8_t m_displayedOpacity = 255;
    bool m_opacityModifyRGB = false;
    bool m_cascadeColorEnabled = false;
    bool m_cascadeOpacityEnabled = false;

private:
    friend class ChildList;

    CCAffineTransform computeTransform() const;
    void updateAnchorPointInPoints();
    GridCapture* activeGrid() const;
    bool canBeParentOf(const CCNode& node) const;
    unsigned subtreeHeight() const;
    void detachChild(CCNode& child, bool cleanup);
    template <class Call>
    void tellChildren(Call call);
    void raiseNodeEvent(ccNodeEvent code);

    bool m_running = false;
    bool m_beingVisited = false;
    bool m_beingRemoved = false;
    int m_zOrder = 0;
    unsigned m_orderOfArrival = 0;
    unsigned m_drawOrder = 0;
    int m_tag = kCCNodeTagInvalid;

    /// The node whose list has this one, and where. That is the parent, unless setParent has named another.
    CCNode* m_holder = nullptr;
    std::size_t m_slot = 0;
    Weak<CCNode> m_parent;
    ChildList m_children;

    Ref<GridCapture> m_grid;
    Ref<CCCamera> m_camera;
    Ref<CCGLProgram> m_shaderProgram;
    int m_serverStateFlags = 0;

    bool m_touchEnabled = false;
    bool m_touchCaptureEnabled = true;
    bool m_touchSwallowEnabled = true;
    int m_touchMode = kCCTouchesOneByOne;
    CCRect m_cascadeBoundingBox;
    CCAffineTransform m_inverse;

    void* m_userPointer = nullptr;
    Ref<CCObject> m_userObject;
    Ref<CCScheduler> m_scheduler;
    Ref<CCActionManager> m_actionManager;
    std::unique_ptr<CCComponentContainer> m_components;
};

} // namespace curtain
