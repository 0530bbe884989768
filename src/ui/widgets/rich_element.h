#pragma once

// The pieces that a rich text is made of. Each gives its tag, colour and opacity to the nodes that show it.

#include "stage/node.h"

namespace curtain::platform {
class ExactStartWidths;
}

namespace curtain::ui {

/// By itself, an element of no kind, which shows nothing.
class RichElement : public CCObject {
public:
    bool init(int tag, const ccColor3B& color, std::uint8_t opacity);

    /// The node that shows the whole element, or null.
    virtual CCNode* makeNode() const { return nullptr; }
    void dress(CCNode& node) const;

private:
    int m_tag = 0;
    ccColor3B m_color = ccWHITE;
    std::uint8_t m_opacity = 255;
};

class RichElementText : public RichElement {
public:
    static RichElementText* create(int tag, const ccColor3B& color, std::uint8_t opacity, const std::string& text,
                                   const std::string& fontName, float fontSize);
    bool init(int tag, const ccColor3B& color, std::uint8_t opacity, const std::string& text,
              const std::string& fontName, float fontSize);

    const std::string& text() const { return m_text; }
    const std::string& fontName() const { return m_fontName; }
    float fontSize() const { return m_fontSize; }
    CCNode* makeNode() const override { return makeLabel(m_text); }

    // For a piece of the text.
    CCNode* makeLabel(std::string_view piece) const;
    /// Without a label's padding. `exact` may tell it, where the piece is a start of the text that it was made of.
    float widthOf(std::string_view piece, const platform::ExactStartWidths* exact = nullptr) const;
    /// That of its label.
    CCSize sizeOf(std::string_view piece, const platform::ExactStartWidths* exact = nullptr) const;

private:
    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 0;
};

class RichElementImage : public RichElement {
public:
    static RichElementImage* create(int tag, const ccColor3B& color, std::uint8_t opacity, const std::string& file);
    bool init(int tag, const ccColor3B& color, std::uint8_t opacity, const std::string& file);

    CCNode* makeNode() const override;

private:
    std::string m_file;
};

/// A node that has another parent is left out of the text.
class RichElementCustomNode : public RichElement {
public:
    static RichElementCustomNode* create(int tag, const ccColor3B& color, std::uint8_t opacity, CCNode* node);
    bool init(int tag, const ccColor3B& color, std::uint8_t opacity, CCNode* node);

    CCNode* makeNode() const override { return m_node; }

private:
    Ref<CCNode> m_node;
};

} // namespace curtain::ui
