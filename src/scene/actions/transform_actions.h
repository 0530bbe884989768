#pragma once

// Actions that rotate, skew and scale their target. Angles are degrees. The To actions have no reverse.

#include "base/geometry.h"
#include "stage/action.h"

namespace curtain {

/// Changes a property that has a value for each axis, in a straight line from where it is at the start.
class AxesAction : public CCActionInterval {
public:
    AxesAction(float duration, float x, float y);

protected:
    CCPoint valueAt(float progress) const { return m_start + m_change * progress; }

    /// What the action was made with: the end value, the change or the factor.
    CCPoint m_given;
    CCPoint m_start;
    CCPoint m_change;
};

/// Turns the short way round.
class CCRotateTo : public Copyable<CCRotateTo, AxesAction> {
public:
    static CCRotateTo* create(float duration, float angle) { return create(duration, angle, angle); }
    static CCRotateTo* create(float duration, float angleX, float angleY);

    using Copyable::Copyable;

private:
    void onStart(CCNode& target) override;
    void apply(CCNode& target, float progress) override;
};

class CCRotateBy : public Copyable<CCRotateBy, AxesAction> {
public:
    static CCRotateBy* create(float duration, float angle) { return create(duration, angle, angle); }
    static CCRotateBy* create(float duration, float angleX, float angleY);

    using Copyable::Copyable;

    CCActionInterval* reverse() const override { return create(getDuration(), -m_given.x, -m_given.y); }

private:
    void onStart(CCNode& target) override;
    void apply(CCNode& target, float progress) override;
};

class CCSkewTo : public Copyable<CCSkewTo, AxesAction> {
public:
    static CCSkewTo* create(float duration, float skewX, float skewY);

    using Copyable::Copyable;

protected:
    void onStart(CCNode& target) override;
    void apply(CCNode& target, float progress) override;
};

class CCSkewBy : public Copyable<CCSkewBy, CCSkewTo> {
public:
    static CCSkewBy* create(float duration, float changeX, float changeY);

    using Copyable::Copyable;

    CCActionInterval* reverse() const override { return create(getDuration(), -m_given.x, -m_given.y); }

private:
    void onStart(CCNode& target) override;
};

class CCScaleTo : public Copyable<CCScaleTo, AxesAction> {
public:
    static CCScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static CCScaleTo* create(float duration, float scaleX, float scaleY);

    using Copyable::Copyable;

protected:
    void onStart(CCNode& target) override;
    void apply(CCNode& target, float progress) override;
};

class CCScaleBy : public Copyable<CCScaleBy, CCScaleTo> {
public:
    static CCScaleBy* create(float duration, float factor) { return create(duration, factor, factor); }
    static CCScaleBy* create(float duration, float factorX, float factorY);

    using Copyable::Copyable;

    CCActionInterval* reverse() const override { return create(getDuration(), 1 / m_given.x, 1 / m_given.y); }

private:
    void onStart(CCNode& target) override;
};

} // namespace curtain
