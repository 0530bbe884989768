#pragma once

#include "ui/controls/control.h"
#include "ui/controls/control_utils.h"

namespace curtain {

class CCControlHuePicker;
class CCControlSaturationBrightnessPicker;

/// A panel, centred on the node's origin, with a ring of hues around a field of saturation and brightness.
/// The chosen colour is the node's own.
class CCControlColourPicker : public CCControl {
public:
    /// Null when the bundle has a sheet of its own that cannot be used.
    static CCControlColourPicker* create();

    bool init() override;

    // The parts are not put in the tree, nor taken out of it: the setters are for pickers that build their own.
    // Null changes nothing.
    CCControlHuePicker* getHuePicker() const;
    void setHuePicker(CCControlHuePicker* picker);
    CCControlSaturationBrightnessPicker* getSaturationBrightnessPicker() const;
    void setSaturationBrightnessPicker(CCControlSaturationBrightnessPicker* picker);
    /// The panel under the two parts.
    CCSprite* getBackground() const;
    void setBackground(CCSprite* background);

    /// Moves the sliders, and sends no event.
    void setColor(const ccColor3B& color) override;
    void setEnabled(bool enabled) override;

    /// The two parts take the touches.
    bool ccTouchBegan(CCTouch*, CCEvent*) override { return false; }

private:
    void hueChanged(CCObject* sender, CCControlEvent event);
    void saturationBrightnessChanged(CCObject* sender, CCControlEvent event);
    void announceColor();
    void updateParts();

    HSV m_hsv;
    Ref<CCControlHuePicker> m_huePicker;
    Ref<CCControlSaturationBrightnessPicker> m_fieldPicker;
    Ref<CCSprite> m_background;
};

} // namespace curtain
