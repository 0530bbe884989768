/*
 * Drives one bone from its keyframes: play chooses the data and the pose to blend from, step moves
 * the inherited playhead, and poseBone shows the result. The base class keeps the playhead and the
 * blend, so it has to advance before the bone is posed. A bone that ignores movement data gets
 * neither poses nor events from here.
 */
#include "authoring/armatures/tween.h"

#include "authoring/armatures/armature_animation.h"
#include "authoring/armatures/bone.h"

namespace curtain {

CCTween* CCTween::create(CCBone* bone)
{
    return createWith(&CCTween::init, bone);
}

bool CCTween::init(CCBone* bone)
{
    m_bone = bone;
    return bone != nullptr;
}

void CCTween::setAnimation(CCArmatureAnimation* animation)
{
    m_animation = animation;
}

void CCTween::play(CCMovementBoneData* data, int durationTo, int durationTween, int loop, int tweenEasing)
{
    play(data, data ? saturate(data->poses.lastTime()) : 0, durationTo, durationTween, loop, tweenEasing);
}

void CCTween::play(CCMovementBoneData* data, int duration, int durationTo, int durationTween, int loop, int tweenEasing)
{
    m_data = data;
    m_duration = duration;
    // Read before poseBone shows anything new, so that the blend starts from what the bone has
    // now.
    m_blendFrom = m_bone ? m_bone->getKeyframePose() : Pose();
    CCProcessBase::play(durationTo, durationTween, loop, tweenEasing);
    poseBone();
}

void CCTween::gotoAndPlay(int frameIndex)
{
    CCProcessBase::gotoAndPlay(frameIndex);
    if (!isStopped())
        poseBone();
}

void CCTween::step(double frames)
{
    const std::optional<Progress> progress = advance(frames);
    if (!progress)
        return;
    poseBone();
    // Keys passed while the blend is still running send no events.
    if (blendProgress() < 1)
        return;
    // With a duration of 30, a step from 28 round to 3 reports 28 to 30 first, then -1 to 3.
    // Starting at -1 includes a key at frame 0.
    if (progress->looped)
        reportEvents(progress->after, m_duration);
    reportEvents(progress->looped ? -1 : progress->after, m_frame);
}

CCBone* CCTween::drivenBone() const
{
    return m_bone && !m_bone->getIgnoreMovementBoneData() ? m_bone.get() : nullptr;
}

void CCTween::poseBone()
{
    CCBone* bone = drivenBone();
    if (!bone)
        return;
    const Pose pose = m_data ? m_data->poses.sample(m_frame, m_ease) : Pose();
    const auto* key = m_data ? m_data->keys.keyAt(m_frame) : nullptr;
    const float blend = blendProgress();
    // Only the pose blends; z-order and display switch to the current key's at once.
    bone->showKeyframe(blend < 1 ? mix(m_blendFrom, pose, blend) : pose, key ? key->value.zOrder : 0,
                       key ? key->value.displayIndex : std::nullopt);
}

void CCTween::reportEvents(double after, double upTo)
{
    CCBone* bone = drivenBone();
    if (!bone || !m_data || !m_animation)
        return;
    for (const auto& key : m_data->keys.passed(after, upTo)) {
        if (!key.value.event.empty())
            m_animation->queueFrameEvent(*bone, key.value.event, saturate(key.time), saturate(m_frame));
    }
}

} // namespace curtain
