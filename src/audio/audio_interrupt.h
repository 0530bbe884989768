#pragma once

#include "base/ref.h"

#include <vector>

namespace curtain {

/// Something that sounds, with two switches: muted it goes on unheard, and disabled it does not play at all.
class CDAudioInterruptProtocol : public CCObject {
public:
    bool mute() const { return m_mute; }
    void setMute(bool mute);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

protected:
    virtual void muteChanged() = 0;
    virtual void enabledChanged() = 0;

private:
    bool m_mute = false;
    bool m_enabled = true;
};

/// Passes its switches on to its members.
class CDAudioInterruptTargetGroup : public CDAudioInterruptProtocol {
public:
    /// The new member takes the group's switches at once.
    void addAudioInterruptTarget(CDAudioInterruptProtocol& target);
    void removeAudioInterruptTarget(const CDAudioInterruptProtocol& target);

private:
    void muteChanged() override;
    void enabledChanged() override;

    std::vector<Ref<CDAudioInterruptProtocol>> m_children;
};

} // namespace curtain
