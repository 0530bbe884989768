#pragma once

#include "stage/layer.h"
#include "stage/protocols.h"

#include <array>

namespace curtain {

/// A rectangle of one colour. Colour and opacity that cascade from a parent show only after its own are next set.
class CCLayerColor : public CCLayer, public CCBlendProtocol {
public:
    // Without a size it fills the window; without a colour it is transparent.
    static CCLayerColor* create();
    static CCLayerColor* create(const ccColor4B& color);
    static CCLayerColor* create(const ccColor4B& color, float width, float height);

    bool init() override;
    virtual bool initWithColor(const ccColor4B& color);
    virtual bool initWithColor(const ccColor4B& color, float width, float height);

    void changeWidth(float width) { setContentSize({width, m_contentSize.height}); }
    void changeHeight(float height) { setContentSize({m_contentSize.width, height}); }
    void changeWidthAndHeight(float width, float height) { setContentSize({width, height}); }

    void setBlendFunc(const ccBlendFunc& blendFunc) override { m_blendFunc = blendFunc; }
    ccBlendFunc getBlendFunc() const override { return m_blendFunc; }

    void setColor(const ccColor3B& color) override;
    void setOpacity(std::uint8_t opacity) override;
    void setOpacityModifyRGB(bool /*modify*/) override {}
    bool isOpacityModifyRGB() const override { return false; }

    void draw() override;

protected:
    virtual void updateColor();

    /// Bottom left, bottom right, top left, top right.
    std::array<ccColor4F, 4> m_cornerColors;

private:
    ccBlendFunc m_blendFunc;
};

} // namespace curtain
