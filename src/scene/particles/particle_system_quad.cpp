/*
 * Keeps one quad per particle and either draws them from its own atlas or writes them into that of
 * a batch node. Whether m_ownQuads is set decides which: quads() looks at it and hands the other
 * methods the right storage. Texture coordinates are the same for each particle, so m_emptyQuad
 * holds them and allocateQuads() copies them into new quads; updating a particle then writes just
 * its colour and corners. Entering or leaving a batch moves the storage, in steps that depend on
 * their order.
 */
#include "scene/particles/particle_system_quad.h"

#include "gfx/gl_state.h"
#include "gfx/render_stats.h"
#include "gfx/shader_cache.h"
#include "gfx/sprite_frame.h"
#include "gfx/texture_atlas.h"
#include "scene/particles/particle_batch_node.h"

#include <algorithm>

namespace curtain {

namespace {

ccColor4F premultiplied(const ccColor4F& color)
{
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

void place(ccQuadVertex& vertex, const CCPoint& point)
{
    vertex.x = point.x;
    vertex.y = point.y;
}

} // namespace

CCParticleSystemQuad* CCParticleSystemQuad::create()
{
    return createWith<CCParticleSystemQuad>(&CCParticleSystem::init);
}

CCParticleSystemQuad* CCParticleSystemQuad::create(const std::string& descriptionFile)
{
    return createWith<CCParticleSystemQuad>([&](CCParticleSystemQuad& system) {
        if (system.initWithFile(descriptionFile))
            return true;
        // Or the scheduler would keep what was half read.
        system.unscheduleUpdate();
        return false;
    });
}

CCParticleSystemQuad* CCParticleSystemQuad::createWithTotalParticles(unsigned total)
{
    return createWith(&CCParticleSystemQuad::initWithTotalParticles, total);
}

CCParticleSystemQuad::CCParticleSystemQuad()
    : m_ownQuads(makeRef<CCTextureAtlas>())
{
}

CCParticleSystemQuad::~CCParticleSystemQuad()
{
    // The quads of a batched system lie in the batch node's atlas, so their range has to be given
    // back there.
    if (getBatchNode())
        getBatchNode()->removeRange(*this);
}

bool CCParticleSystemQuad::initWithTotalParticles(unsigned total)
{
    if (!CCParticleSystem::initWithTotalParticles(total))
        return false;
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    return true;
}

// The texture

bool CCParticleSystemQuad::usesTexture(const CCTexture2D& texture) const
{
    return getTexture() && getTexture()->getName() == texture.getName();
}

void CCParticleSystemQuad::setTexture(CCTexture2D* texture)
{
    if (texture)
        setTextureWithRect(texture, {CCPointZero, texture->getContentSize()});
}

void CCParticleSystemQuad::setTextureWithRect(CCTexture2D* texture, const CCRect& rect)
{
    if (!texture)
        return;
    // The same texture may still come with a new rectangle, so the coordinates below are set in
    // either case.
    if (!usesTexture(*texture))
        CCParticleSystem::setTexture(texture);
    initTexCoordsWithRect(rect);
}

void CCParticleSystemQuad::setDisplayFrame(const CCSpriteFrame* frame)
{
    CCTexture2D* texture = frame ? frame->getTexture() : nullptr;
    if (texture && !usesTexture(*texture))
        setTexture(texture);
}

void CCParticleSystemQuad::initTexCoordsWithRect(const CCRect& rect)
{
    const CCTexture2D* texture = getTexture();
    const CCSize whole = texture ? CCSize(texture->getPixelsWide(), texture->getPixelsHigh()) : rect.size;
    const CCRect pixels = rect * contentScaleFactor();
    // Rows of the texture count from the top, so the quad's bottom takes the larger y. A rectangle
    // of 32 by 32 points at the origin, at a scale of 2 and on a texture of 128 by 128 pixels,
    // runs from 0 to 64 / 128 = 0.5 both ways.
    const auto cover = [&](ccTexturedQuad& quad) {
        quad.setTextureCoords(pixels.getMinX() / whole.width, pixels.getMaxY() / whole.height,
                              pixels.getMaxX() / whole.width, pixels.getMinY() / whole.height);
    };
    cover(m_emptyQuad);
    std::ranges::for_each(quads().first(getTotalParticles()), cover);
}

// The quads

std::span<ccTexturedQuad> CCParticleSystemQuad::quads()
{
    if (m_ownQuads)
        return m_ownQuads->getQuads();
    return getBatchNode()->getTextureAtlas()->getQuads().subspan(getAtlasIndex());
}

bool CCParticleSystemQuad::allocateQuads(unsigned total)
{
    if (!(m_ownQuads ? m_ownQuads->resizeCapacity(total) : getBatchNode()->resizeRange(*this, total)))
        return false;
    // Updates never write texture coordinates, so new quads must start with them. This also wipes
    // the corners of living particles until they are next updated or copied in.
    std::ranges::fill(quads().first(total), m_emptyQuad);
    return true;
}

void CCParticleSystemQuad::setBatchNode(CCParticleBatchNode* batchNode)
{
    // Going straight from one batch node to another matches neither branch and changes nothing;
    // null has to come in between.
    if (getBatchNode() && !batchNode)
        leaveBatch();
    else if (!getBatchNode() && batchNode && batchNode->hasRange(*this))
        enterBatch(*batchNode);
}

void CCParticleSystemQuad::enterBatch(CCParticleBatchNode& batchNode)
{
    // With m_ownQuads null and the batch node set, quads() means the batch's atlas, so both steps
    // come before allocateQuads. The local reference keeps the old quads alive for the copy.
    const Ref<CCTextureAtlas> own = std::exchange(m_ownQuads, nullptr);
    CCParticleSystem::setBatchNode(&batchNode);
    allocateQuads(getTotalParticles());
    // Only those of the living: a batch node draws every quad, and the others still show particles that have died.
    std::ranges::copy(own->getQuads().first(particleIndex()), quads().begin());
}

void CCParticleSystemQuad::leaveBatch()
{
    CCTexture2D* texture = getBatchNode()->getTexture();
    getBatchNode()->removeRange(*this);
    CCParticleSystem::setBatchNode(nullptr);
    m_ownQuads = makeRef<CCTextureAtlas>();
    allocateQuads(getTotalParticles());
    // Last, because it writes coordinates into as many quads as the system has particles in total,
    // and those must exist by then.
    setTexture(texture);
}

void CCParticleSystemQuad::updateQuadWithParticle(const tCCParticle& particle, const CCPoint& position)
{
    ccTexturedQuad& quad = quads()[m_ownQuads ? particleIndex() : particle.atlasIndex];
    quad.setColor(ccc4BFromccc4F(m_opacityModifyRGB ? premultiplied(particle.color) : particle.color));

    // Half the diagonal; quarter turns of it give the other corners. Size 10 gives (5, 5), so the
    // top left is at (-5, 5) and the bottom right at (5, -5) from the centre. The angle is negated
    // to turn clockwise: 90 degrees take (5, 5) to (5, -5).
    CCPoint toTopRight(particle.size / 2, particle.size / 2);
    if (particle.rotation != 0)
        toTopRight = toTopRight.rotate(ccpForAngle(-degreesToRadians(particle.rotation)));
    place(quad.topLeft, position + toTopRight.getPerp());
    place(quad.bottomLeft, position - toTopRight);
    place(quad.topRight, position + toTopRight);
    place(quad.bottomRight, position + toTopRight.getRPerp());
}

/// The atlas uploads the quads that are in use when it next draws.
void CCParticleSystemQuad::uploadQuads()
{
    m_ownQuads->removeAllQuads();
    m_ownQuads->increaseTotalQuads(particleIndex());
}

void CCParticleSystemQuad::draw()
{
    if (!m_ownQuads || !getTexture() || !useShaderProgram())
        return;
    glStateBlendFunc(getBlendFunc());
    m_ownQuads->setTexture(getTexture());
    m_ownQuads->drawNumberOfQuads(particleIndex());
}

} // namespace curtain
