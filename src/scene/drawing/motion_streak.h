#pragma once

#include "gfx/quad.h"
#include "stage/node.h"
#include "stage/protocols.h"

#include <vector>

namespace curtain {

/// A ribbon that fades behind a moving point. The node stays where it is: setting the position moves the ribbon's head.
class CCMotionStreak : public CCNode, public CCTextureProtocol {
public:
    // A point lasts `fade` seconds, and the head has to move by `minSegment` to leave the next; -1 stands for a fifth
    // of the stroke. Without a texture or a time to fade in, the streak draws nothing.
    static CCMotionStreak* create(float fade, float minSegment, float stroke, const ccColor3B& color,
                                  CCTexture2D* texture);
    static CCMotionStreak* create(float fade, float minSegment, float stroke, const ccColor3B& color,
                                  const std::string& file);

    bool initStreak(float fade, float minSegment, float stroke, const ccColor3B& color, CCTexture2D* texture);

    using CCNode::setPosition;
    void setPosition(const CCPoint& position) override;

    /// Nothing is recorded until this is true, which the first position makes it.
    bool isStartingPositionInitialized() const { return m_startingPositionInitialized; }
    void setStartingPositionInitialized(bool initialized) { m_startingPositionInitialized = initialized; }

    /// In fast mode a point keeps the edges that it got as the head. Otherwise they follow the bend at the point.
    bool isFastMode() const { return m_fastMode; }
    void setFastMode(bool fast) { m_fastMode = fast; }

    /// Unlike `setColor`, also colours the ribbon so far.
    void tintWithColor(const ccColor3B& color);
    void reset() { dropOldest(m_points.size()); }

    void setTexture(CCTexture2D* texture) override;
    CCTexture2D* getTexture() const override;
    void setBlendFunc(const ccBlendFunc& blendFunc) override { m_blendFunc = blendFunc; }
    ccBlendFunc getBlendFunc() const override { return m_blendFunc; }

    // Each point has an opacity of its own.
    void setOpacity(std::uint8_t /*opacity*/) override {}
    std::uint8_t getOpacity() const override { return 0; }
    void setOpacityModifyRGB(bool /*modify*/) override {}
    bool isOpacityModifyRGB() const override { return false; }

    void update(float delta) override;
    void draw() override;

private:
    struct PointState {
        /// From 1 down to 0.
        float life;
        ccColor3B color;
    };

    void dropOldest(std::size_t count);
    bool wantsPoint() const;
    void recordHead();

    Ref<CCTexture2D> m_texture;
    ccBlendFunc m_blendFunc = kCCBlendFuncStraightAlpha;
    bool m_fastMode = true;
    bool m_startingPositionInitialized = false;
    CCPoint m_head;
    float m_stroke = 0;
    float m_fadePerSecond = 0;
    float m_minSegmentSquared = 0;
    std::size_t m_maxPoints = 0;

    // Oldest first. Each point has one state and two edge vertices.
    std::vector<CCPoint> m_points;
    std::vector<PointState> m_states;
    std::vector<CCPoint> m_edges;
    /// Kept between frames for its memory.
    std::vector<ccQuadVertex> m_strip;
};

} // namespace curtain
