#pragma once

#include "gfx/quad.h"
#include "gfx/texture.h"

namespace curtain {

/// Quads of one texture that are drawn together. Of the `getCapacity` quads, the first `getTotalQuads` are in use.
/// It grows only through resizeCapacity: a change that reaches out of range answers false and does nothing.
class CCTextureAtlas : public CCObject {
public:
    static constexpr unsigned kMaxCapacity = 1 << 21;

    // Null without a texture, or for more than kMaxCapacity.
    static CCTextureAtlas* create(const std::string& fileName, unsigned capacity);
    static CCTextureAtlas* createWithTexture(CCTexture2D* texture, unsigned capacity);
    bool initWithTexture(CCTexture2D* texture, unsigned capacity);

    CCTexture2D* getTexture() const { return m_texture; }
    void setTexture(CCTexture2D* texture) { m_texture = texture; }

    unsigned getTotalQuads() const { return m_total; }
    unsigned getCapacity() const { return static_cast<unsigned>(m_quads.size()); }

    /// New quads are empty, and those beyond the new capacity are dropped. On failure nothing changes.
    bool resizeCapacity(unsigned capacity);

    /// The whole capacity, for writing: the next draw uploads the quads. Good until the capacity changes.
    std::span<ccTexturedQuad> getQuads()
    {
        m_dirty = true;
        return m_quads;
    }

    /// The quads in use, for reading.
    std::span<const ccTexturedQuad> quadsInUse() const { return {m_quads.data(), m_total}; }

    /// Raises the total to take in the index.
    bool updateQuad(const ccTexturedQuad& quad, unsigned index)
    {
        if (index >= m_quads.size())
            return false;
        m_quads[index] = quad;
        if (index >= m_total)
            m_total = index + 1;
        m_dirty = true;
        return true;
    }

    bool insertQuad(const ccTexturedQuad& quad, unsigned index);
    bool removeQuadAtIndex(unsigned index) { return removeQuadsAtIndex(index, 1); }
    bool removeQuadsAtIndex(unsigned index, unsigned amount);
    void removeAllQuads() { m_total = 0; }
    bool increaseTotalQuads(unsigned amount);

    /// Moves a block so that it starts at the new index. The other quads keep their order.
    bool moveQuads(unsigned oldIndex, unsigned amount, unsigned newIndex);

    /// Copies the quads from the index up to the total so that they start at the new index. The total stays.
    bool moveQuadsToIndex(unsigned index, unsigned newIndex);
    bool fillWithEmptyQuads(unsigned index, unsigned amount);

    /// The caller sets the program, its uniforms and the blend function. One GL call draws up to 16,384 quads.
    void drawQuads() { drawNumberOfQuads(m_total); }
    /// Stops at the total.
    void drawNumberOfQuads(unsigned count, unsigned start = 0);

private:
    void setupBuffers();
    void setupIndices();
    void uploadQuads();
    void pointAtChunk(unsigned firstQuad);

    Ref<CCTexture2D> m_texture;
    std::vector<ccTexturedQuad> m_quads;
    unsigned m_total = 0;
    bool m_dirty = true;

    // Made by the first draw.
    GlVertexArray m_vertexArray;
    GlBuffer m_vertexBuffer;
    GlBuffer m_indexBuffer;
    unsigned m_indexedQuads = 0;
    unsigned m_chunkStart = 0;
};

} // namespace curtain
