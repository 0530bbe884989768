#pragma once

#include "stage/node.h"
#include "stage/protocols.h"

#include <vector>

namespace curtain {

class CCParticleSystem;
class CCParticleSystemQuad;
class CCTextureAtlas;

inline constexpr unsigned kCCParticleDefaultCapacity = 500;

/// Draws its children, which are quad particle systems, with one call. Each writes to its own range of one atlas, and
/// the ranges are in drawing order. All get this node's texture and blend function, whatever their own.
class CCParticleBatchNode : public CCNode, public CCTextureProtocol {
public:
    // Null without a texture. The capacity is only a start: the atlas grows as needed.
    static CCParticleBatchNode* create(const std::string& file, unsigned capacity = kCCParticleDefaultCapacity);
    static CCParticleBatchNode* createWithTexture(CCTexture2D* texture, unsigned capacity = kCCParticleDefaultCapacity);

    CCParticleBatchNode();
    /// Systems that outlive it draw themselves again.
    ~CCParticleBatchNode() override;

    bool initWithTexture(CCTexture2D* texture, unsigned capacity);

    CCTextureAtlas* getTextureAtlas() const;
    CCTexture2D* getTexture() const override;
    /// Null is ignored.
    void setTexture(CCTexture2D* texture) override;

    /// The first child brings its own.
    ccBlendFunc getBlendFunc() const override { return m_blendFunc; }
    void setBlendFunc(const ccBlendFunc& blendFunc) override { m_blendFunc = blendFunc; }

    bool canAddChild(const CCNode* child) const override;
    void reorderChild(CCNode* child, int zOrder) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    /// Batches a system, with its quads at the index, without making it a child or holding it. Does nothing for one
    /// that is batched already, nor for an index inside a range or beyond the end.
    void insertChild(CCParticleSystem* system, unsigned index);

    /// Makes a quad of the atlas draw nothing. An index beyond the end is ignored.
    void disableParticle(unsigned index);

    void draw() override;

protected:
    void childAdded(CCNode& child) override;
    void childRemoved(CCNode& child) override;
    void visitContents() override { draw(); }

private:
    friend class CCParticleSystemQuad;

    /// A system gives its range up before it dies.
    struct Range {
        CCParticleSystem* system;
        unsigned size;
    };
    using Ranges = std::vector<Range>;

    Ranges::iterator rangeOf(const CCNode& system);
    bool hasRange(const CCNode& system) { return rangeOf(system) != m_ranges.end(); }
    bool hasRoomFor(unsigned quads) const;
    unsigned startOf(Ranges::const_iterator range) const;

    /// The system has to write all its quads afterwards. False when the atlas cannot grow that far.
    bool resizeRange(const CCParticleSystem& system, unsigned size);
    void removeRange(const CCParticleSystem& system);
    /// Brings the child's range to where it is in the drawing order. False when it was there already.
    bool moveIntoPlace(const CCNode& child);
    void renumber();
    void releaseSystems();

    Ref<CCTextureAtlas> m_textureAtlas;
    ccBlendFunc m_blendFunc;
    Ranges m_ranges;
};

} // namespace curtain
