/*
 * Turns a finger's place into a percentage and a percentage into a picture. A touch goes through
 * slideTo() to setPercent(), which clamps the value and has arrangeParts() cut the progress
 * picture and move the ball. The listener is called from slideTo() alone, so setting the
 * percentage in code stays silent.
 */
#include "ui/widgets/slider.h"

#include "ui/widgets/proportions.h"

namespace curtain::ui {

Slider::Slider()
    : m_bar(addPart<Skin>())
    , m_progress(addPart<Skin>())
    , m_balls(face())
{
    setTouchEnabled(true);
    setNaturalSize(CCSizeZero);
}

Ref<Widget> Slider::duplicate() const
{
    const auto copy = makeRef<Slider>();
    copy->m_bar->copyFrom(*m_bar);
    copy->m_progress->copyFrom(*m_progress);
    copy->m_balls.copyFrom(m_balls);
    copy->m_percent = m_percent;
    copy->m_listener = m_listener;
    copy->setNaturalSize(getContentSize());
    return copy;
}

void Slider::loadBarTexture(const std::string& name, TextureType type)
{
    m_bar->load(name, type);
    setNaturalSize(m_bar->naturalSize());
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                                  TextureType type)
{
    m_balls.load(normal, pressed, disabled, type);
    arrangeParts();
}

void Slider::loadSlidBallTextureNormal(const std::string& name, TextureType type)
{
    // Skin::load() ignores an empty name, so the other two pictures stay as they are.
    loadSlidBallTextures(name, "", "", type);
}

void Slider::loadSlidBallTexturePressed(const std::string& name, TextureType type)
{
    loadSlidBallTextures("", name, "", type);
}

void Slider::loadSlidBallTextureDisabled(const std::string& name, TextureType type)
{
    loadSlidBallTextures("", "", name, type);
}

void Slider::setScale9Enabled(bool enabled)
{
    m_bar->setScale9Enabled(enabled);
    m_progress->setScale9Enabled(enabled);
    refresh();
}

void Slider::setCapInsets(const CCRect& insets)
{
    m_bar->setCapInsets(insets);
    m_progress->setCapInsets(insets);
}

void Slider::setPercent(int percent)
{
    m_percent = std::clamp(percent, 0, 100);
    arrangeParts();
}

void Slider::arrangeParts()
{
    const float fraction = static_cast<float>(m_percent) / 100;
    fitSkin(*m_bar);
    fitSkin(*m_progress);
    m_progress->setFilledFraction(fraction);

    Skin& ball = m_balls.show(look());
    ball.setContentSize(ball.naturalSize());
    // At 30 percent on a slider 200 wide the ball stands at x = 60, or at 140 when flipped.
    ball.setPosition(share({mirroredIfFlipped(fraction), 0.5f}, getSize()));
}

bool Slider::hitTest(const CCPoint& point)
{
    // The ball can reach past the bar's ends, so it is tested too, in the space of face(), the
    // parent of the ball skins.
    return Widget::hitTest(point)
        || m_balls.skinFor(look()).boundingBox().containsPoint(face().convertToNodeSpace(point));
}

bool Slider::onTouchBegan(CCTouch* touch, CCEvent* event)
{
    // The listener called in slideTo() may drop the last other reference to the slider.
    const Ref<Slider> self = this;
    if (!Widget::onTouchBegan(touch, event))
        return false;
    slideTo(*touch);
    return true;
}

void Slider::onTouchMoved(CCTouch* touch, CCEvent* event)
{
    if (!touch)
        return;
    const Ref<Slider> self = this;
    slideTo(*touch);
    Widget::onTouchMoved(touch, event);
}

void Slider::slideTo(CCTouch& touch)
{
    const int before = m_percent;
    const float fraction = mirroredIfFlipped(ratios(face().convertTouchToNodeSpace(&touch), getSize()).x);
    setPercent(saturate(std::round(fraction * 100)));
    // The values are compared after clamping, so a drag beyond the end is not reported again and
    // again. On a width of 300, x = 100 gives 33, and x = 330 gives 110, kept at 100.
    if (m_percent != before)
        raise(m_listener, SliderEventType::PercentChanged);
}

} // namespace curtain::ui
