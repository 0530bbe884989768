#pragma once

#include "scene/menus/menu_item.h"

namespace curtain {

/// A menu item that shows a label. It zooms while it is selected, and has another colour while it is disabled.
class CCMenuItemLabel : public CCMenuItem {
public:
    static CCMenuItemLabel* create(CCNode* label);

    CCMenuItemLabel() { cascadeColorAndOpacity(); }

    /// Any node will do, and gives the item its size. One that has a parent is ignored.
    virtual void setLabel(CCNode* label);
    virtual CCNode* getLabel() const { return m_label; }

    /// Does nothing unless the label shows a text.
    void setString(const std::string& text);

    virtual void setDisabledColor(const ccColor3B& color) { m_disabledColor = color; }
    virtual const ccColor3B& getDisabledColor() const { return m_disabledColor; }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void zoomTo(float scale);

    Weak<CCNode> m_label;
    ccColor3B m_disabledColor{126, 126, 126};
    ccColor3B m_colorBackup = ccWHITE;
    float m_restScale = 1;
};

/// A label item that is written with a character map.
class CCMenuItemAtlasFont : public CCMenuItemLabel {
public:
    /// A map that cannot be used gives an item without a label.
    static CCMenuItemAtlasFont* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                                       int itemHeight, int firstChar);
};

/// A label item that is written in a system font.
class CCMenuItemFont : public CCMenuItemLabel {
public:
    static CCMenuItemFont* create(const std::string& text);

    // The font of the items that are made from now on.
    static void setFontSize(unsigned size);
    static unsigned fontSize();
    static void setFontName(const std::string& name);
    static const std::string& fontName();

    // The item's own font. A change replaces the label.
    void setFontSizeObj(unsigned size);
    unsigned fontSizeObj() const { return m_fontSize; }
    void setFontNameObj(const std::string& name);
    const std::string& fontNameObj() const { return m_fontName; }

private:
    void showText(const std::string& text);
    void rebuildLabel();

    unsigned m_fontSize = fontSize();
    std::string m_fontName = fontName();
};

} // namespace curtain
