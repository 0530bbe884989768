#pragma once

#include "gfx/matrix.h"
#include "stage/action.h"

namespace curtain {

/// Moves the eye of its target's camera by an offset, on top of whatever else moves it meanwhile.
/// A copy only takes the time.
class CCCameraEyeAction : public CCActionInterval {
public:
    /// Unless the action is relative, the eye's position at the start is added to the offset.
    static CCCameraEyeAction* create(bool relative, const Vec3& offset, float duration);

    CCCameraEyeAction(bool relative, const Vec3& offset, float duration);

    /// Where to start from, rather than from where the eye is.
    void setStart(float x, float y, float z);

private:
    void onStart(CCNode& target) override;
    void apply(CCNode& target, float progress) override;

    bool m_relative;
    Vec3 m_offset;
    std::optional<Vec3> m_givenStart;

    // Of the current run
    Vec3 m_start;
    Vec3 m_travel;
    Vec3 m_previous;
};

} // namespace curtain
