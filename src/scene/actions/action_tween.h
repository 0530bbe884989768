#pragma once

#include "stage/action.h"

#include <string>

namespace curtain {

/// Mixed into a node that has numbers for CCActionTween to animate. The node decides what a key means.
class CCActionTweenDelegate {
public:
    virtual ~CCActionTweenDelegate() = default;
    virtual void updateTweenValue(float value, const std::string& key) = 0;
};

/// Animates the number that its target knows by a key. It does nothing to a node that is no CCActionTweenDelegate.
class CCActionTween : public Copyable<CCActionTween, CCActionInterval> {
public:
    static CCActionTween* create(float duration, const std::string& key, float from, float to);

    CCActionTween(float duration, std::string key, float from, float to);

    CCActionInterval* reverse() const override { return create(getDuration(), m_key, m_to, m_from); }

private:
    void apply(CCNode& target, float progress) override;

    std::string m_key;
    float m_from;
    float m_to;
};

} // namespace curtain
