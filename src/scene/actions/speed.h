#pragma once

#include "stage/action.h"

namespace curtain {

/// Runs an interval action faster or slower. The speed may change on the way; 0 freezes it and below 0 it rewinds.
class CCSpeed : public Copyable<CCSpeed, CCAction> {
public:
    /// Null for a null action.
    static CCSpeed* create(CCActionInterval* action, float speed);

    CCSpeed(CCActionInterval& action, float speed);

    float getSpeed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed; }

    void startWithTarget(CCNode* target) override;
    void step(float delta) override { m_inner->step(delta * m_speed); }
    bool isDone() const override { return m_inner->isDone(); }
    void stop() override;

    CCSpeed* reverse() const { return create(m_inner->reverse(), m_speed); }

private:
    InnerAction<CCActionInterval> m_inner;
    float m_speed;
};

} // namespace curtain
