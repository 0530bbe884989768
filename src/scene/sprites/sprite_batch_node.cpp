/*
 * Draws a tree of sprites with one call by keeping their quads in one atlas, and beside it a list
 * of the sprites that own quads, sorted by atlas index. A quad that enters or leaves the atlas
 * shifts the indices of the descendants behind it, so list and atlas stay in step. New children go
 * to the end and set a flag; visiting then sorts, which swaps quads into drawing order, before the
 * children update their quads and the atlas is sent. Once there are quads without sprites, list
 * places and atlas indices can differ, and sorting no longer moves quads.
 */
#include "scene/sprites/sprite_batch_node.h"

#include "base/log.h"
#include "base/prefetch.h"
#include "gfx/gl_state.h"
#include "gfx/matrix_stack.h"
#include "gfx/shader_cache.h"
#include "gfx/texture_atlas.h"
#include "gfx/texture_cache.h"
#include "scene/sprites/sprite.h"
#include "stage/grid_capture.h"

#include <algorithm>

namespace curtain {

namespace {

/// How many sprites ahead of the one being placed the drawing asks for their memory.
constexpr std::size_t kPrefetchAhead = 8;

CCSprite* asSprite(CCNode* node)
{
    return dynamic_cast<CCSprite*>(node);
}

/// Calls `visit` for the sprites of a subtree, sorting it on the way, in the order in which they are to be drawn.
template <class Visit>
void inDrawingOrder(CCNode& node, const Visit& visit)
{
    // Sorting must precede taking the iterators. Children of negative z-order then lead: with
    // z-orders -1, 0 and 2, the order is -1, the node itself, 0, 2.
    node.sortAllChildren();
    const auto& children = node.children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getZOrder() < 0; ++child)
        inDrawingOrder(**child, visit);
    // A batch node as the root is not a sprite, so it is passed over and its descendants are still
    // reached.
    if (CCSprite* sprite = asSprite(&node))
        visit(*sprite);
    for (; child != children.end(); ++child)
        inDrawingOrder(**child, visit);
}

template <class Pick>
unsigned atlasIndexOfLeaf(const CCSprite* sprite, Pick pick)
{
    // Goes down one child per level. A null sprite, or a picked child that is not a sprite, ends
    // the walk with null.
    while (sprite && !sprite->children().empty())
        sprite = asSprite(pick(sprite->children()));
    return sprite ? sprite->getAtlasIndex() : kCCSpriteIndexNotInitialized;
}

} // namespace

CCSpriteBatchNode* CCSpriteBatchNode::create(const std::string& file, unsigned capacity)
{
    return createWith(&CCSpriteBatchNode::initWithFile, file, capacity);
}

CCSpriteBatchNode* CCSpriteBatchNode::createWithTexture(CCTexture2D* texture, unsigned capacity)
{
    return createWith(&CCSpriteBatchNode::initWithTexture, texture, capacity);
}

CCSpriteBatchNode::~CCSpriteBatchNode()
{
    // Sprites that are held elsewhere can outlive this node, so they must let go of it and of
    // their atlas index.
    releaseDescendants();
}

bool CCSpriteBatchNode::init()
{
    return initWithTexture(makeRef<CCTexture2D>(), 0);
}

bool CCSpriteBatchNode::initWithFile(const std::string& file, unsigned capacity)
{
    return initWithTexture(CCTextureCache::sharedTextureCache()->addImage(file), capacity);
}

bool CCSpriteBatchNode::initWithTexture(CCTexture2D* texture, unsigned capacity)
{
    // Scripts can initialise a label twice. Its sprites then stay in the atlas that they have.
    if (!m_textureAtlas)
        m_textureAtlas = CCTextureAtlas::createWithTexture(texture, capacity ? capacity : kDefaultSpriteBatchCapacity);
    if (!m_textureAtlas || !texture)
        return false;

    // Comes before setTexture, which replaces it for a texture without premultiplied alpha. The
    // qualified call there keeps a subclass's override out of initialisation.
    m_blendFunc = kCCBlendFuncPremultiplied;
    CCSpriteBatchNode::setTexture(texture);
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    return true;
}

void CCSpriteBatchNode::setTexture(CCTexture2D* texture)
{
    if (!texture || !m_textureAtlas) {
        CCEngineLog("CCSpriteBatchNode: cannot set the texture");
        return;
    }
    m_textureAtlas->setTexture(texture);
    if (!texture->hasPremultipliedAlpha())
        m_blendFunc = kCCBlendFuncStraightAlpha;
}

CCTexture2D* CCSpriteBatchNode::getTexture() const
{
    return m_textureAtlas ? m_textureAtlas->getTexture() : nullptr;
}

CCTextureAtlas* CCSpriteBatchNode::getTextureAtlas() const
{
    return m_textureAtlas;
}

