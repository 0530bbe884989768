/*
 * Keeps quads in main memory, where they can be edited without GL, and draws the ones in use as
 * indexed triangles. Moves and fills reach the array through getQuads, which marks it as changed.
 * A draw makes the buffers if there are none, rebuilds the indices when too few quads have them,
 * uploads marked quads, and then goes through the vertex buffer chunk by chunk.
 */
#include "gfx/texture_atlas.h"

#include "gfx/gl_state.h"
#include "gfx/render_stats.h"
#include "gfx/texture_cache.h"

#include <algorithm>
#include <cstring>

namespace curtain {

namespace {

/// As many as 16-bit indices reach. A larger atlas uses the same indices for each chunk of its vertex buffer.
constexpr unsigned kChunkQuads = 65536 / 4;

/// The two triangles of a quad.
constexpr GLushort kCorners[] = {0, 1, 2, 3, 2, 1};

// Never forms index + amount, which could wrap: index 10 and amount 4294967295 would add up to 9
// and seem to fit a limit of 20, while here 4294967295 <= 10 fails.
bool runFits(unsigned index, unsigned amount, unsigned limit)
{
    return index <= limit && amount <= limit - index;
}

} // namespace

CCTextureAtlas* CCTextureAtlas::create(const std::string& fileName, unsigned capacity)
{
    return createWithTexture(CCTextureCache::sharedTextureCache()->addImage(fileName), capacity);
}

CCTextureAtlas* CCTextureAtlas::createWithTexture(CCTexture2D* texture, unsigned capacity)
{
    return createWith(&CCTextureAtlas::initWithTexture, texture, capacity);
}

bool CCTextureAtlas::initWithTexture(CCTexture2D* texture, unsigned capacity)
{
    if (!texture || !resizeCapacity(capacity))
        return false;
    m_texture = texture;
    fillWithEmptyQuads(0, capacity);
    removeAllQuads();
    return true;
}

bool CCTextureAtlas::resizeCapacity(unsigned capacity)
{
    if (capacity > kMaxCapacity)
        return false;
    m_quads.resize(capacity);
    m_total = std::min(m_total, capacity);
    return true;
}

bool CCTextureAtlas::insertQuad(const ccTexturedQuad& quad, unsigned index)
{
    const ccTexturedQuad inserted = quad; // It may be one of those that move.
    // With 3 quads in a capacity of 4, inserting at 1 shifts quads 1 and 2 to 2 and 3. An index
    // equal to the total appends, and a full atlas fails in the move.
    if (index > m_total || !moveQuadsToIndex(index, index + 1))
        return false;
    m_quads[index] = inserted;
    ++m_total;
    return true;
}

bool CCTextureAtlas::removeQuadsAtIndex(unsigned index, unsigned amount)
{
    if (!runFits(index, amount, m_total))
        return false;
    moveQuadsToIndex(index + amount, index);
    // Lowered only after the move, which needs the old total to find the end of the tail: removing
    // 3 of 10 quads at 2 brings 5 to 9 down to 2 to 6.
    m_total -= amount;
    return true;
}

bool CCTextureAtlas::increaseTotalQuads(unsigned amount)
{
    if (!runFits(m_total, amount, getCapacity()))
        return false;
    m_total += amount;
    // The last upload stopped at the former total, so the GPU may lack the quads taken in now.
    m_dirty = true;
    return true;
}

bool CCTextureAtlas::moveQuads(unsigned oldIndex, unsigned amount, unsigned newIndex)
{
    if (!runFits(oldIndex, amount, m_total) || !runFits(newIndex, amount, m_total))
        return false;
    const auto quads = getQuads().begin();
    // The new index is the block's place after the move: for A B C D E, moving 2 quads from 1 to 3
    // gives A D E B C.
    if (newIndex < oldIndex)
        std::rotate(quads + newIndex, quads + oldIndex, quads + oldIndex + amount);
    else
        std::rotate(quads + oldIndex, quads + oldIndex + amount, quads + newIndex + amount);
    return true;
}

bool CCTextureAtlas::moveQuadsToIndex(unsigned index, unsigned newIndex)
{
    if (index > m_total || !runFits(newIndex, m_total - index, getCapacity()))
        return false;
    ccTexturedQuad* quads = getQuads().data();
    // The two ranges can overlap, which memmove allows and memcpy does not.
    if (index < m_total)
        std::memmove(quads + newIndex, quads + index, (m_total - index) * sizeof(ccTexturedQuad));
    return true;
}

bool CCTextureAtlas::fillWithEmptyQuads(unsigned index, unsigned amount)
{
    if (!runFits(index, amount, getCapacity()))
        return false;
    std::ranges::fill(getQuads().subspan(index, amount), ccTexturedQuad());
    return true;
}

void CCTextureAtlas::drawNumberOfQuads(unsigned count, unsigned start)
{
    if (count == 0 || start >= m_total)
        return;
    const unsigned end = start + std::min(count, m_total - start);

    glStateBindTexture2D(m_texture ? m_texture->getName() : 0);
    if (!m_vertexArray)
        setupBuffers();
    // The index buffer binding belongs to the vertex array, so setupIndices fills the right buffer
    // only with this one bound.
    glStateBindVAO(m_vertexArray);
    if (m_indexedQuads < std::min(m_total, kChunkQuads))
        setupIndices();
    if (m_dirty)
        uploadQuads();

    // Drawing 1000 quads from 16000 takes two calls: 384 quads at position 16000 of the chunk at
    // 0, then 616 at position 0 of the chunk at 16384.
    while (start < end) {
        const unsigned first = start % kChunkQuads;
        const unsigned drawn = std::min(end - start, kChunkQuads - first);
        if (m_chunkStart != start - first)
            pointAtChunk(start - first);
        glDrawElements(GL_TRIANGLES, drawn * std::size(kCorners), GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(first * sizeof(kCorners)));
        countDrawCalls();
        start += drawn;
    }
}

void CCTextureAtlas::setupBuffers()
{
    m_vertexArray = GlVertexArray::make();
    m_vertexBuffer = GlBuffer::make();
    m_indexBuffer = GlBuffer::make();

    // The vertex array object keeps all of this to itself.
    glStateBindVAO(m_vertexArray);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    for (const GLuint attribute : {kCCVertexAttrib_Position, kCCVertexAttrib_Color, kCCVertexAttrib_TexCoords})
        glEnableVertexAttribArray(attribute);
    pointAtChunk(0);
}

void CCTextureAtlas::setupIndices()
{
    // Covers the capacity, so that a growing total seldom needs new indices. The highest index
    // possible is 16383 * 4 + 3 = 65535, the most a GLushort holds.
    m_indexedQuads = std::min(getCapacity(), kChunkQuads);
    std::vector<GLushort> indices;
    indices.reserve(m_indexedQuads * std::size(kCorners));
    for (unsigned quad = 0; quad < m_indexedQuads; ++quad) {
        for (const GLushort corner : kCorners)
            indices.push_back(quad * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, m_indexedQuads * sizeof(kCorners), indices.data(), GL_STATIC_DRAW);
}

/// Replacing the whole store spares the driver a wait for the frame that still reads the old one.
void CCTextureAtlas::uploadQuads()
{
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, m_total * sizeof(ccTexturedQuad), m_quads.data(), GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    m_dirty = false;
}

void CCTextureAtlas::pointAtChunk(unsigned firstQuad)
{
    m_chunkStart = firstQuad;
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    setQuadVertexPointers(reinterpret_cast<const void*>(firstQuad * sizeof(ccTexturedQuad)));
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

} // namespace curtain
