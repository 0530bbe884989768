/*
 * Plays an armature's movements with one clock of its own and the tweens of the bones, which it
 * looks up through the armature each time. Starting a movement sets the clock and hands every
 * bone's tween its keys. An update that is not paused advances the clock, steps the tweens by the
 * same number of frames, and last of all sends the events queued on the way.
 */
#include "authoring/armatures/armature_animation.h"

#include "authoring/armatures/armature.h"
#include "base/log.h"

namespace curtain {

CCArmatureAnimation* CCArmatureAnimation::create(CCArmature* armature)
{
    return createWith(&CCArmatureAnimation::init, armature);
}

bool CCArmatureAnimation::init(CCArmature* armature)
{
    if (!armature)
        return false;
    // Stops the tweens of the armature held so far, so it has to come before m_armature changes.
    // On the first call there is none, and only the base process stops.
    stop();
    m_armature = armature;
    const CCArmatureData* data = armature->getArmatureData();
    m_data = data ? data->animation : nullptr;
    return true;
}

// Passes over tweens that belong to another animation, so that stopping or stepping this one
// leaves them alone.
template <class Call>
void CCArmatureAnimation::forEachTween(Call call)
{
    if (!m_armature)
        return;
    m_armature->forEachBone([&](const std::string&, CCBone& bone) {
        if (bone.getTween()->getAnimation() == this)
            call(*bone.getTween());
    });
}

void CCArmatureAnimation::play(const std::string& movementName, int durationTo, int durationTween, int loop,
                               int tweenEasing)
{
    if (m_data) {
        const auto movement = std::ranges::find(m_data->movements, movementName, &MovementData::name);
        if (movement != m_data->movements.end())
            return start(*movement, durationTo, durationTween, loop, tweenEasing);
    }
    CCEngineLog("CCArmatureAnimation: there is no movement '{}'", movementName);
}

void CCArmatureAnimation::playWithIndex(int index, int durationTo, int durationTween, int loop, int tweenEasing)
{
    if (index >= 0 && index < getMovementCount())
        start(m_data->movements[static_cast<std::size_t>(index)], durationTo, durationTween, loop, tweenEasing);
    else
        CCEngineLog("CCArmatureAnimation: there is no movement at index {}", index);
}

void CCArmatureAnimation::start(const MovementData& movement, int durationTo, int durationTween, int loop,
                                int tweenEasing)
{
    // Only a negative value means the movement's own: where that is 5, -1 gives 5 but 0 stays 0.
    if (durationTo < 0)
        durationTo = movement.durationTo;
    if (loop < 0)
        loop = movement.loop;
    m_movement = movement.name;
    m_duration = movement.duration;
    CCProcessBase::play(durationTo, durationTween, loop, tweenEasing);

    if (!m_armature)
        return;
    m_armature->forEachBone([&](const std::string& name, CCBone& bone) {
        // A bone without keys in this movement is still played, with null, so that its tween too
        // is claimed by this animation.
        const auto keys = movement.bones.find(name);
        bone.getTween()->setAnimation(this);
        bone.getTween()->play(keys != movement.bones.end() ? keys->second.get() : nullptr, m_duration, durationTo,
                              durationTween, loop, tweenEasing);
    });
}

void CCArmatureAnimation::gotoAndPlay(int frameIndex)
{
    CCProcessBase::gotoAndPlay(frameIndex);
    forEachTween([&](CCTween& tween) { tween.gotoAndPlay(frameIndex); });
}

void CCArmatureAnimation::stop()
{
    CCProcessBase::stop();
    forEachTween([](CCTween& tween) { tween.stop(); });
}

void CCArmatureAnimation::update(float delta)
{
    if (isPaused())
        return;
    const double frames = keyframes::framesIn(scaledTime(delta));
    const Progress progress = advance(frames).value_or(Progress());
    // Queued before the tweens step, while the end is queued after, so Start precedes any frame
    // events of this update and Complete or LoopComplete follows them.
    if (progress.began)
        queueMovementEvent(MovementEventType::Start);
    // Also when the movement is over, since a script may have sent one tween back to an earlier frame.
    forEachTween([&](CCTween& tween) { tween.step(frames); });
    if (progress.looped || progress.completed)
        queueMovementEvent(progress.looped ? MovementEventType::LoopComplete : MovementEventType::Complete);

    // A callback may drop the last reference to the animation or the armature, so both are held
    // until the loop ends. The list is taken out first, so events queued by a callback go into a
    // fresh one and wait.
    const Ref<CCObject> held[] = {this, m_armature.get()};
    for (const auto& send : std::exchange(m_events, {}))
        send();
}

// A callback is called through a copy, because it may replace itself.

void CCArmatureAnimation::queueMovementEvent(MovementEventType type)
{
    // Copies the name, because the callback for an earlier event may start another movement and so
    // change m_movement.
    m_events.emplace_back([this, type, movement = m_movement] {
        if (const MovementCallback callback = m_onMovement)
            callback(m_armature, type, movement);
    });
}

void CCArmatureAnimation::queueFrameEvent(CCBone& bone, const std::string& event, int originFrame, int currentFrame)
{
    // Holds the bone, which an earlier callback may have removed from the armature.
    m_events.emplace_back([=, this, bone = Ref(&bone)] {
        if (const FrameCallback callback = m_onFrame)
            callback(bone, event, originFrame, currentFrame);
    });
}

} // namespace curtain