bool CCSpriteBatchNode::canDraw(const CCNode& node) const
{
    const auto* sprite = dynamic_cast<const CCSprite*>(&node);
    const CCTexture2D* texture = sprite ? sprite->getTexture() : nullptr;
    // Compares texture names, not objects, so two texture objects with the same name match.
    // Without an atlas getTexture is null and the node is refused, so callers may use
    // m_textureAtlas once canDraw has passed.
    if (!texture || !getTexture() || texture->getName() != getTexture()->getName()) {
        CCEngineLog("CCSpriteBatchNode: only sprites of its own texture can be added");
        return false;
    }
    if (sprite->getBatchNode() && sprite->getBatchNode() != this) {
        CCEngineLog("CCSpriteBatchNode: the sprite is in another batch node");
        return false;
    }
    return std::ranges::all_of(node.children(), [this](const CCNode* child) { return canDraw(*child); });
}

bool CCSpriteBatchNode::canAddChild(const CCNode* child) const
{
    return CCNode::canAddChild(child) && canDraw(*child);
}

void CCSpriteBatchNode::childAdded(CCNode& child)
{
    appendChild(asSprite(&child));
}

void CCSpriteBatchNode::childRemoved(CCNode& child)
{
    removeSpriteFromAtlas(asSprite(&child));
}

void CCSpriteBatchNode::removeChildAtIndex(unsigned index, bool cleanup)
{
    if (index < children().size())
        removeChild(children()[index], cleanup);
    else
        CCEngineLog("CCSpriteBatchNode: no child at index {}", index);
}

void CCSpriteBatchNode::removeAllChildrenWithCleanup(bool cleanup)
{
    // All at once, so that the removals need not close a gap in the atlas each.
    releaseDescendants();
    // The sprites no longer name this batch node, so removeSpriteFromAtlas finds none that it owns
    // and leaves the emptied atlas alone.
    CCNode::removeAllChildrenWithCleanup(cleanup);
}

void CCSpriteBatchNode::releaseDescendants()
{
    // The member list is empty before the first sprite is touched, while the loop's temporary
    // keeps the references until the loop ends.
    for (CCSprite* sprite : std::exchange(m_descendants, {}))
        sprite->setBatchNode(nullptr);
    if (m_textureAtlas)
        m_textureAtlas->removeAllQuads();
}

void CCSpriteBatchNode::reorderChild(CCNode* child, int zOrder)
{
    // With the z-order that it has, the child keeps its turn. Still sort, since setZOrder has just stored that.
    if (child && child->getZOrder() != zOrder)
        CCNode::reorderChild(child, zOrder);
    reorderBatch(true);
}

void CCSpriteBatchNode::sortAllChildren()
{
    // Also ends a recursion: arrangeQuads comes back here through inDrawingOrder, and relies on
    // CCNode::sortAllChildren having cleared the flag.
    if (!m_reorderChildDirty)
        return;
    CCNode::sortAllChildren();
    if (!m_hasBareQuads)
        arrangeQuads(*this, 0);
}

unsigned CCSpriteBatchNode::rebuildIndexInOrder(CCSprite* parent, unsigned index)
{
    CCNode& root = parent ? static_cast<CCNode&>(*parent) : *this;
    std::size_t end = index;
    // Counts first, so that a refusal moves no quad. From index 2 with three owned sprites, `end`
    // is 5: four descendants are too few, five are enough.
    inDrawingOrder(root, [&](const CCSprite& sprite) { end += owns(&sprite); });
    if (m_hasBareQuads || end > m_descendants.size()) {
        CCEngineLog("CCSpriteBatchNode: cannot move quads to index {}", index);
        return index;
    }
    return arrangeQuads(root, index);
}

unsigned CCSpriteBatchNode::arrangeQuads(CCNode& root, unsigned index)
{
    // Each swap settles one place and sends its former holder to where the sprite came from. For
    // quads A B C to be drawn as C A B, swapping 2 and 0 gives C B A, swapping 2 and 1 gives C A
    // B, and B is then in place. The atlas index must therefore be read afresh at each step.
    inDrawingOrder(root, [&](CCSprite& sprite) {
        if (!owns(&sprite))
            return;
        sprite.setOrderOfArrival(0);
        swapQuads(sprite.getAtlasIndex(), index++);
    });
    return index;
}

void CCSpriteBatchNode::swapQuads(unsigned first, unsigned second)
{
    if (first == second)
        return;
    const auto quads = m_textureAtlas->getQuads();
    // The quads travel with their sprites, so neither needs to be marked dirty.
    std::swap(quads[first], quads[second]);
    std::swap(m_descendants[first], m_descendants[second]);
    m_descendants[first]->setAtlasIndex(first);
    m_descendants[second]->setAtlasIndex(second);
}

