#pragma once

// Actions that blink, fade and tint their target. An ease that overshoots stops a fade or a tint at 0 and 255.

#include "base/color.h"
#include "stage/action.h"

#include <optional>

namespace curtain {

/// Hidden for the first half of each blink. Stopping restores the visibility of the start.
class CCBlink : public Copyable<CCBlink, CCActionInterval> {
public:
    static CCBlink* create(float duration, unsigned blinks) { return makeAutoreleased<CCBlink>(duration, blinks); }

    CCBlink(float duration, unsigned blinks);

    CCActionInterval* reverse() const override { return create(getDuration(), m_blinks); }

private:
    void onStart(CCNode& target) override;
    void apply(CCNode& target, float progress) override;
    void onStop(CCNode& target) override;

    unsigned m_blinks;
    bool m_wasVisible = true;
};

/// From transparent to opaque, whatever the opacity at the start.
class CCFadeIn : public Copyable<CCFadeIn, CCActionInterval> {
public:
    static CCFadeIn* create(float duration) { return makeAutoreleased<CCFadeIn>(duration); }

    using Copyable::Copyable;

    CCActionInterval* reverse() const override;

private:
    void apply(CCNode& target, float progress) override;
};

class CCFadeOut : public Copyable<CCFadeOut, CCActionInterval> {
public:
    static CCFadeOut* create(float duration) { return makeAutoreleased<CCFadeOut>(duration); }

    using Copyable::Copyable;

    CCActionInterval* reverse() const override { return CCFadeIn::create(getDuration()); }

private:
    void apply(CCNode& target, float progress) override;
};

class CCFadeTo : public Copyable<CCFadeTo, CCActionInterval> {
public:
    static CCFadeTo* create(float duration, std::uint8_t opacity);

    CCFadeTo(float duration, std::uint8_t opacity);

private:
    void onStart(CCNode& target) override;
    void apply(CCNode& target, float progress) override;

    std::uint8_t m_from = 0;
    std::uint8_t m_to;
};

class CCTintTo : public Copyable<CCTintTo, CCActionInterval> {
public:
    /// From the target's colour.
    static CCTintTo* create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    static CCTintTo* create(float duration, const ccColor3B& from, const ccColor3B& to);

    CCTintTo(float duration, std::optional<ccColor3B> from, const ccColor3B& to);

private:
    void onStart(CCNode& target) override;
    void apply(CCNode& target, float progress) override;

    std::optional<ccColor3B> m_givenFrom;
    ccColor3B m_from;
    ccColor3B m_to;
};

/// Its reverse negates the changes, and makes 32767 of -32768.
class CCTintBy : public Copyable<CCTintBy, CCActionInterval> {
public:
    static CCTintBy* create(float duration, std::int16_t red, std::int16_t green, std::int16_t blue);

    CCTintBy(float duration, std::int16_t red, std::int16_t green, std::int16_t blue);

    CCActionInterval* reverse() const override;

private:
    void onStart(CCNode& target) override;
    void apply(CCNode& target, float progress) override;

    std::int16_t m_red;
    std::int16_t m_green;
    std::int16_t m_blue;
    ccColor3B m_from;
};

} // namespace curtain
