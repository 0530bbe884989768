/*
 * Builds animations from sprite frames, files or textures and keeps a running total of their delay
 * units. The ways of adding a frame all end in addFrame, which appends to the array and raises the
 * total; setFrames swaps the array alone.
 */
#include "gfx/animation.h"

#include "base/array_members.h"
#include "base/log.h"
#include "gfx/texture_cache.h"

namespace curtain {

bool CCAnimationFrame::initWithSpriteFrame(CCSpriteFrame* spriteFrame, float delayUnits, CCDictionary* userInfo)
{
    m_spriteFrame = spriteFrame;
    m_delayUnits = delayUnits;
    m_userInfo = userInfo;
    return true;
}

CCObject* CCAnimationFrame::copyInto() const
{
    auto copy = makeRef<CCAnimationFrame>();
    // The sprite frame and the user info go through copyOf, whereas a copied CCAnimation takes
    // over the same frame objects.
    copy->initWithSpriteFrame(copyOf(getSpriteFrame()), m_delayUnits, copyOf(getUserInfo()));
    return copy.detach();
}

CCAnimation* CCAnimation::create()
{
    return makeAutoreleased<CCAnimation>();
}

CCAnimation* CCAnimation::create(const CCArray* animationFrames, float delayPerUnit, unsigned loops)
{
    CCAnimation* animation = create();
    animation->m_delayPerUnit = delayPerUnit;
    animation->m_loops = loops;
    // Frames of 1, 2 and 1 units at 0.5 seconds per unit make a total of 4 and a duration of 2
    // seconds.
    for (CCAnimationFrame* frame : membersOf<CCAnimationFrame>(animationFrames, "CCAnimationFrame"))
        animation->addFrame(*frame);
    return animation;
}

CCAnimation* CCAnimation::createWithSpriteFrames(const CCArray* spriteFrames, float delay)
{
    CCAnimation* animation = create(nullptr, delay);
    for (CCSpriteFrame* frame : membersOf<CCSpriteFrame>(spriteFrames, "CCSpriteFrame"))
        animation->addSpriteFrame(frame);
    return animation;
}

void CCAnimation::addFrame(CCAnimationFrame& frame)
{
    m_frames->addObject(&frame);
    m_totalDelayUnits += frame.getDelayUnits();
}

void CCAnimation::addSpriteFrame(CCSpriteFrame* spriteFrame)
{
    if (!spriteFrame)
        return CCEngineLog("An animation cannot take a missing sprite frame");
    const auto frame = makeRef<CCAnimationFrame>();
    frame->initWithSpriteFrame(spriteFrame, 1, nullptr);
    addFrame(*frame);
}

void CCAnimation::addSpriteFrameWithFileName(const std::string& fileName)
{
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(fileName);
    if (!texture)
        return CCEngineLog("The animation frame {} does not load", fileName);
    addSpriteFrameWithTexture(texture, {CCPointZero, texture->getContentSize()});
}

void CCAnimation::addSpriteFrameWithTexture(CCTexture2D* texture, const CCRect& rect)
{
    // A null texture is passed on as a null frame, so that addSpriteFrame does the logging.
    addSpriteFrame(texture ? CCSpriteFrame::createWithTexture(texture, rect) : nullptr);
}

void CCAnimation::setFrames(CCArray* frames)
{
    // The caller's array is shared, not copied. Null is replaced because addFrame and copyInto use
    // m_frames without a test.
    m_frames = frames ? Ref(frames) : makeRef<CCArray>();
}

CCObject* CCAnimation::copyInto() const
{
    auto copy = makeRef<CCAnimation>();
    copy->m_delayPerUnit = m_delayPerUnit;
    copy->m_restoreOriginalFrame = m_restoreOriginalFrame;
    copy->m_loops = m_loops;
    for (unsigned i = 0; i < m_frames->count(); ++i) {
        // Members of another class are skipped. The total is summed afresh, so it can differ from
        // the original's: if one of two frames went from 1 unit to 3 after it was added, the
        // original still says 2 and the copy says 4.
        if (auto* frame = m_frames->get<CCAnimationFrame>(i))
            copy->addFrame(*frame);
    }
    return copy.detach();
}

} // namespace curtain
