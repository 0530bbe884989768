/*
 * Clips a node's children to a scissor rectangle, which is worked out afresh from the node's place
 * and scale at each visit and holds until the children are drawn.
 */
#include "scene/drawing/clipping_region_node.h"

#include "scene/drawing/scissor_clip.h"

namespace curtain {

CCClippingRegionNode* CCClippingRegionNode::create(const CCRect& region)
{
    auto* node = makeAutoreleased<CCClippingRegionNode>();
    node->setClippingRegion(region);
    return node;
}

void CCClippingRegionNode::setClippingRegion(const CCRect& region)
{
    m_region = region;
    setContentSize(region.size);
}

CCRect CCClippingRegionNode::regionInWorld()
{
    // The size is multiplied by each scale up to the root and ignores rotation: 100 by 50 under
    // scales of 2 and 3 becomes 600 by 300.
    CCPoint extent(m_region.size);
    for (const CCNode* node = this; node; node = node->getParent())
        extent = ccpCompMult(extent, {node->getScaleX(), node->getScaleY()});
    // The node's own scale counts twice for the origin. The scripts' layouts allow for that.
    return {ccpCompMult(convertToWorldSpace(m_region.origin), {getScaleX(), getScaleY()}), CCSize(extent)};
}

void CCClippingRegionNode::visitContents()
{
    if (!m_clippingEnabled)
        return CCNode::visitContents();
    const ScissorClip clip(regionInWorld());
    CCNode::visitContents();
}

} // namespace curtain
