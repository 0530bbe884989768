#include "ui/text/text_budget.h"

#include "base/log.h"
#include "gfx/configuration.h"
#include "gfx/render_stats.h"
#include "platform/text_limits.h"
#include "platform/text_rasterizer.h"

#include <algorithm>

namespace curtain {

bool TextBudget::spend(const CCSize& label, const CCPoint& farCorner, const std::string& fontName,
                       std::string_view text)
{
    if (m_spent)
        return false;
    const double scale = contentScaleFactor();
    const double bytes = m_bytes + label.width * scale * label.height * scale * 4
        + platform::text_limits::kBytesPerLabel + double(fontName.size());
    const CCPoint reach(std::max(m_reach.x, farCorner.x), std::max(m_reach.y, farCorner.y));
    largest();
    const std::size_t runs =
        m_runs + platform::countRunStarts(text, platform::text_limits::kMostRunsOfARichText - m_runs);
    if (bytes <= m_largest->bytes && reach.x * scale <= m_largest->side && reach.y * scale <= m_largest->side
        && runs <= platform::text_limits::kMostRunsOfARichText) {
        m_bytes = bytes;
        m_reach = reach;
        m_runs = runs;
        return true;
    }
    m_spent = true;
    CCEngineLog("Rich text: too large to be shown in full");
    return false;
}

double TextBudget::largestSide()
{
    return largest().side;
}

const TextPictureBound& TextBudget::largest()
{
    if (!m_largest)
        m_largest = largestTextPicture(gpuInfo().getMaxTextureSize());
    return *m_largest;
}

} // namespace curtain
