#pragma once

#include "gfx/quad.h"
#include "stage/node.h"

#include <vector>

namespace curtain {

class CCSprite;

/// Scripts can pass any number as a type. A timer of another type draws nothing.
enum CCProgressTimerType : int { kCCProgressTimerTypeRadial, kCCProgressTimerTypeBar };

/// Shows as much of a sprite as its percentage says: a sector swept from twelve o'clock, or a growing rectangle.
/// The sprite is no child. A new timer draws nothing until its percentage first changes.
class CCProgressTimer : public CCNode {
public:
    static CCProgressTimer* create(CCSprite* sprite);

    bool initWithSprite(CCSprite* sprite);

    /// From 0 to 100.
    float getPercentage() const { return m_percentage; }
    void setPercentage(float percentage);

    CCProgressTimerType getType() const { return m_type; }
    void setType(CCProgressTimerType type);

    CCSprite* getSprite() const;
    void setSprite(CCSprite* sprite);

    /// Reversed, the sweep is counter-clockwise, and a bar shows what lies beside it.
    bool isReverseDirection() const { return m_reverse; }
    void setReverseDirection(bool reverse);
    void setReverseProgress(bool reverse) { setReverseDirection(reverse); }

    /// The centre of the sweep, or where the bar grows from, as a fraction of the sprite.
    const CCPoint& getMidpoint() const { return m_midpoint; }
    void setMidpoint(const CCPoint& midpoint);

    /// How much each axis of a bar grows: at 0 it is always full, and at 1 it starts from nothing.
    const CCPoint& getBarChangeRate() const { return m_barChangeRate; }
    void setBarChangeRate(const CCPoint& rate);

    // Colour and opacity are the sprite's.
    void setColor(const ccColor3B& color) override;
    const ccColor3B& getColor() const override;
    void setOpacity(std::uint8_t opacity) override;
    std::uint8_t getOpacity() const override;

    void draw() override;

private:
    void refreshProgress();
    void buildRadial();
    void buildBar();
    /// The point is a fraction of the sprite.
    void addVertex(const CCPoint& point);

    Ref<CCSprite> m_sprite;
    CCProgressTimerType m_type = kCCProgressTimerTypeRadial;
    float m_percentage = 0;
    CCPoint m_midpoint{0.5f, 0.5f};
    CCPoint m_barChangeRate{1, 1};
    bool m_reverse = false;
    bool m_started = false;
    std::vector<ccQuadVertex> m_vertices;
    /// What `getColor` refers to, since a script's view of it may outlive the sprite.
    mutable ccColor3B m_spriteColor;
};

} // namespace curtain
