/*
 * Changes what a sprite shows, either by flipping it once or by playing the frames of an
 * animation. For playback the constructor lays out when each frame is due within a loop, and each
 * update shows the frames that have come due since the last one. The frame shown before can be
 * saved at the start and put back at the stop. Nodes that are no sprites pass through the casts
 * untouched.
 */
#include "scene/actions/sprite_actions.h"

#include "gfx/animation.h"
#include "scene/sprites/sprite.h"

namespace curtain {

void CCFlipX::apply(CCNode& target, float /*progress*/)
{
    if (auto* sprite = dynamic_cast<CCSprite*>(&target))
        sprite->setFlipX(m_flip);
}

void CCFlipY::apply(CCNode& target, float /*progress*/)
{
    if (auto* sprite = dynamic_cast<CCSprite*>(&target))
        sprite->setFlipY(m_flip);
}

CCAnimate* CCAnimate::create(CCAnimation* animation)
{
    return animation ? makeAutoreleased<CCAnimate>(*animation) : nullptr;
}

CCAnimate::CCAnimate(CCAnimation& animation)
    : Copyable(animation.getDuration() * static_cast<float>(animation.getLoops()))
    , m_animation(&animation)
{
    float units = 0;
    for (unsigned i = 0; const auto* frame = animation.getFrames()->get<CCAnimationFrame>(i); ++i) {
        // Recorded before the frame's own delay is added, so the first frame is due at 0. Delays
        // of 1, 2 and 1 units give 0, 0.25 and 0.75.
        m_splitTimes.push_back(units / animation.getTotalDelayUnits());
        units += frame->getDelayUnits();
    }
}

// Building from the copied animation also computes the split times afresh. The tag is carried over
// by hand, and the playback state starts clean.
CCAnimate::CCAnimate(const CCAnimate& other)
    : CCAnimate(*copyOf(other.m_animation.get()))
{
    setTag(other.getTag());
}

CCAnimation* CCAnimate::currentAnimation() const
{
    return m_animation;
}

void CCAnimate::replaceAnimation(CCAnimation* animation)
{
    if (animation)
        m_animation = animation;
}

CCActionInterval* CCAnimate::reverse() const
{
    CCArray* frames = CCArray::createWithArray(m_animation->getFrames());
    // Works on a new array, so the order in the original animation stays as it is.
    frames->reverseObjects();
    CCAnimation* backwards = CCAnimation::create(frames, m_animation->getDelayPerUnit(), m_animation->getLoops());
    backwards->setRestoreOriginalFrame(m_animation->getRestoreOriginalFrame());
    return create(backwards);
}

void CCAnimate::onStart(CCNode& target)
{
    const auto* sprite = dynamic_cast<CCSprite*>(&target);
    m_savedFrame = sprite && m_animation->getRestoreOriginalFrame() ? sprite->displayFrame() : nullptr;
    m_nextFrame = 0;
    m_completedLoops = 0;
}

void CCAnimate::apply(CCNode& target, float progress)
{
    float intoLoop = progress;
    // At progress 1 the place in the loop stays 1 instead of wrapping to 0, so the last loop still
    // shows its remaining frames.
    if (progress < 1) {
        const float loops = progress * static_cast<float>(m_animation->getLoops());
        // With two loops, progress 0.75 is 1.5 loops: one is complete, the frames begin again, and
        // the place in the loop is 0.5.
        if (saturate<unsigned>(loops) > m_completedLoops) {
            m_completedLoops = saturate<unsigned>(loops);
            m_nextFrame = 0;
        }
        intoLoop = std::fmod(loops, 1.0f);
    }

    // The split time of an animation without delay units is NaN, and such a frame is due at once.
    for (; m_nextFrame < m_splitTimes.size() && !(m_splitTimes[m_nextFrame] > intoLoop); ++m_nextFrame) {
        auto* sprite = dynamic_cast<CCSprite*>(&target);
        // The split times stay those of the first animation after replaceAnimation, so a shorter
        // replacement may have no frame for this index.
        const auto* frame = m_animation->getFrames()->get<CCAnimationFrame>(m_nextFrame);
        if (sprite && frame && frame->getSpriteFrame())
            sprite->setDisplayFrame(frame->getSpriteFrame());
    }
}

void CCAnimate::onStop(CCNode& target)
{
    auto* sprite = dynamic_cast<CCSprite*>(&target);
    if (sprite && m_savedFrame && m_animation->getRestoreOriginalFrame())
        sprite->setDisplayFrame(m_savedFrame);
}

} // namespace curtain
