#pragma once

// The transitions that lay something over the two scenes: a colour, or still pictures of them.

#include "scene/transitions/transition_scene.h"

namespace curtain {

/// Fades the outgoing scene into a colour, and the incoming one out of it.
class CCTransitionFade : public CCTransitionScene {
public:
    static CCTransitionFade* create(float duration, CCScene* incoming, const ccColor3B& color = ccBLACK)
    {
        return makeTransition<CCTransitionFade>(duration, incoming, color);
    }

    explicit CCTransitionFade(const ccColor3B& color)
        : m_color(color)
    {
    }

private:
    CCFiniteTimeAction* makeAnimation() override;

    ccColor3B m_color;
};

/// Fades a picture of the outgoing scene into one of the incoming scene.
class CCTransitionCrossFade : public CCTransitionScene {
public:
    static CCTransitionCrossFade* create(float duration, CCScene* incoming)
    {
        return makeTransition<CCTransitionCrossFade>(duration, incoming);
    }

    /// The pictures stand in for the scenes.
    void draw() override {}

private:
    CCFiniteTimeAction* makeAnimation() override;
};

enum class Wipe { RadialCCW, RadialCW, Horizontal, Vertical, InOut, OutIn };

/// Wipes a picture of the outgoing scene off the incoming one. Wipe::InOut grows a picture of the incoming scene
/// instead.
class CCTransitionProgress : public CCTransitionScene {
public:
    explicit CCTransitionProgress(Wipe wipe)
        : m_wipe(wipe)
    {
    }

private:
    CCFiniteTimeAction* makeAnimation() override;

    Wipe m_wipe;
};

using CCTransitionProgressRadialCCW = TransitionVariant<CCTransitionProgress, Wipe::RadialCCW>;
using CCTransitionProgressRadialCW = TransitionVariant<CCTransitionProgress, Wipe::RadialCW>;
using CCTransitionProgressHorizontal = TransitionVariant<CCTransitionProgress, Wipe::Horizontal>;
using CCTransitionProgressVertical = TransitionVariant<CCTransitionProgress, Wipe::Vertical>;
using CCTransitionProgressInOut = TransitionVariant<CCTransitionProgress, Wipe::InOut>;
using CCTransitionProgressOutIn = TransitionVariant<CCTransitionProgress, Wipe::OutIn>;

} // namespace curtain
