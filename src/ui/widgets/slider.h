#pragma once

#include "ui/widgets/skin.h"

namespace curtain::ui {

enum class SliderEventType : int { PercentChanged };

/// A bar with a ball that a finger moves along it. A second picture fills the bar as far as the ball.
class Slider : public Widget {
public:
    static Slider* create() { return makeAutoreleased<Slider>(); }

    Slider();

    std::string getDescription() const override { return "Slider"; }
    CCNode* getVirtualRenderer() override { return m_bar->renderer(); }

    void loadBarTexture(const std::string& name, TextureType type);
    void loadProgressBarTexture(const std::string& name, TextureType type) { m_progress->load(name, type); }
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                              TextureType type);
    void loadSlidBallTextureNormal(const std::string& name, TextureType type);
    void loadSlidBallTexturePressed(const std::string& name, TextureType type);
    void loadSlidBallTextureDisabled(const std::string& name, TextureType type);

    // For the two bars. Scripts spell the progress bar's functions this way.
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const override { return m_bar->isScale9Enabled(); }
    void setCapInsets(const CCRect& insets);
    void setCapInsetsBarRenderer(const CCRect& insets) { m_bar->setCapInsets(insets); }
    const CCRect& getCapInsetBarRenderer() const { return m_bar->getCapInsets(); }
    void setCapInsetProgressBarRebderer(const CCRect& insets) { m_progress->setCapInsets(insets); }
    const CCRect& getCapInsetProgressBarRebderer() const { return m_progress->getCapInsets(); }

    /// Clamped to 0 to 100. Only a finger tells the listener.
    void setPercent(int percent);
    int getPercent() const { return m_percent; }
    void addEventListenerSlider(Listener<SliderEventType> listener) { m_listener = std::move(listener); }

    /// The bar or the ball.
    bool hitTest(const CCPoint& point) override;
    bool onTouchBegan(CCTouch* touch, CCEvent* event) override;
    void onTouchMoved(CCTouch* touch, CCEvent* event) override;

protected:
    Ref<Widget> duplicate() const override;
    void arrangeParts() override;
    /// A drag moves the ball, and not the view that the slider is in.
    bool sharesTouches() const override { return false; }

private:
    float mirroredIfFlipped(float fraction) const { return isFlipX() ? 1 - fraction : fraction; }
    void slideTo(CCTouch& touch);

    Ref<Skin> m_bar;
    Ref<Skin> m_progress;
    StateSkins m_balls;
    int m_percent = 0;
    Listener<SliderEventType> m_listener;
};

} // namespace curtain::ui
