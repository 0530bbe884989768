#pragma once

#include "stage/layer.h"

namespace curtain {

class TouchRouter;

/// The root of a tree that the director runs. It takes touches on behalf of its nodes, and is no target itself.
class CCScene : public CCLayer {
public:
    static CCScene* create();

    CCScene();
    ~CCScene() override;

    bool init() override;

    /// A transition answers the scenes that it leads to and from; any other scene answers null.
    /// The director leaves it to a transition to enter the one and to exit the other, if that is still running.
    /// When something else replaces a transition early, the director exits it and its incoming scene, and cleans up
    /// what is no longer on the stack. So a transition that exits before its end must put both scenes to rest.
    virtual CCScene* getIncomingScene() const { return nullptr; }
    virtual CCScene* getOutgoingScene() const { return nullptr; }

    /// Whether the scene has been cleaned up since it last ran.
    bool isCleanedUp() const { return m_cleanedUp; }

    void onEnter() override;
    /// Cancels the touches that its nodes hold: their ends may never arrive.
    void onExit() override;
    void cleanup() override;
    void visit() override;

    CCScene* getScene() override { return this; }

    /// For the scene's running nodes, as they switch touch on and off.
    void addTouchTarget(CCNode* node);
    void removeTouchTarget(CCNode* node);

    void addToSceneTouchList() override {}
    void removeFromSceneTouchList() override {}
    void setTouchEnabled(bool /*enabled*/) override {}
    bool isTouchEnabled() const override { return true; }
    void setTouchMode(int /*mode*/) override {}
    int getTouchMode() const override { return kCCTouchesAllAtOnce; }
    void setTouchCaptureEnabled(bool /*enabled*/) override {}
    bool isTouchCaptureEnabled() const override { return true; }
    void setTouchSwallowEnabled(bool /*enabled*/) override {}
    bool isTouchSwallowEnabled() const override { return false; }

    bool ccTouchBegan(CCTouch*, CCEvent*) override { return true; }
    void ccTouchMoved(CCTouch*, CCEvent*) override {}
    void ccTouchEnded(CCTouch*, CCEvent*) override {}
    void ccTouchCancelled(CCTouch*, CCEvent*) override {}
    void ccTouchesBegan(CCSet* touches, CCEvent* event) override;
    void ccTouchesMoved(CCSet* touches, CCEvent* event) override;
    void ccTouchesEnded(CCSet* touches, CCEvent* event) override;
    void ccTouchesCancelled(CCSet* touches, CCEvent* event) override;

private:
    std::unique_ptr<TouchRouter> m_router;
    bool m_registered = false;
    bool m_cleanedUp = false;
};

} // namespace curtain
