#pragma once

#include "base/geometry.h"
#include "base/log.h"

namespace curtain {

/// Rich text may come from another player, and a few letters of a huge size would take all memory. So each rich text
/// has room for only so much, and the rest of it is not shown.
class TextBudget {
public:
    bool isSpent() const { return m_area > kMaxArea; }

    void spend(const CCSize& label)
    {
        m_area += label.width * label.height;
        if (isSpent())
            CCEngineLog("Rich text: too large to be shown in full");
    }

private:
    static constexpr float kMaxArea = 4096 * 4096;

    float m_area = 0;
};

} // namespace curtain
