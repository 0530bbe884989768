/*
 * Draws a check box as two layers, a box and a cross, each with pictures for the looks. Loading a
 * picture measures the widget again, and a click flips the selection, rearranges the layers and
 * then tells the listener.
 */
#include "ui/widgets/check_box.h"

#include "ui/widgets/proportions.h"

namespace curtain::ui {

CheckBox::CheckBox()
    : m_boxes(face())
    , m_crosses(face())
{
    setTouchEnabled(true);
    measure();
}

Ref<Widget> CheckBox::duplicate() const
{
    const auto copy = makeRef<CheckBox>();
    copy->m_boxes.copyFrom(m_boxes);
    copy->m_crosses.copyFrom(m_crosses);
    copy->m_selected = m_selected;
    // The copy shares the listener's target, so clicks on either box are reported there.
    copy->m_listener = m_listener;
    // The skins were copied without going through load, so the size has to be taken here.
    copy->measure();
    return copy;
}

void CheckBox::load(Skin& skin, const std::string& name, TextureType type)
{
    skin.load(name, type);
    measure();
}

void CheckBox::loadTextures(const std::string& backGround, const std::string& backGroundSelected,
                            const std::string& cross, const std::string& backGroundDisabled,
                            const std::string& crossDisabled, TextureType type)
{
    m_boxes.load(backGround, backGroundSelected, backGroundDisabled, type);
    m_crosses.load(cross, "", crossDisabled, type);
    measure();
}

void CheckBox::loadTextureBackGround(const std::string& name, TextureType type)
{
    load(m_boxes[Look::Normal], name, type);
}

void CheckBox::loadTextureBackGroundSelected(const std::string& name, TextureType type)
{
    load(m_boxes[Look::Pressed], name, type);
}

void CheckBox::loadTextureFrontCross(const std::string& name, TextureType type)
{
    load(m_crosses[Look::Normal], name, type);
}

void CheckBox::loadTextureBackGroundDisabled(const std::string& name, TextureType type)
{
    load(m_boxes[Look::Disabled], name, type);
}

void CheckBox::loadTextureFrontCrossDisabled(const std::string& name, TextureType type)
{
    load(m_crosses[Look::Disabled], name, type);
}

void CheckBox::setSelectedState(bool selected)
{
    m_selected = selected;
    arrangeParts();
}

void CheckBox::clicked()
{
    // Changed before the listener is told, so getSelectedState already agrees with the event.
    setSelectedState(!m_selected);
    raise(m_listener, m_selected ? CheckBoxEventType::Selected : CheckBoxEventType::Unselected);
}

void CheckBox::arrangeParts()
{
    fitSkin(m_boxes.show(boxLook()));

    // The cross keeps its proportion to the box.
    Skin& cross = m_crosses.show(look());
    fitSkin(cross);
    // Replaces the size that fitSkin gave. If the box is stretched to twice its content size, a
    // cross of 20 by 20 becomes 40 by 40. Without a normal box there is nothing to compare with,
    // and the fitted size stays.
    if (!m_boxes[Look::Normal].isEmpty())
        cross.setContentSize(CCSize(share(ratios(CCPoint(getSize()), getContentSize()), cross.naturalSize())));
    cross.setVisible(m_selected);
}

} // namespace curtain::ui
