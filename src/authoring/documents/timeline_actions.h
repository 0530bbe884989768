#pragma once

// The actions that a document's timelines need beside the engine's own.

#include "authoring/documents/records.h"
#include "scene/actions/ease_actions.h"
#include "stage/node.h"

namespace curtain {

class CCSpriteFrame;

/// Does nothing to a target that is no sprite.
class CCBSetSpriteFrame : public Copyable<CCBSetSpriteFrame, CCActionInstant> {
public:
    static CCBSetSpriteFrame* create(CCSpriteFrame* frame) { return makeAutoreleased<CCBSetSpriteFrame>(frame); }

    explicit CCBSetSpriteFrame(CCSpriteFrame* frame);

private:
    void apply(CCNode& target, float progress) override;

    Ref<CCSpriteFrame> m_frame;
};

/// Plays a file once, as it is: documents have always been heard without their pitch, pan and gain.
class CCBSoundEffect : public Copyable<CCBSoundEffect, CCActionInstant> {
public:
    static CCBSoundEffect* create(const std::string& file) { return makeAutoreleased<CCBSoundEffect>(file); }

    explicit CCBSoundEffect(std::string file)
        : m_file(std::move(file))
    {
    }

    void update(float progress) override;

private:
    std::string m_file;
};

/// Turns through the whole difference, where CCRotateTo would take the short way round.
template <auto GetAngle, auto SetAngle>
class ExactRotation final : public Copyable<ExactRotation<GetAngle, SetAngle>, CCActionInterval> {
public:
    static ExactRotation* create(float duration, float angle)
    {
        return makeAutoreleased<ExactRotation>(duration, angle);
    }

    ExactRotation(float duration, float angle)
        : Copyable<ExactRotation, CCActionInterval>(duration)
        , m_end(angle)
    {
    }

private:
    void onStart(CCNode& target) override { m_start = (target.*GetAngle)(); }
    void apply(CCNode& target, float progress) override { (target.*SetAngle)(m_start + (m_end - m_start) * progress); }

    float m_start = 0;
    float m_end;
};

using CCBRotateTo = ExactRotation<&CCNode::getRotation, &CCNode::setRotation>;
using CCBRotateXTo = ExactRotation<&CCNode::getRotationX, &CCNode::setRotationX>;
using CCBRotateYTo = ExactRotation<&CCNode::getRotationY, &CCNode::setRotationY>;

constexpr float jumpToEnd(float progress)
{
    return progress < 0 ? 0 : 1;
}

/// Shows the end of its action from the first step on, and still takes the action's time.
using CCBEaseInstant = FixedEase<CCActionEase, jumpToEnd>;

/// The action under the easing of the keyframe that it starts from. A sequence, which makes a change in one step, is
/// left as it is; so is any action under an unknown easing, which is logged.
CCActionInterval* wrapWithEasing(CCActionInterval* action, const CCBKeyframe& from);

} // namespace curtain
