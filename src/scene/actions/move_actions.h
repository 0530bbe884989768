#pragma once

// Actions that move their target: straight, in jumps, or along a Bézier curve. A To action works its offset out at
// every start, and its reverse undoes the offset of the last start.

#include "base/geometry.h"
#include "stage/action.h"

namespace curtain {

struct ccBezierConfig {
    CCPoint endPosition;
    CCPoint controlPoint_1;
    CCPoint controlPoint_2;
};

/// Moves its target along a path, on top of whatever else moves it meanwhile.
class PathAction : public CCActionInterval {
protected:
    using CCActionInterval::CCActionInterval;

    /// Measured from the position at the start.
    virtual CCPoint offsetAt(float progress) const = 0;

    void onStart(CCNode& target) override;
    void apply(CCNode& target, float progress) override;

private:
    CCPoint m_start;
    CCPoint m_previous;
};

class CCMoveBy : public Copyable<CCMoveBy, PathAction> {
public:
    static CCMoveBy* create(float duration, const CCPoint& offset);

    CCMoveBy(float duration, const CCPoint& offset);

    CCActionInterval* reverse() const override { return create(getDuration(), -m_offset); }

protected:
    CCPoint offsetAt(float progress) const override { return m_offset * progress; }

    CCPoint m_offset;
};

class CCMoveTo : public Copyable<CCMoveTo, CCMoveBy> {
public:
    static CCMoveTo* create(float duration, const CCPoint& position);

    CCMoveTo(float duration, const CCPoint& position);

private:
    void onStart(CCNode& target) override;

    CCPoint m_destination;
};

/// Covers the offset in a number of parabolas of the given height.
class CCJumpBy : public Copyable<CCJumpBy, PathAction> {
public:
    static CCJumpBy* create(float duration, const CCPoint& offset, float height, unsigned jumps);

    CCJumpBy(float duration, const CCPoint& offset, float height, unsigned jumps);

    CCActionInterval* reverse() const override { return create(getDuration(), -m_offset, m_height, m_jumps); }

protected:
    CCPoint offsetAt(float progress) const override;

    CCPoint m_offset;

private:
    float m_height;
    unsigned m_jumps;
};

class CCJumpTo : public Copyable<CCJumpTo, CCJumpBy> {
public:
    static CCJumpTo* create(float duration, const CCPoint& position, float height, int jumps);

    CCJumpTo(float duration, const CCPoint& position, float height, unsigned jumps);

private:
    void onStart(CCNode& target) override;

    CCPoint m_destination;
};

class CCBezierBy : public Copyable<CCBezierBy, PathAction> {
public:
    static CCBezierBy* create(float duration, const ccBezierConfig& curve);

    CCBezierBy(float duration, const ccBezierConfig& curve);

    CCActionInterval* reverse() const override;

protected:
    CCPoint offsetAt(float progress) const override;

    ccBezierConfig m_curve;
};

class CCBezierTo : public Copyable<CCBezierTo, CCBezierBy> {
public:
    static CCBezierTo* create(float duration, const ccBezierConfig& curve);

    CCBezierTo(float duration, const ccBezierConfig& curve);

private:
    void onStart(CCNode& target) override;

    ccBezierConfig m_absoluteCurve;
};

} // namespace curtain
