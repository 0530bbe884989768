#pragma once

#include "stage/node.h"

namespace curtain {

/// Shows its children only inside a rectangle, which does not turn with the node.
class CCClippingRegionNode : public CCNode {
public:
    static CCClippingRegionNode* create(const CCRect& region = CCRectZero);

    /// In the node's space. Its size also becomes the content size.
    void setClippingRegion(const CCRect& region);
    const CCRect& getClippingRegion() const { return m_region; }

    bool isClippingEnabled() const { return m_clippingEnabled; }
    void setClippingEnabled(bool enabled) { m_clippingEnabled = enabled; }

protected:
    void visitContents() override;

private:
    CCRect regionInWorld();

    CCRect m_region;
    bool m_clippingEnabled = true;
};

} // namespace curtain
