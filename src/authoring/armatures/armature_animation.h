#pragma once

#include "authoring/armatures/armature_data.h"
#include "authoring/armatures/process_base.h"

#include <functional>

namespace curtain {

class CCArmature;
class CCBone;
class CCTween;

enum class MovementEventType : int { Start, Complete, LoopComplete };

/// Plays the movements of an armature, by stepping the tweens of its bones. Events are sent at the end of an update,
/// when every bone is in place, so a callback may do anything to the armature.
class CCArmatureAnimation : public CCProcessBase {
public:
    using MovementCallback = std::function<void(CCArmature*, MovementEventType, const std::string& movement)>;
    /// The origin is the frame of the key, and the current frame is where the update has ended.
    using FrameCallback = std::function<void(CCBone*, const std::string& event, int originFrame, int currentFrame)>;

    /// Null without an armature. It starts out with the movements of the armature's data.
    static CCArmatureAnimation* create(CCArmature* armature);
    bool init(CCArmature* armature);

    /// See CCProcessBase::play. An unknown movement is logged and changes nothing.
    void play(const std::string& movementName, int durationTo = kOwnValue, int durationTween = kOwnValue,
              int loop = kOwnValue, int tweenEasing = kOwnEasing);
    void playWithIndex(int index, int durationTo = kOwnValue, int durationTween = kOwnValue, int loop = kOwnValue,
                       int tweenEasing = kOwnEasing);

    void gotoAndPlay(int frameIndex) override;
    void stop() override;
    void update(float delta) override;

    /// 0 or less stands still.
    void setSpeedScale(float scale) { m_speedScale = scale; }
    float getSpeedScale() const { return m_speedScale; }
    /// The seconds that pass for the movement, and so for child armatures, in that much time.
    float scaledTime(float delta) const { return isPaused() ? 0 : delta * m_speedScale; }

    int getMovementCount() const { return m_data ? static_cast<int>(m_data->movements.size()) : 0; }
    /// Empty once the movement has completed or been stopped.
    std::string getCurrentMovementID() const { return isStopped() ? "" : m_movement; }

    void setAnimationData(CCAnimationData* data) { m_data = data; }
    CCAnimationData* getAnimationData() const { return m_data; }
    void setUserObject(CCObject* object) { m_userObject = object; }
    CCObject* getUserObject() const { return m_userObject; }

    void setMovementEventCallFunc(MovementCallback callback) { m_onMovement = std::move(callback); }
    void setFrameEventCallFunc(FrameCallback callback) { m_onFrame = std::move(callback); }

    /// For the tweens.
    void queueFrameEvent(CCBone& bone, const std::string& event, int originFrame, int currentFrame);

private:
    void start(const MovementData& movement, int durationTo, int durationTween, int loop, int tweenEasing);
    template <class Call>
    void forEachTween(Call call);
    void queueMovementEvent(MovementEventType type);

    Weak<CCArmature> m_armature;
    Ref<CCAnimationData> m_data;
    std::string m_movement;
    float m_speedScale = 1;
    Ref<CCObject> m_userObject;

    MovementCallback m_onMovement;
    FrameCallback m_onFrame;
    std::vector<std::function<void()>> m_events;
};

} // namespace curtain
