/*
 * Splits a fade into a curve, a modifier that applies it through two hooks, and a template that
 * binds those hooks to a setter and a stop method of the target's class. The caller drives the
 * fade by calling `modify`; nothing here keeps time.
 */
#pragma once

// Fades: a modifier moves one property of its target from a start value to an end value, as its caller's time goes
// from 0 to 1.

#include "audio/effects/sound_source.h"
#include "audio/music/long_audio_source.h"

namespace curtain {

enum class CDInterpolationType { linear, sCurve, exponential };

struct CDFloatInterpolator {
    CDInterpolationType interpolationType = CDInterpolationType::linear;
    float start = 0;
    float end = 0;

    // Times of 1 and above give `end`, but those below 0 are not clamped. From 0 to 1, sCurve
    // gives 0.0625 * 2.5 = 0.15625 at t = 0.25, where linear gives 0.25.
    float interpolate(float t) const;
};

class CDPropertyModifier : public CCObject {
public:
    CDPropertyModifier(CDInterpolationType type, float startValue, float endValue)
        : m_interpolator{type, startValue, endValue}
    {
    }

    // Sets the value before any stop, so the target is left at the end value. Changed start or end
    // values count from the next call.
    void modify(float t);

    float startValue() const { return m_interpolator.start; }
    void setStartValue(float value) { m_interpolator.start = value; }
    float endValue() const { return m_interpolator.end; }
    void setEndValue(float value) { m_interpolator.end = value; }
    CDInterpolationType interpolationType() const { return m_interpolator.interpolationType; }
    void setInterpolationType(CDInterpolationType type) { m_interpolator.interpolationType = type; }
    bool stopTargetWhenComplete() const { return m_stopTargetWhenComplete; }
    void setStopTargetWhenComplete(bool stop) { m_stopTargetWhenComplete = stop; }

private:
    // Both hooks do nothing here, so a modifier of this class itself changes no target.
    virtual void setTargetProperty(float) {}
    virtual void stopTarget() {}

    CDFloatInterpolator m_interpolator;
    bool m_stopTargetWhenComplete = false;
};

// `stop` need not be a real stop: CDLongAudioSourceFader passes `pause`, so its channel counts as
// paused after the fade.
template <class Target, auto setProperty, auto stop>
class CDTargetModifier : public CDPropertyModifier {
public:
    CDTargetModifier(Target& target, CDInterpolationType type, float startValue, float endValue)
        : CDPropertyModifier(type, startValue, endValue)
        , m_target(&target)
    {
    }

private:
    void setTargetProperty(float value) override { (*m_target.*setProperty)(value); }
    void stopTarget() override { (*m_target.*stop)(); }

    // Keeps the target alive for as long as the modifier.
    Ref<Target> m_target;
};

using CDSoundSourceFader = CDTargetModifier<CDSoundSource, &CDSoundSource::setGain, &CDSoundSource::stop>;
using CDSoundSourcePanner = CDTargetModifier<CDSoundSource, &CDSoundSource::setPan, &CDSoundSource::stop>;
using CDSoundSourcePitchBender = CDTargetModifier<CDSoundSource, &CDSoundSource::setPitch, &CDSoundSource::stop>;
using CDSoundEngineFader =
    CDTargetModifier<CDSoundEngine, &CDSoundEngine::setMasterGain, &CDSoundEngine::stopAllSounds>;
using CDLongAudioSourceFader =
    CDTargetModifier<CDLongAudioSource, &CDLongAudioSource::setVolume, &CDLongAudioSource::pause>;

} // namespace curtain
