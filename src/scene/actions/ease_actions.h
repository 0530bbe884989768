/*
 * Wraps an interval action and bends its progress before handing it on. An update enters the
 * outermost ease, goes through its curve and reaches the inner action through `m_inner`. The bases
 * hold the parameter and the type that a family shares, while the final templates take the curve
 * itself as a template argument. Reversing builds a new ease around the reverse of the inner
 * action, with the curve or rate that suits the way back.
 */
#pragma once

// Actions that re-time another action through one of the curves of easing.h. A factory answers null for a null action,
// and `reverse` answers null when the inner action has no reverse.

#include "scene/actions/composite_action.h"
#include "scene/actions/easing.h"

namespace curtain {

/// The base of the eases. It and the bases of the families below pass the progress on unchanged.
class CCActionEase : public Copyable<CCActionEase, WrapperAction> {
public:
    static CCActionEase* create(CCActionInterval* action) { return wrapAction<CCActionEase>(action); }

    explicit CCActionEase(CCActionInterval& action)
        : Copyable(action)
    {
    }

    // The cast holds because the constructor takes nothing but a CCActionInterval.
    CCActionInterval* innerAction() const { return static_cast<CCActionInterval*>(m_inner.get()); }
    CCActionInterval* reverse() const override { return create(innerAction()->reverse()); }
};

class CCEaseRateAction : public Copyable<CCEaseRateAction, CCActionEase> {
public:
    static CCEaseRateAction* create(CCActionInterval* action, float rate)
    {
        return wrapAction<CCEaseRateAction>(action, rate);
    }

    CCEaseRateAction(CCActionInterval& action, float rate)
        : Copyable(action)
        , m_rate(rate)
    {
    }

    // A rate of 2 becomes 0.5. The result is a plain CCEaseRateAction, so a class with a curve has
    // to override this to keep the curve.
    CCActionInterval* reverse() const override { return create(innerAction()->reverse(), 1 / m_rate); }

protected:
    float m_rate;
};

class CCEaseElastic : public Copyable<CCEaseElastic, CCActionEase> {
public:
    static CCEaseElastic* create(CCActionInterval* action, float period = easing::kDefaultPeriod)
    {
        return wrapAction<CCEaseElastic>(action, period);
    }

    CCEaseElastic(CCActionInterval& action, float period)
        : Copyable(action)
        , m_period(period)
    {
    }

    // This base has no curve to exchange, so it gives no reverse even when the inner action has
    // one. ElasticEase overrides it.
    CCActionInterval* reverse() const override { return nullptr; }

protected:
    float m_period;
};

class CCEaseBounce : public Copyable<CCEaseBounce, CCActionEase> {
public:
    static CCEaseBounce* create(CCActionInterval* action) { return wrapAction<CCEaseBounce>(action); }

    using Copyable::Copyable;

    // Overridden so that the reverse stays a CCEaseBounce instead of becoming a CCActionEase.
    CCActionInterval* reverse() const override { return create(innerAction()->reverse()); }
};

/// An ease whose curve takes no parameter. Its reverse is the ease with the two curves exchanged.
template <class Base, auto Curve, auto ReverseCurve = Curve>
class FixedEase final : public Copyable<FixedEase<Base, Curve, ReverseCurve>, Base> {
public:
    static FixedEase* create(CCActionInterval* action) { return wrapAction<FixedEase>(action); }

    using Copyable<FixedEase, Base>::Copyable;

    // `this->` is needed because the base depends on the template arguments, and its members are
    // not found by name alone.
    void update(float progress) override { this->m_inner.update(Curve(progress)); }
    CCActionInterval* reverse() const override
    {
        // Played backwards, a curve f becomes 1 - f(1 - t), which for bounceIn is bounceOut; hence
        // the swap of the two arguments. When only one curve was given, the swap yields the same
        // type again.
        return FixedEase<Base, ReverseCurve, Curve>::create(this->innerAction()->reverse());
    }
};

/// Its reverse has the same curve, and unless that is symmetric the inverse rate.
template <auto Curve, bool Symmetric = false>
class PowerEase final : public Copyable<PowerEase<Curve, Symmetric>, CCEaseRateAction> {
public:
    static PowerEase* create(CCActionInterval* action, float rate) { return wrapAction<PowerEase>(action, rate); }

    using Copyable<PowerEase, CCEaseRateAction>::Copyable;

    void update(float progress) override { this->m_inner.update(Curve(progress, this->m_rate)); }
    CCActionInterval* reverse() const override
    {
        // powerInOut is symmetric: with rate 2 it gives 0.125 at 0.25 and 0.875 at 0.75, so the
        // same rate serves both ways. powerIn with rate 2 ends fast, and its reverse with rate 0.5
        // starts fast.
        return create(this->innerAction()->reverse(), Symmetric ? this->m_rate : 1 / this->m_rate);
    }
};

template <auto Curve, auto ReverseCurve = Curve>
class ElasticEase final : public Copyable<ElasticEase<Curve, ReverseCurve>, CCEaseElastic> {
public:
    // Leaving the period out passes 0.3, while an explicit 0 is stored and left to the curve. For
    // elasticInOut the two differ, as it turns 0 into 0.45.
    static ElasticEase* create(CCActionInterval* action, float period = easing::kDefaultPeriod)
    {
        return wrapAction<ElasticEase>(action, period);
    }

    using Copyable<ElasticEase, CCEaseElastic>::Copyable;

    void update(float progress) override { this->m_inner.update(Curve(progress, this->m_period)); }
    CCActionInterval* reverse() const override
    {
        return ElasticEase<ReverseCurve, Curve>::create(this->innerAction()->reverse(), this->m_period);
    }
};

using CCEaseIn = PowerEase<easing::powerIn>;
using CCEaseOut = PowerEase<easing::powerOut>;
using CCEaseInOut = PowerEase<easing::powerInOut, true>;

using CCEaseExponentialIn = FixedEase<CCActionEase, easing::exponentialIn, easing::exponentialOut>;
using CCEaseExponentialOut = FixedEase<CCActionEase, easing::exponentialOut, easing::exponentialIn>;
using CCEaseExponentialInOut = FixedEase<CCActionEase, easing::exponentialInOut>;

using CCEaseSineIn = FixedEase<CCActionEase, easing::sineIn, easing::sineOut>;
using CCEaseSineOut = FixedEase<CCActionEase, easing::sineOut, easing::sineIn>;
using CCEaseSineInOut = FixedEase<CCActionEase, easing::sineInOut>;

using CCEaseElasticIn = ElasticEase<easing::elasticIn, easing::elasticOut>;
using CCEaseElasticOut = ElasticEase<easing::elasticOut, easing::elasticIn>;
using CCEaseElasticInOut = ElasticEase<easing::elasticInOut>;

using CCEaseBounceIn = FixedEase<CCEaseBounce, easing::bounceIn, easing::bounceOut>;
using CCEaseBounceOut = FixedEase<CCEaseBounce, easing::bounceOut, easing::bounceIn>;
using CCEaseBounceInOut = FixedEase<CCEaseBounce, easing::bounceInOut>;

using CCEaseBackIn = FixedEase<CCActionEase, easing::backIn, easing::backOut>;
using CCEaseBackOut = FixedEase<CCActionEase, easing::backOut, easing::backIn>;
using CCEaseBackInOut = FixedEase<CCActionEase, easing::backInOut>;

} // namespace curtain
