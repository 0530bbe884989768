#include "scene/particles/particle_batch_node.h"

#include "gfx/gl_state.h"
#include "gfx/shader_cache.h"
#include "gfx/texture_atlas.h"
#include "gfx/texture_cache.h"
#include "scene/particles/particle_system_quad.h"

#include <algorithm>

namespace curtain {

CCParticleBatchNode* CCParticleBatchNode::create(const std::string& file, unsigned capacity)
{
    return createWithTexture(CCTextureCache::sharedTextureCache()->addImage(file), capacity);
}

CCParticleBatchNode* CCParticleBatchNode::createWithTexture(CCTexture2D* texture, unsigned capacity)
{
    return createWith(&CCParticleBatchNode::initWithTexture, texture, capacity);
}

CCParticleBatchNode::CCParticleBatchNode()
    : m_textureAtlas(makeRef<CCTextureAtlas>())
{
}

CCParticleBatchNode::~CCParticleBatchNode()
{
    releaseSystems();
}

bool CCParticleBatchNode::initWithTexture(CCTexture2D* texture, unsigned capacity)
{
    releaseSystems();
    if (!m_textureAtlas->initWithTexture(texture, std::min(capacity, CCParticleSystem::kMaxParticles)))
        return false;
    m_blendFunc = kCCBlendFuncPremultiplied;
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    return true;
}

CCTextureAtlas* CCParticleBatchNode::getTextureAtlas() const
{
    return m_textureAtlas;
}

CCTexture2D* CCParticleBatchNode::getTexture() const
{
    return m_textureAtlas->getTexture();
}

void CCParticleBatchNode::setTexture(CCTexture2D* texture)
{
    if (!texture)
        return;
    m_textureAtlas->setTexture(texture);
    if (m_blendFunc == kCCBlendFuncPremultiplied && !texture->hasPremultipliedAlpha())
        m_blendFunc = kCCBlendFuncStraightAlpha;
}

void CCParticleBatchNode::disableParticle(unsigned index)
{
    if (index < m_textureAtlas->getTotalQuads())
        m_textureAtlas->getQuads()[index].setCorners(0, 0, 0, 0);
}

void CCParticleBatchNode::draw()
{
    if (m_textureAtlas->getTotalQuads() == 0 || !useShaderProgram())
        return;
    glStateBlendFunc(m_blendFunc);
    m_textureAtlas->drawQuads();
}

// The tree

bool CCParticleBatchNode::canAddChild(const CCNode* child) const
{
    const auto* system = dynamic_cast<const CCParticleSystemQuad*>(child);
    if (!system || !CCNode::canAddChild(child))
        return false;
    return system->getBatchNode() ? system->getBatchNode() == this : hasRoomFor(system->getTotalParticles());
}

void CCParticleBatchNode::childAdded(CCNode& child)
{
    auto& system = static_cast<CCParticleSystem&>(child);
    if (getChildrenCount() == 1)
        m_blendFunc = system.getBlendFunc();
    insertChild(&system, m_textureAtlas->getTotalQuads());
    moveIntoPlace(system);
}

void CCParticleBatchNode::childRemoved(CCNode& child)
{
    if (hasRange(child))
        static_cast<CCParticleSystem&>(child).setBatchNode(nullptr);
}

void CCParticleBatchNode::removeAllChildrenWithCleanup(bool cleanup)
{
    releaseSystems();
    CCNode::removeAllChildrenWithCleanup(cleanup);
}

void CCParticleBatchNode::reorderChild(CCNode* child, int zOrder)
{
    if (!hasChild(child))
        return;
    // With the z-order that it has, the child keeps its turn. Still sort, since setZOrder has just stored that.
    if (child->getZOrder() != zOrder)
        CCNode::reorderChild(child, zOrder);
    m_reorderChildDirty = true;
    if (moveIntoPlace(*child))
        static_cast<CCParticleSystem*>(child)->updateWithNoTime();
}

// The ranges

CCParticleBatchNode::Ranges::iterator CCParticleBatchNode::rangeOf(const CCNode& system)
{
    return std::ranges::find_if(m_ranges, [&](const Range& range) { return range.system == &system; });
}

bool CCParticleBatchNode::hasRoomFor(unsigned quads) const
{
    return quads <= CCTextureAtlas::kMaxCapacity - m_textureAtlas->getTotalQuads();
}

unsigned CCParticleBatchNode::startOf(Ranges::const_iterator range) const
{
    return range == m_ranges.end() ? m_textureAtlas->getTotalQuads() : range->system->getAtlasIndex();
}

void CCParticleBatchNode::insertChild(CCParticleSystem* system, unsigned index)
{
    if (!dynamic_cast<CCParticleSystemQuad*>(system) || system->getBatchNode()
        || !hasRoomFor(system->getTotalParticles()))
        return;
    const auto next =
        std::ranges::find(m_ranges, index, [](const Range& range) { return range.system->getAtlasIndex(); });
    if (startOf(next) != index)
        return;
    // The range starts empty. The system resizes it as it enters.
    m_ranges.insert(next, {system, 0});
    system->setAtlasIndex(index);
    system->setBatchNode(this);
}

bool CCParticleBatchNode::resizeRange(const CCParticleSystem& system, unsigned size)
{
    Range& range = *rangeOf(system);
    const unsigned start = system.getAtlasIndex();
    if (size > range.size) {
        const unsigned added = size - range.size;
        const unsigned capacity = std::max(m_textureAtlas->getCapacity(), m_textureAtlas->getTotalQuads() + added);
        if (!m_textureAtlas->resizeCapacity(capacity))
            return false;
        m_textureAtlas->moveQuadsToIndex(start + range.size, start + size);
        m_textureAtlas->increaseTotalQuads(added);
    } else {
        m_textureAtlas->removeQuadsAtIndex(start + size, range.size - size);
    }
    range.size = size;
    renumber();
    return true;
}

void CCParticleBatchNode::removeRange(const CCParticleSystem& system)
{
    resizeRange(system, 0);
    m_ranges.erase(rangeOf(system));
}

bool CCParticleBatchNode::moveIntoPlace(const CCNode& child)
{
    sortAllChildren();
    const auto from = rangeOf(child);
    if (from == m_ranges.end())
        return false;

    // It belongs before the next child that has a range.
    auto next = m_ranges.end();
    for (auto sibling = std::ranges::find(children(), &child, &Ref<CCNode>::get) + 1;
         sibling != children().end() && next == m_ranges.end(); ++sibling)
        next = rangeOf(**sibling);
    if (next == from + 1)
        return false;

    const Range moved = *from;
    const unsigned oldStart = startOf(from);
    if (next < from)
        std::rotate(next, from, from + 1);
    else
        std::rotate(from, from + 1, next);
    renumber();
    m_textureAtlas->moveQuads(oldStart, moved.size, moved.system->getAtlasIndex());
    return true;
}

void CCParticleBatchNode::renumber()
{
    unsigned start = 0;
    for (const auto& [system, size] : m_ranges) {
        system->setAtlasIndex(start);
        start += size;
    }
}

/// From the back, so that no quads have to move.
void CCParticleBatchNode::releaseSystems()
{
    while (!m_ranges.empty())
        m_ranges.back().system->setBatchNode(nullptr);
}

} // namespace curtain
