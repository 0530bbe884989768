/*
 * Builds a button from a set of pictures and a title label. Changes to the pictures or the title
 * end in measure, which sets the natural size, while arrangeParts fits, centres and zooms the
 * parts for the current look.
 */
#include "ui/widgets/button.h"

namespace curtain::ui {

namespace {

constexpr float kTitleFontSize = 14;

} // namespace

Button::Button()
    : m_skins(face())
    , m_title(addPart<CCLabelTTF>())
{
    setTouchEnabled(true);
    setTitleFontSize(kTitleFontSize);
}

Ref<Widget> Button::duplicate() const
{
    const auto copy = makeRef<Button>();
    // Nothing is measured at this point; the title setters below do it, and by then the copied
    // pictures are in place.
    copy->m_skins.copyFrom(m_skins);
    copy->m_pressedActionEnabled = m_pressedActionEnabled;
    copy->setTitleColor(getTitleColor());
    copy->setTitleFontName(getTitleFontName());
    copy->setTitleFontSize(getTitleFontSize());
    copy->setTitleText(getTitleText());
    return copy;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureType type)
{
    m_skins.load(normal, pressed, disabled, type);
    measure();
}

void Button::setScale9Enabled(bool enabled)
{
    for (Skin* skin : m_skins)
        skin->setScale9Enabled(enabled);
    refresh();
}

void Button::setCapInsets(const CCRect& insets)
{
    for (Skin* skin : m_skins)
        skin->setCapInsets(insets);
}

void Button::setPressedActionEnabled(bool enabled)
{
    m_pressedActionEnabled = enabled;
    arrangeParts();
}

void Button::setTitleText(const std::string& text)
{
    m_title->setString(text);
    measure();
}

void Button::setTitleFontSize(float size)
{
    m_title->setFontSize(size);
    measure();
}

void Button::setTitleFontName(const std::string& name)
{
    // An empty name keeps the present font.
    if (!name.empty())
        m_title->setFontName(name);
    measure();
}

void Button::measure()
{
    const Skin& normal = m_skins[Look::Normal];
    // The normal picture decides even while another look is showing, so a press does not alter the
    // natural size.
    setNaturalSize(normal.isEmpty() ? m_title->getContentSize() : normal.naturalSize());
}

void Button::arrangeParts()
{
    fitSkin(m_skins.show(look()));
    m_title->setPosition(CCPoint(getSize() / 2));
    m_title->setVisible(!getTitleText().empty());
    zoomParts(m_pressedActionEnabled && look() == Look::Pressed);
}

void Button::tintParts()
{
    // A copy, not a reference: the getter refers to the label's own colour, which the base class
    // may overwrite before it is put back.
    const ccColor3B titleColor = getTitleColor();
    Widget::tintParts();
    setTitleColor(titleColor);
}

} // namespace curtain::ui
