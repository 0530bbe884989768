#pragma once

#include "base/array.h"
#include "base/dictionary.h"
#include "gfx/sprite_frame.h"

namespace curtain {

/// One step of an animation: a sprite frame, shown for a number of the animation's delay units.
class CCAnimationFrame : public CCObject {
public:
    bool initWithSpriteFrame(CCSpriteFrame* spriteFrame, float delayUnits, CCDictionary* userInfo);

    /// May be null.
    CCSpriteFrame* getSpriteFrame() const { return m_spriteFrame; }
    void setSpriteFrame(CCSpriteFrame* spriteFrame) { m_spriteFrame = spriteFrame; }

    float getDelayUnits() const { return m_delayUnits; }
    void setDelayUnits(float delayUnits) { m_delayUnits = delayUnits; }

    CCDictionary* getUserInfo() const { return m_userInfo; }
    void setUserInfo(CCDictionary* userInfo) { m_userInfo = userInfo; }

protected:
    CCObject* copyInto() const override;

private:
    Ref<CCSpriteFrame> m_spriteFrame;
    float m_delayUnits = 0;
    Ref<CCDictionary> m_userInfo;
};

/// A timed sequence of sprite frames, which an action plays on a sprite. Copies share the CCAnimationFrame objects.
class CCAnimation : public CCObject {
public:
    static CCAnimation* create();

    // Null counts as an empty array. A member of another class throws std::invalid_argument.
    static CCAnimation* create(const CCArray* animationFrames, float delayPerUnit, unsigned loops = 1);
    static CCAnimation* createWithSpriteFrames(const CCArray* spriteFrames, float delay = 0);

    // Each appends a frame of one delay unit. Without a frame or a texture they log and change nothing.
    void addSpriteFrame(CCSpriteFrame* spriteFrame);
    void addSpriteFrameWithFileName(const std::string& fileName);
    void addSpriteFrameWithTexture(CCTexture2D* texture, const CCRect& rect);

    void addFrame(CCAnimationFrame& frame);

    /// Never null. Scripts can put anything into it, so read it with `get<CCAnimationFrame>(index)`.
    CCArray* getFrames() const { return m_frames; }
    /// The total stays as it is. Null counts as an empty array.
    void setFrames(CCArray* frames);

    /// The sum of the frames' delay units, as they were when the frames were added.
    float getTotalDelayUnits() const { return m_totalDelayUnits; }
    /// Of one loop, in seconds.
    float getDuration() const { return m_totalDelayUnits * m_delayPerUnit; }

    float getDelayPerUnit() const { return m_delayPerUnit; }
    void setDelayPerUnit(float seconds) { m_delayPerUnit = seconds; }

    bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }

    unsigned getLoops() const { return m_loops; }
    void setLoops(unsigned loops) { m_loops = loops; }

protected:
    CCObject* copyInto() const override;

private:
    Ref<CCArray> m_frames = makeRef<CCArray>();
    float m_totalDelayUnits = 0;
    float m_delayPerUnit = 0;
    bool m_restoreOriginalFrame = false;
    unsigned m_loops = 1;
};

} // namespace curtain
