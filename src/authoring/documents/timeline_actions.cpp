/*
 * Carries out the timeline steps that show a sprite frame or play a sound, and puts the easing of
 * a keyframe around an action. The easing's number is the index into a table of functions with one
 * common signature, so the table must keep the order of EasingType.
 */
#include "authoring/documents/timeline_actions.h"

#include "audio/simple_audio_engine.h"
#include "base/log.h"
#include "gfx/sprite_frame.h"
#include "scene/actions/timing_actions.h"
#include "scene/sprites/sprite.h"

namespace curtain {

namespace {

// The option reaches only an easing that can be constructed with a float; for the others it is
// dropped at compile time.
template <class Ease>
CCActionInterval* eased(CCActionInterval* action, [[maybe_unused]] float option)
{
    if constexpr (std::is_constructible_v<Ease, CCActionInterval&, float>)
        return Ease::create(action, option);
    else
        return Ease::create(action);
}

// The entry for Linear: the action runs as it is, without a wrapper.
CCActionInterval* uneased(CCActionInterval* action, float /*option*/)
{
    return action;
}

/// By EasingType.
// clang-format off
constexpr CCActionInterval* (*kEasings[])(CCActionInterval*, float) = {
    eased<CCBEaseInstant>, uneased,
    eased<CCEaseIn>, eased<CCEaseOut>, eased<CCEaseInOut>,
    eased<CCEaseElasticIn>, eased<CCEaseElasticOut>, eased<CCEaseElasticInOut>,
    eased<CCEaseBounceIn>, eased<CCEaseBounceOut>, eased<CCEaseBounceInOut>,
    eased<CCEaseBackIn>, eased<CCEaseBackOut>, eased<CCEaseBackInOut>,
};
// clang-format on

} // namespace

CCBSetSpriteFrame::CCBSetSpriteFrame(CCSpriteFrame* frame)
    : m_frame(frame)
{
}

void CCBSetSpriteFrame::apply(CCNode& target, float /*progress*/)
{
    if (auto* sprite = dynamic_cast<CCSprite*>(&target))
        sprite->setDisplayFrame(m_frame);
}

void CCBSoundEffect::update(float /*progress*/)
{
    curtain_audio::SimpleAudioEngine::sharedEngine()->playEffect(m_file);
}

CCActionInterval* wrapWithEasing(CCActionInterval* action, const CCBKeyframe& from)
{
    // Comes before the lookup, so a sequence is not logged even when its easing is unknown.
    if (dynamic_cast<CCSequence*>(action))
        return action;
    const auto type = static_cast<unsigned>(from.easingType);
    // The number is unsigned, so one comparison covers the whole range. PowerOut, number 3, picks
    // CCEaseOut; 14 is the first number without an entry.
    if (type < std::size(kEasings))
        return kEasings[type](action, from.easingOption);
    CCEngineLog("CCBReader: Unkown easing type {}", static_cast<int>(type));
    return action;
}

} // namespace curtain
