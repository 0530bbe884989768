/*
 * Declares a two-state box whose selection, together with the widget's look, decides which
 * background and cross are shown. The loaders and the setter update the parts at once.
 */
#pragma once

#include "ui/widgets/skin.h"

namespace curtain::ui {

// Selected is 0, so the value cannot serve as a truth value.
enum class CheckBoxEventType : int { Selected, Unselected };

/// A box that a click marks with a cross, or clears. The selected background shows while it is selected or pressed.
class CheckBox : public Widget {
public:
    static CheckBox* create() { return makeAutoreleased<CheckBox>(); }

    CheckBox();

    std::string getDescription() const override { return "CheckBox"; }
    // Gives the box's renderer, never the cross's.
    CCNode* getVirtualRenderer() override { return m_boxes.skinFor(boxLook()).renderer(); }

    void loadTextures(const std::string& backGround, const std::string& backGroundSelected, const std::string& cross,
                      const std::string& backGroundDisabled, const std::string& crossDisabled, TextureType type);
    void loadTextureBackGround(const std::string& name, TextureType type);
    void loadTextureBackGroundSelected(const std::string& name, TextureType type);
    void loadTextureFrontCross(const std::string& name, TextureType type);
    void loadTextureBackGroundDisabled(const std::string& name, TextureType type);
    void loadTextureFrontCrossDisabled(const std::string& name, TextureType type);

    /// Only a click tells the listener.
    void setSelectedState(bool selected);
    bool getSelectedState() const { return m_selected; }
    // Holds a single listener; another call replaces it.
    void addEventListenerCheckBox(Listener<CheckBoxEventType> listener) { m_listener = std::move(listener); }

protected:
    Ref<Widget> duplicate() const override;
    void arrangeParts() override;
    void clicked() override;

private:
    // Selection changes the normal look alone: selected and disabled still gives Disabled, while
    // selected and normal gives Pressed.
    Look boxLook() const { return m_selected && look() == Look::Normal ? Look::Pressed : look(); }
    void load(Skin& skin, const std::string& name, TextureType type);
    // The cross has no say in the size, nor do the other backgrounds.
    void measure() { setNaturalSize(m_boxes[Look::Normal].naturalSize()); }

    StateSkins m_boxes;
    StateSkins m_crosses;
    // Changing it needs arrangeParts afterwards, or the old pictures stay.
    bool m_selected = false;
    Listener<CheckBoxEventType> m_listener;
};

} // namespace curtain::ui
