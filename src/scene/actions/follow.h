#pragma once

#include "base/geometry.h"
#include "stage/action.h"

namespace curtain {

/// Scrolls its target so that another node stays in the middle of the screen, until that node leaves the stage.
class CCFollow : public Copyable<CCFollow, CCAction> {
public:
    /// Nothing beyond the world is shown; the zero rectangle sets no limits. Null for a null node.
    static CCFollow* create(CCNode* followed, const CCRect& world = CCRectZero);

    CCFollow(CCNode& followed, const CCRect& world);

    bool isBoundarySet() const { return m_boundarySet; }
    /// Scripts know it by this spelling.
    void setBoudarySet(bool set) { m_boundarySet = set; }

    void step(float delta) override;
    bool isDone() const override;

private:
    Ref<CCNode> m_followed;
    CCPoint m_screenCenter;
    bool m_boundarySet;
    bool m_worldFitsScreen = false;
    /// The range of the target's position.
    CCPoint m_lowest;
    CCPoint m_highest;
};

} // namespace curtain
