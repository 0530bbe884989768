#pragma once

#include "gfx/quad.h"
#include "scene/particles/particle_system.h"

#include <span>

namespace curtain {

class CCSpriteFrame;
class CCTextureAtlas;

/// A particle system that draws each particle as a textured square, all in one call, or has a batch node do that.
/// Without a texture it runs but draws nothing.
class CCParticleSystemQuad : public CCParticleSystem {
public:
    static CCParticleSystemQuad* create();
    static CCParticleSystemQuad* create(const std::string& descriptionFile);
    static CCParticleSystemQuad* createWithTotalParticles(unsigned total);

    CCParticleSystemQuad();
    ~CCParticleSystemQuad() override;

    bool initWithTotalParticles(unsigned total) override;

    // These three ignore null. Rectangles are in points.
    void setTexture(CCTexture2D* texture) override;
    void setTextureWithRect(CCTexture2D* texture, const CCRect& rect);
    /// Takes the frame's whole texture, unless that is in use already; scripts expect its rectangle to be ignored.
    void setDisplayFrame(const CCSpriteFrame* frame);
    void initTexCoordsWithRect(const CCRect& rect);

    /// Null leaves the batch node, and takes its texture along. One that has made no room for the system is ignored.
    void setBatchNode(CCParticleBatchNode* batchNode) override;

    void draw() override;

protected:
    bool allocateQuads(unsigned total) override;
    void updateQuadWithParticle(const tCCParticle& particle, const CCPoint& position) override;
    void uploadQuads() override;

private:
    bool usesTexture(const CCTexture2D& texture) const;
    /// From the system's first quad on, wherever they are kept.
    std::span<ccTexturedQuad> quads();
    void enterBatch(CCParticleBatchNode& batchNode);
    void leaveBatch();

    /// Null while the system is batched.
    Ref<CCTextureAtlas> m_ownQuads;
    /// The quad of no particle: it has only the texture coordinates that all share.
    ccTexturedQuad m_emptyQuad;
};

} // namespace curtain
