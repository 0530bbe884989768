#pragma once

#include "authoring/armatures/armature_data.h"
#include "authoring/armatures/process_base.h"

namespace curtain {

class CCArmatureAnimation;
class CCBone;

/// Poses one bone by its keyframes. Its animation steps it, and is told of the events that it passes.
class CCTween : public CCProcessBase {
public:
    /// Null without a bone.
    static CCTween* create(CCBone* bone);
    bool init(CCBone* bone);

    /// Plays the keys up to the last of them. Without keys the bone goes to its rest.
    void play(CCMovementBoneData* data, int durationTo, int durationTween, int loop, int tweenEasing);
    /// The same as a part of a movement, which may go on after this bone's last key.
    void play(CCMovementBoneData* data, int duration, int durationTo, int durationTween, int loop, int tweenEasing);

    void gotoAndPlay(int frameIndex) override;
    void step(double frames);

    void setAnimation(CCArmatureAnimation* animation);
    CCArmatureAnimation* getAnimation() const { return m_animation; }

private:
    CCBone* drivenBone() const;
    void poseBone();
    void reportEvents(double after, double upTo);

    Weak<CCBone> m_bone;
    Weak<CCArmatureAnimation> m_animation;
    Ref<CCMovementBoneData> m_data;
    Pose m_blendFrom;
};

} // namespace curtain
