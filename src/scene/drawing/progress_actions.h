#pragma once

// The actions that drive a CCProgressTimer's percentage. They do nothing to any other node.

#include "stage/action.h"

namespace curtain {

/// Starts from the timer's percentage, or from 0 when the timer is full.
class CCProgressTo : public Copyable<CCProgressTo, CCActionInterval> {
public:
    static CCProgressTo* create(float duration, float percentage);

    CCProgressTo(float duration, float percentage);

private:
    void onStart(CCNode& target) override;
    void apply(CCNode& target, float progress) override;

    float m_from = 0;
    float m_to;
};

class CCProgressFromTo : public Copyable<CCProgressFromTo, CCActionInterval> {
public:
    static CCProgressFromTo* create(float duration, float from, float to);

    CCProgressFromTo(float duration, float from, float to);

    CCActionInterval* reverse() const override { return create(getDuration(), m_to, m_from); }

private:
    void apply(CCNode& target, float progress) override;

    float m_from;
    float m_to;
};

} // namespace curtain
