#pragma once

#include "stage/layer_color.h"

namespace curtain {

/// A rectangle that shades from the layer's own colour to an end colour along a vector, by default downwards.
class CCLayerGradient : public CCLayerColor {
public:
    static CCLayerGradient* create();
    static CCLayerGradient* create(const ccColor4B& start, const ccColor4B& end);
    static CCLayerGradient* create(const ccColor4B& start, const ccColor4B& end, const CCPoint& vector);

    bool init() override;
    using CCLayerColor::initWithColor;
    virtual bool initWithColor(const ccColor4B& start, const ccColor4B& end);
    virtual bool initWithColor(const ccColor4B& start, const ccColor4B& end, const CCPoint& vector);

    const ccColor3B& getStartColor() const { return getColor(); }
    void setStartColor(const ccColor3B& color) { setColor(color); }
    const ccColor3B& getEndColor() const { return m_endColor; }
    void setEndColor(const ccColor3B& color);

    /// Both are scaled by the layer's opacity.
    std::uint8_t getStartOpacity() const { return m_startOpacity; }
    void setStartOpacity(std::uint8_t opacity);
    std::uint8_t getEndOpacity() const { return m_endOpacity; }
    void setEndOpacity(std::uint8_t opacity);

    /// The zero vector shows the start colour alone.
    const CCPoint& getVector() const { return m_vector; }
    void setVector(const CCPoint& vector);

    /// On, the corners reach the start and end colours in full whatever the direction.
    bool isCompressedInterpolation() const { return m_compressedInterpolation; }
    void setCompressedInterpolation(bool compressed);

protected:
    void updateColor() override;

private:
    ccColor3B m_endColor;
    std::uint8_t m_startOpacity = 0;
    std::uint8_t m_endOpacity = 0;
    CCPoint m_vector;
    bool m_compressedInterpolation = false;
};

} // namespace curtain
