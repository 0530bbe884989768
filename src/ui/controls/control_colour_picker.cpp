/*
 * Joins a ring of hues and a field of saturation and brightness into one control, and keeps the
 * chosen colour as HSV in m_hsv. A part that is moved by touch reports through its value-changed
 * event. The handler copies the part's reading into m_hsv, and announceColor turns that into the
 * node's colour and sends the picker's own event. setColor runs the other way, from RGB to m_hsv
 * to the parts, and sends nothing.
 */
#include "ui/controls/control_colour_picker.h"

#include "scene/sprites/sprite.h"
#include "scene/sprites/sprite_batch_node.h"
#include "ui/controls/colour_picker_sheet.h"
#include "ui/controls/control_hue_picker.h"
#include "ui/controls/control_saturation_brightness_picker.h"

namespace curtain {

namespace {

// From the panel's lower left corner.
constexpr CCPoint kRingPosition(8, 8);
constexpr CCPoint kFieldPosition(28, 28);

} // namespace

CCControlColourPicker* CCControlColourPicker::create()
{
    return createWith(&CCControlColourPicker::init);
}

bool CCControlColourPicker::init()
{
    if (!CCControl::init())
        return false;
    CCSpriteBatchNode* sheet = CCSpriteBatchNode::createWithTexture(loadColourPickerSheet());
    CCSprite* panel = CCControlUtils::addSpriteToTarget(kPickerPanelFrame, sheet, CCPointZero, {0.5f, 0.5f});
    if (!panel)
        return false;
    m_background = panel;

    // The panel is centred on the origin, so its lower left corner lies at minus half its size.
    // With a panel 200 wide, the ring starts at x = -100 + 8 = -92.
    const CCPoint corner = -contentCenter(*panel);
    m_huePicker = CCControlHuePicker::create(sheet, corner + kRingPosition);
    m_fieldPicker = CCControlSaturationBrightnessPicker::create(sheet, corner + kFieldPosition);
    if (!m_huePicker || !m_fieldPicker)
        return false;
    m_huePicker->addTargetForControlEvents(this, controlAction(&CCControlColourPicker::hueChanged),
                                           CCControlEventValueChanged);
    m_fieldPicker->addTargetForControlEvents(this, controlAction(&CCControlColourPicker::saturationBrightnessChanged),
                                             CCControlEventValueChanged);
    updateParts();

    addChild(sheet);
    addChild(m_huePicker);
    addChild(m_fieldPicker);
    setContentSize(panel->getContentSize());
    setTouchEnabled(true);
    return true;
}

CCControlHuePicker* CCControlColourPicker::getHuePicker() const
{
    return m_huePicker;
}

CCControlSaturationBrightnessPicker* CCControlColourPicker::getSaturationBrightnessPicker() const
{
    return m_fieldPicker;
}

void CCControlColourPicker::setHuePicker(CCControlHuePicker* picker)
{
    replacePart(m_huePicker, picker);
}

void CCControlColourPicker::setSaturationBrightnessPicker(CCControlSaturationBrightnessPicker* picker)
{
    replacePart(m_fieldPicker, picker);
}

CCSprite* CCControlColourPicker::getBackground() const
{
    return m_background;
}

void CCControlColourPicker::setBackground(CCSprite* background)
{
    replacePart(m_background, background);
}

void CCControlColourPicker::setColor(const ccColor3B& color)
{
    CCControl::setColor(color);
    // The conversion takes channels from 0 to 1 and gives the hue in degrees: (255, 128, 0)
    // becomes a hue of about 30 with full saturation and brightness.
    m_hsv = CCControlUtils::HSVfromRGB({color.r / 255.0, color.g / 255.0, color.b / 255.0, 1});
    // Black and the greys have no hue.
    if (m_hsv.s == 0)
        m_hsv.h = 0;
    updateParts();
}

void CCControlColourPicker::setEnabled(bool enabled)
{
    CCControl::setEnabled(enabled);
    // The field is made after the ring, so once it is there both can be used. Before that, only
    // the control's own state changes.
    if (!m_fieldPicker)
        return;
    m_huePicker->setEnabled(enabled);
    m_fieldPicker->setEnabled(enabled);
}

// Goes from m_hsv to the parts only. The field may settle on a slightly different saturation,
// since it never reads zero, but m_hsv keeps the exact one until the field reports a change.
void CCControlColourPicker::updateParts()
{
    m_huePicker->setHue(static_cast<float>(m_hsv.h));
    m_fieldPicker->tintForHue(m_hsv);
    m_fieldPicker->placeSliderForHSV(m_hsv);
}

void CCControlColourPicker::hueChanged(CCObject*, CCControlEvent)
{
    // Saturation and brightness stay as they were, so the field needs a new tint but its slider
    // does not move.
    m_hsv.h = m_huePicker->getHue();
    m_fieldPicker->tintForHue(m_hsv);
    announceColor();
}

void CCControlColourPicker::saturationBrightnessChanged(CCObject*, CCControlEvent)
{
    m_hsv.s = m_fieldPicker->getSaturation();
    m_hsv.v = m_fieldPicker->getBrightness();
    announceColor();
}

void CCControlColourPicker::announceColor()
{
    // Not the picker's own setter: the way back from bytes would move the sliders, and lose the hue of a dark colour.
    CCControl::setColor(ccc3FromHSV(m_hsv));
    // Sent after the colour is set, so that a listener that asks the node for its colour gets the
    // new one.
    sendActionsForControlEvents(CCControlEventValueChanged);
}

} // namespace curtain
