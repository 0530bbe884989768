#pragma once

#include "stage/layer.h"

#include <vector>

namespace curtain {

/// Holds several layers and shows one of them, at first the first, as its child.
class CCLayerMultiplex : public CCLayer {
public:
    static CCLayerMultiplex* create();

    // Null when there is no layer, or a member is none.
    static CCLayerMultiplex* create(const std::vector<CCLayer*>& layers);
    static CCLayerMultiplex* createWithLayer(CCLayer* layer);
    static CCLayerMultiplex* createWithArray(CCArray* layers);

    bool initWithLayers(const std::vector<CCLayer*>& layers);

    void addLayer(CCLayer* layer);

    /// Cleans up the layer that was shown. An index without a layer is ignored.
    void switchTo(unsigned index);

    /// The same for another layer, and lets go of the one that was shown. The others keep their indexes.
    void switchToAndReleaseMe(unsigned index);

private:
    bool hasLayer(unsigned index) const { return index < m_layers.size() && m_layers[index]; }

    std::vector<Ref<CCLayer>> m_layers;
    unsigned m_enabledLayer = 0;
};

} // namespace curtain