void CCSpriteBatchNode::appendChild(CCSprite* sprite)
{
    if (!sprite || !canDraw(*sprite))
        return;
    reorderBatch(true);
    appendSubtree(*sprite);
}

void CCSpriteBatchNode::appendSubtree(CCSprite& sprite)
{
    // The total is read again for each sprite, so the subtree lands at the end, parents first
    // whatever the z-order. The flag set by appendChild has this sorted later. The cast below
    // relies on canDraw having accepted the whole subtree.
    adopt(sprite, m_textureAtlas->getTotalQuads());
    for (CCNode* child : sprite.children())
        appendSubtree(static_cast<CCSprite&>(*child));
}

void CCSpriteBatchNode::insertChild(CCSprite* sprite, unsigned index)
{
    if (!sprite || !canDraw(*sprite))
        return;
    // Only a subclass knows what its bare quads stand for, so nothing else may push them along.
    const unsigned total = m_textureAtlas->getTotalQuads();
    if (index > total || (m_hasBareQuads && index < total)) {
        CCEngineLog("CCSpriteBatchNode: cannot insert a quad at index {}", index);
        return;
    }
    // The index advances only when a quad went in. A sprite at index 4 with children of z-order -1
    // and 0 takes 5, its children 4 and 6, and the descendants from 4 on move up by three.
    inDrawingOrder(*sprite, [&](CCSprite& member) { index += adopt(member, index); });
}

bool CCSpriteBatchNode::adopt(CCSprite& sprite, unsigned index)
{
    if (owns(&sprite) || !insertQuad(sprite.getQuad(), index))
        return false;
    // insertQuad has already moved the later descendants up, so this place is just before them.
    // The search must run before the new sprite, whose index is not yet set, joins the list.
    m_descendants.insert(firstDescendantFrom(index), &sprite);
    attach(sprite, index);
    return true;
}

void CCSpriteBatchNode::attach(CCSprite& sprite, unsigned index)
{
    // Must come before setAtlasIndex, because it clears the index. Marking the sprite dirty then
    // gets its quad rewritten in this node's space.
    sprite.setBatchNode(this);
    sprite.setAtlasIndex(index);
    sprite.setDirty(true);
}

bool CCSpriteBatchNode::insertQuad(const ccTexturedQuad& quad, unsigned index)
{
    const unsigned capacity = m_textureAtlas->getCapacity();
    // Grows by about a third: 29 becomes 30 * 4 / 3 = 40. Adding one first lets even a capacity of
    // 0 grow, to 1.
    if (m_textureAtlas->getTotalQuads() == capacity)
        m_textureAtlas->resizeCapacity(std::min((capacity + 1) * 4 / 3, CCTextureAtlas::kMaxCapacity));
    if (!m_textureAtlas->insertQuad(quad, index)) {
        CCEngineLog("CCSpriteBatchNode: no room for a quad at index {}", index);
        return false;
    }
    shiftDescendantsFrom(index, +1);
    return true;
}

void CCSpriteBatchNode::removeSpriteFromAtlas(CCSprite* sprite)
{
    if (!sprite)
        return;
    // The list may hold the last reference, and the sprite is still needed after it is erased
    // there.
    const Ref<CCSprite> held = sprite;
    if (owns(sprite)) {
        const unsigned index = sprite->getAtlasIndex();
        // The order matters: the index is read before setBatchNode clears it, and the sprite
        // leaves the list before removeBareQuad, which refuses a quad that has a descendant.
        m_descendants.erase(firstDescendantFrom(index));
        sprite->setBatchNode(nullptr);
        removeBareQuad(index);
    }
    for (CCNode* child : sprite->children())
        removeSpriteFromAtlas(asSprite(child));
}

void CCSpriteBatchNode::removeBareQuad(unsigned index)
{
    if (m_textureAtlas && !descendantAt(index) && m_textureAtlas->removeQuadAtIndex(index))
        shiftDescendantsFrom(index, -1);
}

bool CCSpriteBatchNode::insertQuadFromSprite(CCSprite* sprite, unsigned index)
{
    if (!sprite || !m_textureAtlas || owns(sprite) || !insertQuad(sprite->getQuad(), index))
        return false;
    m_hasBareQuads = true;
    attach(*sprite, index);
    // The sprite is not a child, so draw would not update it; its quad has to be written now.
    sprite->updateTransform();
    return true;
}

