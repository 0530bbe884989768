/*
 * Hands two switches down a tree of sound targets: a setter calls its hook only on a real change,
 * and a group's hook sets the same value on its members, which may be groups themselves.
 */
#include "audio/audio_interrupt.h"

namespace curtain {

void CDAudioInterruptProtocol::setMute(bool mute)
{
    if (std::exchange(m_mute, mute) != mute)
        muteChanged();
}

void CDAudioInterruptProtocol::setEnabled(bool enabled)
{
    if (std::exchange(m_enabled, enabled) != enabled)
        enabledChanged();
}

void CDAudioInterruptTargetGroup::addAudioInterruptTarget(CDAudioInterruptProtocol& target)
{
    target.setMute(mute());
    target.setEnabled(enabled());
    m_children.emplace_back(&target);
}

void CDAudioInterruptTargetGroup::removeAudioInterruptTarget(const CDAudioInterruptProtocol& target)
{
    // Drops each entry for the target, and the group's references with them; the target keeps its
    // current switches.
    std::erase(m_children, &target);
}

void CDAudioInterruptTargetGroup::muteChanged()
{
    for (const auto& child : m_children)
        child->setMute(mute());
}

void CDAudioInterruptTargetGroup::enabledChanged()
{
    for (const auto& child : m_children)
        child->setEnabled(enabled());
}

} // namespace curtain
