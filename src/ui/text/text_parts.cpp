/*
 * Measures labels and makes and animates small sprites for text nodes, with sizes in points at the
 * interface.
 */
#include "ui/text/text_parts.h"

#include "base/saturate.h"
#include "gfx/render_stats.h"
#include "gfx/text_bitmap.h"
#include "scene/actions/color_actions.h"
#include "scene/actions/timing_actions.h"
#include "scene/sprites/sprite.h"

namespace curtain {

CCSize measureLabel(std::string_view text, const std::string& fontName, float fontSize,
                    const platform::ExactStartWidths* exact)
{
    if (text.empty())
        return CCSizeZero;
    // Measured in pixels and brought back to points: at a scale of 2, a font of 12 is measured at
    // 24, and a width of 100 pixels returns as 50.
    return plainTextSize(text, fontName, saturate(fontSize * contentScaleFactor()), exact) / contentScaleFactor();
}

CCSprite* createBar(const CCSize& size)
{
    CCSprite* bar = CCSprite::create();
    bar->setTextureRect({CCPointZero, size});
    bar->setVisible(false);
    return bar;
}

void startBlinking(CCSprite& caret)
{
    constexpr float kFadeDuration = 0.25f;
    // Otherwise a second call would leave two fades running against each other.
    caret.stopAllActions();
    caret.setOpacity(255);
    caret.runAction(CCRepeatForever::create(
        CCSequence::create({CCFadeOut::create(kFadeDuration), CCFadeIn::create(kFadeDuration)})));
}

} // namespace curtain
