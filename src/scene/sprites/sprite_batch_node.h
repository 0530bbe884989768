#pragma once

#include "stage/node.h"
#include "stage/protocols.h"

#include <vector>

namespace curtain {

class CCSprite;
class CCTexture2D;
class CCTextureAtlas;
struct ccTexturedQuad;

inline constexpr unsigned kDefaultSpriteBatchCapacity = 29;

/// Draws all its descendants, which are sprites of one texture, with one call. Each owns a quad of the atlas, and the
/// atlas is kept in drawing order. An operation that would break this logs why, and changes nothing.
class CCSpriteBatchNode : public CCNode, public CCTextureProtocol {
public:
    // Null without a texture. The capacity is only a start: the atlas grows as needed.
    static CCSpriteBatchNode* create(const std::string& file, unsigned capacity = kDefaultSpriteBatchCapacity);
    static CCSpriteBatchNode* createWithTexture(CCTexture2D* texture, unsigned capacity = kDefaultSpriteBatchCapacity);

    ~CCSpriteBatchNode() override;

    /// With an empty texture.
    bool init() override;
    bool initWithFile(const std::string& file, unsigned capacity);
    bool initWithTexture(CCTexture2D* texture, unsigned capacity);

    /// Null is ignored. A premultiplied texture leaves the blend function as it is.
    void setTexture(CCTexture2D* texture) override;
    CCTexture2D* getTexture() const override;

    void setBlendFunc(const ccBlendFunc& blendFunc) override { m_blendFunc = blendFunc; }
    ccBlendFunc getBlendFunc() const override { return m_blendFunc; }

    /// Null before initialisation.
    CCTextureAtlas* getTextureAtlas() const;
    /// By ascending atlas index.
    const std::vector<Ref<CCSprite>>& getDescendants() const { return m_descendants; }

    // The tree

    /// Whether the node and all below it are sprites of this texture that no other batch node draws. Logs a refusal.
    bool canDraw(const CCNode& node) const;
    bool canAddChild(const CCNode* child) const override;

    void removeChildAtIndex(unsigned index, bool cleanup);
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void reorderChild(CCNode* child, int zOrder) override;
    void sortAllChildren() override;

    /// Whether the atlas is to be put in order before it is next drawn.
    void reorderBatch(bool reorder) { m_reorderChildDirty = reorder; }

    // The atlas alone. Each of these takes the sprite together with its descendants.

    void appendChild(CCSprite* sprite);
    void insertChild(CCSprite* sprite, unsigned index);
    /// The sprites draw themselves again.
    void removeSpriteFromAtlas(CCSprite* sprite);

    /// Moves the quads to the places from `index` on, in drawing order, and answers the index after them.
    /// Null stands for the batch node itself.
    unsigned rebuildIndexInOrder(CCSprite* parent, unsigned index);

    // These three answer kCCSpriteIndexNotInitialized where there is no such index.

    /// The atlas index at the end of the chain of last, or first, children.
    unsigned highestAtlasIndexInChild(const CCSprite* sprite) const;
    unsigned lowestAtlasIndexInChild(const CCSprite* sprite) const;

    /// Where in the atlas a sprite of that z-order belongs, going by its parent and the sibling before it.
    unsigned atlasIndexForChild(const CCSprite* sprite, int zOrder) const;

    void visit() override;
    void draw() override;

protected:
    // For a class that keeps quads without sprites, as a tile layer does. From the first use of these, sorting leaves
    // every quad where it is. They keep the atlas indices of the descendants right; the caller need not.

    /// Stamps the sprite's quad into the atlas, before the quad at `index`. The sprite does not join the tree, and
    /// stays attached to that quad until its batch node is next set. False when the atlas cannot take it.
    bool insertQuadFromSprite(CCSprite* sprite, unsigned index);
    /// Null for a bare quad.
    CCSprite* descendantAt(unsigned index) const;
    /// Does nothing for a quad that belongs to a descendant.
    void removeBareQuad(unsigned index);
    /// Gives a bare quad to a sprite, which becomes a child with that index as its z-order. This passes by the virtual
    /// addChild, but not canAddChild.
    CCSpriteBatchNode* addSpriteWithoutQuad(CCSprite* sprite, unsigned index, int tag);

    void childAdded(CCNode& child) override;
    /// Removes the child's quads. An override that needs the child's atlas index reads it first.
    void childRemoved(CCNode& child) override;

private:
    using Descendants = std::vector<Ref<CCSprite>>;

    bool owns(const CCSprite* sprite) const;
    Descendants::const_iterator firstDescendantFrom(unsigned index) const;
    void shiftDescendantsFrom(unsigned index, int step);

    bool insertQuad(const ccTexturedQuad& quad, unsigned index);
    void attach(CCSprite& sprite, unsigned index);
    bool adopt(CCSprite& sprite, unsigned index);
    void appendSubtree(CCSprite& sprite);
    void releaseDescendants();

    // These two need an atlas without bare quads, where a descendant's atlas index is its place in the list.
    unsigned arrangeQuads(CCNode& root, unsigned index);
    void swapQuads(unsigned first, unsigned second);

    Ref<CCTextureAtlas> m_textureAtlas;
    ccBlendFunc m_blendFunc;
    Descendants m_descendants;
    bool m_hasBareQuads = false;
};

} // namespace curtain
