/*
 * Decides label by label whether a rich text may still grow. Both `spend` and `takes` work out the
 * would-be totals in `with`, which leaves `m_counted` alone; `spend` stores them, or on a refusal
 * calls `stop`, after which both answer no.
 */
#include "ui/text/text_budget.h"

#include "base/log.h"
#include "gfx/configuration.h"
#include "gfx/render_stats.h"
#include "platform/start_measures.h"
#include "ui/text/rich_text_limits.h"

#include <algorithm>
#include <utility>

namespace curtain {

bool TextBudget::spend(const CCSize& label, const CCPoint& farCorner, const std::string& fontName,
                       std::string_view text)
{
    if (m_spent)
        return false;
    if (const std::optional<Spent> spent = with(label, farCorner, fontName, text)) {
        m_counted = *spent;
        return true;
    }
    stop();
    return false;
}

bool TextBudget::takes(const CCSize& label, const CCPoint& farCorner, const std::string& fontName,
                       std::string_view text)
{
    return !m_spent && with(label, farCorner, fontName, text);
}

void TextBudget::stop()
{
    if (std::exchange(m_spent, true))
        return;
    CCEngineLog("Rich text: too large to be shown in full");
}

std::optional<TextBudget::Spent> TextBudget::with(const CCSize& label, const CCPoint& farCorner,
                                                  const std::string& fontName, std::string_view text)
{
    const double scale = contentScaleFactor();
    // Four bytes a pixel: 100 by 20 points at a scale of 2 are 200 by 40 pixels, so 32000 bytes
    // before the two additions.
    const double bytes = m_counted.bytes + label.width * scale * label.height * scale * 4
        + rich_text_limits::kBytesPerLabel + double(fontName.size());
    const CCPoint reach(std::max(m_counted.reach.x, farCorner.x), std::max(m_counted.reach.y, farCorner.y));
    // Fills `m_largest`, which the comparison below reads without a check.
    largest();
    // The difference cannot fall below zero, since only totals within the bound are ever stored in
    // `m_counted`.
    const std::size_t runs = m_counted.runs
        + platform::startMeasures().countRunStarts(text, rich_text_limits::kMostRunsOfARichText - m_counted.runs);
    if (bytes <= m_largest->bytes && reach.x * scale <= m_largest->side && reach.y * scale <= m_largest->side
        && runs <= rich_text_limits::kMostRunsOfARichText)
        return Spent{bytes, reach, runs};
    return std::nullopt;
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
