/*
 * Hands a delegate target the number between two ends that matches the progress, along with its
 * key.
 */
#include "scene/actions/action_tween.h"

#include "stage/node.h"

namespace curtain {

CCActionTween* CCActionTween::create(float duration, const std::string& key, float from, float to)
{
    return makeAutoreleased<CCActionTween>(duration, key, from, to);
}

CCActionTween::CCActionTween(float duration, std::string key, float from, float to)
    : Copyable(duration)
    , m_key(std::move(key))
    , m_from(from)
    , m_to(to)
{
}

// From 10 to 20, progress 0.25 gives 20 - 10 * 0.75 = 12.5. Nothing is clamped, so 1.2 gives 22.
void CCActionTween::apply(CCNode& target, float progress)
{
    // Measured from the end, which is then reached exactly.
    if (auto* delegate = dynamic_cast<CCActionTweenDelegate*>(&target))
        delegate->updateTweenValue(m_to - (m_to - m_from) * (1 - progress), m_key);
}

} // namespace curtain
