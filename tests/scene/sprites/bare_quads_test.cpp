/*
 * Puts quads into a batch node's atlas without child sprites, through protected methods that a
 * subclass opens up. The tests draw the layer and read pixels to see which quads are left, and
 * compare atlas indices as quads come and go.
 */
#include "gfx/texture_atlas.h"
#include "scene/sprites/sprite.h"
#include "scene/sprites/sprite_batch_node.h"
#include "support/source_path.h"
#include "support/stage/stage_test.h"

namespace curtain::test {
namespace {

constexpr ccColor3B kRed{255, 0, 0};
constexpr ccColor3B kGreen{0, 255, 0};

struct QuadLayer : CCSpriteBatchNode {
    using CCSpriteBatchNode::addSpriteWithoutQuad;
    using CCSpriteBatchNode::insertQuadFromSprite;
    using CCSpriteBatchNode::removeBareQuad;
};

class BareQuads : public StageTest {
protected:
    BareQuads()
    {
        layer->initWithFile(sourcePath("tests/support/data/images/quarters.png"), 0);
        add(layer.get());
    }

    CCSprite* square(const ccColor3B& color, float x)
    {
        CCSprite* sprite = CCSprite::createWithTexture(layer->getTexture(), {color == kRed ? 0.f : 8.f, 0, 8, 8});
        sprite->setPosition(x, 50);
        return sprite;
    }

    Ref<QuadLayer> layer = makeRef<QuadLayer>();
};

TEST_F(BareQuads, TheAtlasGrowsByAThird)
{
    CCSprite* stamp = square(kRed, 0);
    for (unsigned i = 0; i < 30; ++i) {
        // Still 29 before the last insertion, when 29 quads fill the atlas. The thirtieth makes it
        // grow to 30 * 4 / 3 = 40.
        EXPECT_EQ(layer->getTextureAtlas()->getCapacity(), 29u);
        stamp->setPositionX(10.f * i);
        ASSERT_TRUE(layer->insertQuadFromSprite(stamp, i));
    }
    EXPECT_EQ(layer->getTextureAtlas()->getCapacity(), 40u);

    step();
    EXPECT_EQ(pixelAt(10, 50), kRed);
    EXPECT_EQ(pixelAt(290, 50), kRed);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(BareQuads, ASpriteKeepsItsQuadWhileOthersComeAndGo)
{
    for (unsigned i = 0; i < 3; ++i)
        layer->insertQuadFromSprite(square(kRed, 20 + 20.f * i), i);
    CCSprite* sprite = square(kGreen, 60);
    // The sprite takes over quad 2, the red one at 60, instead of adding a fourth. That is why 60
    // is black once the sprite is removed.
    layer->addSpriteWithoutQuad(sprite, 2, 7);

    layer->insertQuadFromSprite(square(kRed, 80), 0);
    EXPECT_EQ(sprite->getAtlasIndex(), 3u);
    layer->removeBareQuad(1);
    // After quad 1 is gone the sprite has moved from 3 to 2, so this names the sprite's own quad
    // and must leave it alone.
    layer->removeBareQuad(2);
    layer->reorderChild(sprite, -1);
    step();
    EXPECT_EQ(sprite->getAtlasIndex(), 2u);
    EXPECT_EQ(pixelAt(20, 50), ccBLACK);
    EXPECT_EQ(pixelAt(60, 50), kGreen);

    layer->removeChildByTag(7);
    step();
    EXPECT_EQ(pixelAt(40, 50), kRed);
    EXPECT_EQ(pixelAt(60, 50), ccBLACK);
    EXPECT_EQ(pixelAt(80, 50), kRed);
}

} // namespace
} // namespace curtain::test
