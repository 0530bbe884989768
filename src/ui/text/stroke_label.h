#pragma once

#include "stage/layer.h"

namespace curtain {

class CCLabelTTF;
class CCRenderTexture;

/// A canvas for the outline of a label, stamped around it, of a size in points. Null where there can be none, or where
/// its picture would take more than that of a text may.
CCRenderTexture* makeOutlineCanvas(const CCSize& size);

/// A system-font label that can show an outline behind its letters. Every setter but that of the opacity draws the
/// outline afresh, which is costly, so switch it on last.
class CStrokeLabel : public CCLayer {
public:
    static CStrokeLabel* create(const std::string& text, const std::string& fontName, const ccColor3B& color,
                                float fontSize);

    CStrokeLabel(const std::string& text, const std::string& fontName, float fontSize);

    void setString(const std::string& text);
    void setFont(const std::string& fontName, float fontSize);
    void setDimensions(const CCSize& dimensions);

    /// The width is in points.
    void setStroke(int width, const ccColor3B& color);
    /// The node has a content size only once it has shown an outline.
    void showStroke(bool shown);

    void setColor(const ccColor3B& color) override;
    const ccColor3B& getColor() const override;
    void setOpacity(std::uint8_t opacity) override;
    std::uint8_t getOpacity() const override;

private:
    void rebuild();
    CCRenderTexture* drawOutline();

    Ref<CCLabelTTF> m_label;
    Ref<CCRenderTexture> m_outline;
    bool m_strokeShown = false;
    int m_strokeWidth = 0;
    ccColor3B m_strokeColor = ccBLACK;
};

} // namespace curtain
