#pragma once

// Actions that change what a sprite shows. They do nothing to any other node.

#include "stage/action.h"

#include <vector>

namespace curtain {

class CCAnimation;
class CCSpriteFrame;

class CCFlipX : public Copyable<CCFlipX, CCActionInstant> {
public:
    static CCFlipX* create(bool flip) { return makeAutoreleased<CCFlipX>(flip); }

    explicit CCFlipX(bool flip)
        : m_flip(flip)
    {
    }

    CCFiniteTimeAction* reverse() const override { return create(!m_flip); }

private:
    void apply(CCNode& target, float progress) override;

    bool m_flip;
};

class CCFlipY : public Copyable<CCFlipY, CCActionInstant> {
public:
    static CCFlipY* create(bool flip) { return makeAutoreleased<CCFlipY>(flip); }

    explicit CCFlipY(bool flip)
        : m_flip(flip)
    {
    }

    CCFiniteTimeAction* reverse() const override { return create(!m_flip); }

private:
    void apply(CCNode& target, float progress) override;

    bool m_flip;
};

/// Plays an animation, with all its loops. The timing is taken from the animation when the action is made.
class CCAnimate : public Copyable<CCAnimate, CCActionInterval> {
public:
    /// Null for a null animation.
    static CCAnimate* create(CCAnimation* animation);

    explicit CCAnimate(CCAnimation& animation);
    /// A copy plays a copy of the animation.
    CCAnimate(const CCAnimate& other);

    CCAnimation* currentAnimation() const;
    /// Null is ignored.
    void replaceAnimation(CCAnimation* animation);

    CCActionInterval* reverse() const override;

private:
    void onStart(CCNode& target) override;
    void apply(CCNode& target, float progress) override;
    void onStop(CCNode& target) override;

    Ref<CCAnimation> m_animation;
    /// For each frame, the share of a loop that passes before it.
    std::vector<float> m_splitTimes;
    Ref<CCSpriteFrame> m_savedFrame;
    unsigned m_nextFrame = 0;
    unsigned m_completedLoops = 0;
};

} // namespace curtain
