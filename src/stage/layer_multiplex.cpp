/*
 * Keeps a list of layers and has the one at m_enabledLayer as its child. A switch changes the
 * index first, then removes the old child and adds the new one, so listeners that run in between
 * see the new index.
 */
#include "stage/layer_multiplex.h"

#include "base/array.h"

#include <algorithm>

namespace curtain {

CCLayerMultiplex* CCLayerMultiplex::create()
{
    return createWith<CCLayerMultiplex>(&CCLayer::init);
}

CCLayerMultiplex* CCLayerMultiplex::create(const std::vector<CCLayer*>& layers)
{
    return createWith(&CCLayerMultiplex::initWithLayers, layers);
}

CCLayerMultiplex* CCLayerMultiplex::createWithLayer(CCLayer* layer)
{
    return create(std::vector{layer});
}

CCLayerMultiplex* CCLayerMultiplex::createWithArray(CCArray* layers)
{
    std::vector<CCLayer*> members;
    // A null array gives an empty list, which initWithLayers() refuses.
    for (unsigned i = 0; layers && i < layers->count(); ++i)
        members.push_back(layers->get<CCLayer>(i));
    return create(members);
}

bool CCLayerMultiplex::initWithLayers(const std::vector<CCLayer*>& layers)
{
    if (layers.empty() || std::ranges::count(layers, nullptr) > 0 || !CCLayer::init())
        return false;
    m_layers.assign(layers.begin(), layers.end());
    switchTo(0);
    return true;
}

void CCLayerMultiplex::addLayer(CCLayer* layer)
{
    // Only stores the layer; it takes switchTo() to show it.
    if (layer && layer != this)
        m_layers.emplace_back(layer);
}

void CCLayerMultiplex::switchTo(unsigned index)
{
    if (!hasLayer(index))
        return;
    // A listener may drop the last outside reference while members are still needed below.
    const Ref<CCLayerMultiplex> self = this;
    removeChild(m_layers[std::exchange(m_enabledLayer, index)], true);
    // A listener of the layer that left may have switched again.
    addChild(m_layers[m_enabledLayer]);
}

void CCLayerMultiplex::switchToAndReleaseMe(unsigned index)
{
    // The shown layer is refused, because its slot is emptied below and there would be nothing to
    // add back.
    if (!hasLayer(index) || index == m_enabledLayer)
        return;
    const Ref<CCLayerMultiplex> self = this;
    // The emptied slot stays in the list, so the other layers keep their indices.
    const Ref<CCLayer> shown = std::move(m_layers[std::exchange(m_enabledLayer, index)]);
    removeChild(shown, true);
    addChild(m_layers[m_enabledLayer]);
}

} // namespace curtain
