/*
 * Declares a button that forwards its settings to two parts, m_skins for the pictures and m_title
 * for the text, and keeps just one flag of its own. Setters that can alter the natural size are
 * defined elsewhere because they measure again; the inline ones write straight to a part.
 */
#pragma once

#include "scene/labels/label_ttf.h"
#include "ui/widgets/skin.h"

namespace curtain::ui {

/// A push button: a picture for each look, and a title. It is as large as its normal picture, or else its title.
class Button : public Widget {
public:
    static Button* create() { return makeAutoreleased<Button>(); }

    Button();

    std::string getDescription() const override { return "Button"; }
    // Depends on the look at the time of the call, so a kept pointer may belong to a picture that
    // no longer shows.
    CCNode* getVirtualRenderer() override { return m_skins.skinFor(look()).renderer(); }

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureType type);
    void loadTextureNormal(const std::string& name, TextureType type) { loadTextures(name, "", "", type); }
    void loadTexturePressed(const std::string& name, TextureType type) { loadTextures("", name, "", type); }
    void loadTextureDisabled(const std::string& name, TextureType type) { loadTextures("", "", name, type); }

    void setScale9Enabled(bool enabled);
    // setScale9Enabled treats the skins alike, so one can answer for them all.
    bool isScale9Enabled() const override { return m_skins[Look::Normal].isScale9Enabled(); }
    void setCapInsets(const CCRect& insets);
    // Touches this one skin, whereas setCapInsets writes to each; a later setCapInsets therefore
    // replaces it.
    void setCapInsetsNormalRenderer(const CCRect& insets) { m_skins[Look::Normal].setCapInsets(insets); }
    const CCRect& getCapInsetNormalRenderer() const { return m_skins[Look::Normal].getCapInsets(); }
    void setCapInsetsPressedRenderer(const CCRect& insets) { m_skins[Look::Pressed].setCapInsets(insets); }
    const CCRect& getCapInsetPressedRenderer() const { return m_skins[Look::Pressed].getCapInsets(); }
    void setCapInsetsDisabledRenderer(const CCRect& insets) { m_skins[Look::Disabled].setCapInsets(insets); }
    const CCRect& getCapInsetDisabledRenderer() const { return m_skins[Look::Disabled].getCapInsets(); }

    /// On, the button grows a little while it is pressed.
    void setPressedActionEnabled(bool enabled);

    void setTitleText(const std::string& text);
    const std::string& getTitleText() const { return m_title->getString(); }
    // Does not measure, as a colour leaves the size unchanged.
    void setTitleColor(const ccColor3B& color) { m_title->setColor(color); }
    const ccColor3B& getTitleColor() const { return m_title->getColor(); }
    void setTitleFontSize(float size);
    float getTitleFontSize() const { return m_title->getFontSize(); }
    void setTitleFontName(const std::string& name);
    const std::string& getTitleFontName() const { return m_title->getFontName(); }

protected:
    Ref<Widget> duplicate() const override;
    void arrangeParts() override;
    void tintParts() override;

private:
    // Needed after a change to the normal picture, or to the title's text or font while that
    // picture is empty.
    void measure();

    // Constructed before the title; both must exist when the constructor sets the font size,
    // because that measures.
    StateSkins m_skins;
    Ref<CCLabelTTF> m_title;
    // Takes effect in arrangeParts, so code that sets the field directly has to see that it runs.
    bool m_pressedActionEnabled = false;
};

} // namespace curtain::ui
