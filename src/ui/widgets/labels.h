#pragma once

// The widgets that show a text: in a system font, from a character map, and in a bitmap font.

#include "scene/labels/label_ttf.h"
#include "ui/widgets/widget.h"

namespace curtain {
class CCLabelAtlas;
class CCLabelBMFont;
} // namespace curtain

namespace curtain::ui {

/// What the widgets that are one text in a system font have in common.
class SystemFontWidget : public Widget {
public:
    CCNode* getVirtualRenderer() override { return m_label; }

    void setText(const std::string& text);
    const std::string& getStringValue() const { return m_label->getString(); }

    void setFontSize(int size);
    int getFontSize() const { return saturate(m_label->getFontSize()); }
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return m_label->getFontName(); }

    /// The box that the text wraps and is aligned in. A side of zero fits the text.
    void setTextAreaSize(const CCSize& size);
    CCSize getTextAreaSize() const { return m_label->getDimensions(); }
    void setTextHorizontalAlignment(CCTextAlignment alignment);
    CCTextAlignment getTextHorizontalAlignment() const { return m_label->getHorizontalAlignment(); }
    void setTextVerticalAlignment(CCVerticalTextAlignment alignment);
    CCVerticalTextAlignment getTextVerticalAlignment() const { return m_label->getVerticalAlignment(); }

protected:
    /// The label is yet to be initialised.
    explicit SystemFontWidget(Ref<CCLabelTTF> label);

    void copyText(const SystemFontWidget& model);
    void measure();
    void arrangeParts() override { fitPart(*m_label); }

    const Ref<CCLabelTTF> m_label;
};

class Label : public SystemFontWidget {
public:
    static Label* create() { return makeAutoreleased<Label>(); }

    Label();

    std::string getDescription() const override { return "Label"; }

    /// In bytes.
    int getStringLength() const { return static_cast<int>(getStringValue().size()); }

    /// On, the label grows a little while it is pressed.
    void setTouchScaleChangeEnabled(bool enabled);
    bool isTouchScaleChangeEnabled() const { return m_touchScaleChangeEnabled; }

protected:
    Ref<Widget> duplicate() const override;
    void arrangeParts() override;

private:
    bool m_touchScaleChangeEnabled = false;
};

/// It keeps its text, but shows it only once it has a character map.
class LabelAtlas : public Widget {
public:
    static LabelAtlas* create() { return makeAutoreleased<LabelAtlas>(); }

    LabelAtlas();

    std::string getDescription() const override { return "LabelAtlas"; }
    CCNode* getVirtualRenderer() override;

    /// Only the first byte of the first character counts.
    void setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                     const std::string& firstCharacter);
    void setStringValue(const std::string& text);
    const std::string& getStringValue() const { return m_text; }

protected:
    Ref<Widget> duplicate() const override;
    void arrangeParts() override;

private:
    struct CharMap {
        std::string file;
        unsigned itemWidth;
        unsigned itemHeight;
        std::uint8_t firstCharacter;
    };

    void useCharMap(const CharMap& map);

    Ref<CCLabelAtlas> m_label;
    std::string m_text;
    std::optional<CharMap> m_charMap;
};

/// It keeps its text, but shows it only once it has a font.
class LabelBMFont : public Widget {
public:
    static LabelBMFont* create() { return makeAutoreleased<LabelBMFont>(); }

    LabelBMFont();

    std::string getDescription() const override { return "LabelBMFont"; }
    CCNode* getVirtualRenderer() override;

    /// An empty name, and a font that cannot be read, change nothing.
    void setFntFile(const std::string& file);
    void setText(const std::string& text);
    const std::string& getStringValue() const { return m_text; }

protected:
    Ref<Widget> duplicate() const override;
    void arrangeParts() override;

private:
    Ref<CCLabelBMFont> m_label;
    std::string m_text;
};

} // namespace curtain::ui