CCSpriteBatchNode* CCSpriteBatchNode::addSpriteWithoutQuad(CCSprite* sprite, unsigned index, int tag)
{
    if (!canAddChild(sprite) || owns(sprite) || index >= m_textureAtlas->getTotalQuads() || descendantAt(index))
        return this;
    m_hasBareQuads = true;
    // Listing and attaching come before addChild, so that appendSubtree finds the sprite owned and
    // gives it no second quad.
    m_descendants.insert(firstDescendantFrom(index), sprite);
    attach(*sprite, index);
    CCNode::addChild(sprite, static_cast<int>(index), tag);
    return this;
}

bool CCSpriteBatchNode::owns(const CCSprite* sprite) const
{
    // The batch node alone proves nothing: a sprite from insertQuadFromSprite names this node too,
    // but is not in the list.
    return sprite->getBatchNode() == this && descendantAt(sprite->getAtlasIndex()) == sprite;
}

CCSprite* CCSpriteBatchNode::descendantAt(unsigned index) const
{
    // Without bare quads the list place is the index, and this answers at once. With descendants
    // at 2 and 5, a request for 5 needs the search, and one for 1 finds 5 and gives null.
    if (index < m_descendants.size() && m_descendants[index]->getAtlasIndex() == index)
        return m_descendants[index];
    const auto found = firstDescendantFrom(index);
    return found != m_descendants.end() && (*found)->getAtlasIndex() == index ? found->get() : nullptr;
}

CCSpriteBatchNode::Descendants::const_iterator CCSpriteBatchNode::firstDescendantFrom(unsigned index) const
{
    return std::ranges::partition_point(m_descendants,
                                        [index](const CCSprite* sprite) { return sprite->getAtlasIndex() < index; });
}

void CCSpriteBatchNode::shiftDescendantsFrom(unsigned index, int step)
{
    // Adding -1 to an unsigned index wraps around to one less, so this serves removal as well.
    // Shifting the whole tail keeps the list ascending, as the binary search requires.
    for (auto sprite = firstDescendantFrom(index); sprite != m_descendants.end(); ++sprite)
        (*sprite)->setAtlasIndex((*sprite)->getAtlasIndex() + step);
}

unsigned CCSpriteBatchNode::highestAtlasIndexInChild(const CCSprite* sprite) const
{
    return atlasIndexOfLeaf(sprite, [](const auto& children) { return children.back().get(); });
}

unsigned CCSpriteBatchNode::lowestAtlasIndexInChild(const CCSprite* sprite) const
{
    return atlasIndexOfLeaf(sprite, [](const auto& children) { return children.front().get(); });
}

unsigned CCSpriteBatchNode::atlasIndexForChild(const CCSprite* sprite, int zOrder) const
{
    CCNode* parent = sprite ? sprite->getParent() : nullptr;
    const CCSprite* parentSprite = asSprite(parent);
    if ((parent != this && !parentSprite) || !parent->hasChild(sprite))
        return kCCSpriteIndexNotInitialized;

    const auto& siblings = parent->children();
    const auto place = std::ranges::find(siblings, sprite, &Ref<CCNode>::get);
    // With the parent sprite at 7, a first child of z-order -1 belongs at 7, before the parent,
    // and one of z-order 0 at 8.
    if (place == siblings.begin())
        return parentSprite ? parentSprite->getAtlasIndex() + (zOrder >= 0) : 0;

    CCNode* previous = *std::prev(place);
    // The sibling before it is on the other side of the parent's own quad, so the sprite comes
    // straight after the parent.
    if (parentSprite && (previous->getZOrder() < 0) != (zOrder < 0))
        return parentSprite->getAtlasIndex() + 1;
    return highestAtlasIndexInChild(asSprite(previous)) + 1;
}

void CCSpriteBatchNode::visit()
{
    stampDrawOrder();
    if (!m_visible)
        return;

    const PushedMatrix pushed;
    GridCapture* grid = getGrid() && getGrid()->isActive() ? getGrid() : nullptr;
    if (grid) {
        grid->beginCapture();
        transformAncestors();
    }
    // Has to precede draw, which sends the atlas in the order it finds. The children are not
    // visited, since their quads are drawn from here.
    sortAllChildren();
    transform();
    draw();
    if (grid)
        grid->endCapture(this);
    setOrderOfArrival(0);
}

void CCSpriteBatchNode::draw()
{
    if (!m_textureAtlas || m_textureAtlas->getTotalQuads() == 0 || !useShaderProgram())
        return;

    // Placing a sprite waits mostly on its memory, so the lines of the ones a few steps ahead are asked for first.
    const auto& sprites = children();
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        // With 20 children, step 0 asks for child 8 and step 11 for child 19; later steps ask for
        // nothing.
        if (i + kPrefetchAhead < sprites.size())
            prefetchObject(sprites[i + kPrefetchAhead].get(), sizeof(CCSprite));
        sprites[i]->updateTransform();
    }
    glStateBlendFunc(m_blendFunc);
    m_textureAtlas->drawQuads();
}

} // namespace curtain
