/*
 * Checks nodes from their geometry and colours through the child list to drawing, events,
 * listeners and components. Plain tests work on loose nodes, while those on NodeTest put nodes
 * into a running scene and use step() to pass a frame. Order is checked through the journal:
 * recorded nodes write their events, Drawn nodes their drawing and Part components their calls.
 * Many tests change the tree from inside a journal reaction, so the change falls in the middle of
 * the engine's own walk.
 */
#include "base/array.h"
#include "journal.h"
#include "stage/camera.h"
#include "stage/component.h"
#include "stage/grid_capture.h"
#include "stage/layer_color.h"
#include "support/stage/stage_test.h"

#include <random>

namespace curtain::test {
namespace {

using NodeTest = StageTest;

CCNode* sized(float width, float height)
{
    CCNode* node = CCNode::create();
    node->setContentSize({width, height});
    return node;
}

// The listener is in place before addChild(), because a child added to a running parent enters at
// once and that line would otherwise be missed.
CCNode* addRecorded(CCNode* parent, const std::string& name)
{
    CCNode* node = recorded(CCNode::create(), name);
    parent->addChild(node);
    return node;
}

struct Drawn : CCNode {
    explicit Drawn(std::string name)
        : name(std::move(name))
    {
    }
    // Writes the bare name, so the journal shows the order in which nodes were drawn.
    void draw() override { journal.write(name); }
    std::string name;
};

CCNode* addDrawn(CCNode* parent, const std::string& name, int zOrder)
{
    CCNode* node = makeAutoreleased<Drawn>(name);
    parent->addChild(node, zOrder);
    return node;
}

// The corner lies (50, 25) from the anchor, which sits on the position. Rotation is clockwise: 90
// degrees turn the offset into (25, -50), giving (225, 50). Skew comes before scale: a skewY of 45
// with a scaleY of 2 makes the offset (50, (25 + 50) * 2), giving (250, 250). Ignoring the anchor
// puts the lower left corner on the position, giving (300, 150).
TEST(NodeGeometry, MapsItsCornerAroundTheAnchor)
{
    // A node of 100 by 50 at (200, 100), anchored in its middle; where its top right corner goes.
    const std::pair<std::function<void(CCNode&)>, CCPoint> cases[] = {
        {[](CCNode&) {}, {250, 125}},
        {[](CCNode& node) { node.setIgnoreAnchorPointForPosition(true); }, {300, 150}},
        {[](CCNode& node) { node.setScale(2, -1); }, {300, 75}},
        {[](CCNode& node) { node.setRotation(90); }, {225, 50}},
        {[](CCNode& node) { node.setRotationX(30); }, {262.5f, 121.651f}},
        {[](CCNode& node) { node.setRotationY(30); }, {243.301f, 100}},
        {[](CCNode& node) { node.setSkewX(45); }, {275, 125}},
        {[](CCNode& node) { node.setSkewY(45), node.setScaleY(2); }, {250, 250}},
        {[](CCNode& node) {
             // The point asked for is still (100, 50), but the anchor is now at (10, 5): 200 + 100
             // - 10 = 290 and 100 + 50 - 5 = 145.
             node.setContentSize({20, 10});
         },
         {290, 145}},
        {[](CCNode& node) {
             // Applied after the node's own transform: 250 * 2 + 1 = 501 and 125 * 2 + 1 = 251.
             node.setAdditionalTransform({2, 0, 0, 2, 1, 1});
         },
         {501, 251}},
    };
    for (const auto& [change, expected] : cases) {
        CCNode* node = sized(100, 50);
        node->setAnchorPoint({0.5f, 0.5f});
        node->setPosition(200, 100);
        node->parentToNodeTransform(); // Fills both caches, which the change has to empty.
        change(*node);
        EXPECT_TRUE(isNear(node->convertToWorldSpace({100, 50}), expected));
        // The way back uses the inverse, which has a cache of its own and could be stale when the
        // forward transform is right.
        EXPECT_TRUE(isNear(CCPointApplyAffineTransform(expected, node->parentToNodeTransform()), {100, 50}));
    }
}

TEST(NodeGeometry, ConvertsAndMeasuresThroughItsAncestors)
{
    CCNode* parent = CCNode::create();
    EXPECT_EQ(parent->getCascadeBoundingBox(), CCRectZero);
    parent->setPosition(100, 100);
    parent->setScale(2);
    CCNode* near = sized(10, 10);
    near->setAnchorPoint({1, 1});
    CCNode* far = sized(10, 20);
    far->setPosition(30, 0);
    parent->addChild(near);
    parent->addChild(far);

    EXPECT_TRUE(isNear(near->convertToNodeSpace({100, 100}), {10, 10}));
    EXPECT_TRUE(isNear(near->convertToNodeSpaceAR({104, 100}), {2, 0}));
    EXPECT_TRUE(isNear(near->convertToWorldSpaceAR({2, 0}), {104, 100}));
    EXPECT_TRUE(isNear(near->boundingBox(), {-10, -10, 10, 10}));
    // The parent doubles and shifts by 100: near spans 80 to 100 both ways, far 160 to 180 by 100
    // to 140. Their union is 100 by 60 from (80, 80).
    EXPECT_TRUE(isNear(parent->getCascadeBoundingBox(), {80, 80, 100, 60}));
    near->setVisible(false);
    EXPECT_TRUE(isNear(parent->getCascadeBoundingBox(), {160, 100, 20, 40}));
    // A box that was set is taken as it is, without the parent's scale or position.
    far->setCascadeBoundingBox({1, 2, 3, 4});
    EXPECT_EQ(parent->getCascadeBoundingBox(), CCRect(1, 2, 3, 4));
}

TEST(NodeColour, CascadesOnlyThroughNodesThatAskForIt)
{
    CCNode* top = CCNode::create();
    CCNode* middle = CCNode::create();
    CCNode* leaf = CCNode::create();
    top->addChild(middle);
    middle->addChild(leaf);
    middle->setOpacity(128);
    middle->setColor({100, 255, 0});
    top->setCascadeOpacityEnabled(true);
    top->setCascadeColorEnabled(true);
    middle->setCascadeColorEnabled(true);

    top->setOpacity(128);
    top->setColor({128, 64, 255});
    // 128 * 128 / 255 = 64. The leaf keeps 255, as middle passes on its colour but not its
    // opacity.
    EXPECT_EQ(middle->getDisplayedOpacity(), 64);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 255);
    // Products of all three nodes, channel by channel: 100 * 128 / 255 = 50, 255 * 64 / 255 = 64,
    // and 0.
    EXPECT_EQ(leaf->getDisplayedColor(), ccc3(50, 64, 0));
    EXPECT_EQ(leaf->getColor(), ccWHITE);

    // A node that does not cascade itself forgets its parent's share when its own value is set.
    middle->setOpacity(200);
    // With the share of top it would be 200 * 128 / 255 = 100.
    EXPECT_EQ(middle->getDisplayedOpacity(), 200);
}

TEST(NodeTree, RefusesWhatWouldBreakIt)
{
    CCNode* root = CCNode::create();
    CCNode* child = CCNode::create();
    CCNode* other = CCNode::create();
    root->addChild(child);

    // In turn: null, itself, a child it already has, a child of another parent, removal by a node
    // that is not the parent, and two ways of making a cycle. Each must leave the tree as it was.
    root->addChild(nullptr);
    root->addChild(root);
    root->addChild(child);
    other->addChild(child);
    other->removeChild(child);
    child->addChild(root);
    root->setParent(child);
    EXPECT_EQ(child->getParent(), root);
    EXPECT_FALSE(root->getParent());

    // Disowning the parent does not take the child out of its list.
    child->setParent(nullptr);
    // With its parent pointer cleared, child looks free and root looks unrelated, so both refusals
    // have to come from root's list.
    child->addChild(root);
    other->addChild(child);
    EXPECT_EQ(root->getChildrenCount(), 1u);
    EXPECT_EQ(child->getChildrenCount() + other->getChildrenCount(), 0u);

    CCNode* deepest = other;
    // Builds a chain of kMaxDepth - 1 nodes, counting other. One more node just fits, but root
    // still lists child, so it is two levels deep and would exceed the limit.
    for (unsigned depth = 1; depth < CCNode::kMaxDepth - 1; ++depth) {
        CCNode* next = CCNode::create();
        std::exchange(deepest, next)->addChild(next);
    }
    EXPECT_TRUE(deepest->canAddChild(CCNode::create()));
    EXPECT_FALSE(deepest->canAddChild(root));
}

TEST(NodeTree, ChildOfADestroyedParentIsFreeAgain)
{
    CCNode* child = CCNode::create();
    // The only reference to the parent is a temporary, so the parent dies at the end of this
    // statement.
    makeRef<CCNode>()->addChild(child);
    EXPECT_FALSE(child->getParent());
    EXPECT_TRUE(CCNode::create()->canAddChild(child));
}

TEST(NodeTree, ListAndScriptArrayFollowAnySeriesOfChanges)
{
    CCNode* parent = CCNode::create();
    EXPECT_FALSE(parent->getChildren());
    std::vector<CCNode*> expected;
    // The fixed seed repeats the same series in each run, so a failure can be reproduced.
    std::mt19937 random(7);
    for (int round = 0; round < 60; ++round) {
        for (unsigned changes = random() % 50; changes > 0; --changes) {
            // Only nine values, -4 to 4, so that many children tie and the order of arrival
            // matters.
            const int zOrder = static_cast<int>(random() % 9) - 4;
            if (expected.empty() || random() % 2) {
                parent->addChild(expected.emplace_back(CCNode::create()), zOrder);
                continue;
            }
            CCNode* child = expected[random() % expected.size()];
            // Taken out in both cases. A child that is only reordered goes back in at the end,
            // since setZOrder() makes it the latest among its equals.
            std::erase(expected, child);
            if (random() % 2)
                child->removeFromParent();
            else
                expected.emplace_back(child)->setZOrder(zOrder);
        }
        parent->sortAllChildren();
        // Has to be stable, as equal children keep their order of arrival.
        std::ranges::stable_sort(expected, {}, &CCNode::getZOrder);
        ASSERT_TRUE(std::ranges::equal(parent->children(), expected, {}, &Ref<CCNode>::get));
        ASSERT_TRUE(std::ranges::equal(*parent->getChildren(), expected, {}, &Ref<CCObject>::get));
    }

    // The array is only a view for scripts: emptying it removes no child, and the next call gives
    // the full list again.
    parent->getChildren()->removeAllObjects();
    EXPECT_EQ(parent->getChildren()->count(), expected.size());
}

TEST_F(NodeTest, DrawsByZOrderThenByArrival)
{
    CCNode* parent = addDrawn(scene(), "parent", 0);
    CCNode* first = addDrawn(parent, "first", 0);
    addDrawn(parent, "top", 5);
    addDrawn(parent, "second", 0);
    addDrawn(parent, "behind", -1);
    // A child with a negative order is drawn before its parent, but the order counts only among
    // siblings. So inner comes just before first, not before "behind".
    addDrawn(first, "inner", -9);
    step();
    EXPECT_THAT(journal.take(), ElementsAre("behind", "parent", "inner", "first", "second", "top"));

    // Setting the same order again still moves the node behind its equals.
    first->setZOrder(0);
    step();
    EXPECT_THAT(journal.take(), ElementsAre("behind", "parent", "second", "inner", "first", "top"));

    first->setVisible(false);
    // The parent leaves in the middle of its own drawing, and the rest of its children are still
    // drawn in that frame.
    journal.on("behind", [&] { parent->removeFromParent(); });
    step();
    EXPECT_THAT(journal.take(), ElementsAre("behind", "parent", "second", "top"));
}

TEST_F(NodeTest, CameraTurnsTheNodeAroundItsAnchorUnlessAGridIsActive)
{
    struct Grid : GridCapture {
        bool isActive() const override { return true; }
        void beginCapture() override { journal.write("begin"); }
        void endCapture(CCNode*) override { journal.write("end"); }
    };
    CCNode* bar = add(CCLayerColor::create({255, 255, 255, 255}, 200, 20));
    bar->setPosition(100, 150);
    // The bar's centre is (200, 160). Lying, it covers (290, 160); turned a quarter, it covers
    // (200, 250). The two pixels must differ, so a bar that is missing or covers both fails here
    // rather than passing for one of the answers.
    const auto isUpright = [&] {
        step();
        EXPECT_NE(pixelAt(200, 250), pixelAt(290, 160));
        return pixelAt(200, 250) == ccWHITE;
    };

    // Up along the x axis turns the picture by a quarter.
    bar->getCamera()->setUpXYZ(1, 0, 0);
    EXPECT_TRUE(isUpright());

    addDrawn(bar, "child", 0);
    bar->setGrid(makeRef<Grid>());
    EXPECT_FALSE(isUpright());
    EXPECT_THAT(journal.take(), ElementsAre("begin", "child", "end"));

    // The grid has to go first: while it is active the camera has no effect, and restore() would
    // seem to work whatever it did.
    bar->setGrid(nullptr);
    bar->getCamera()->restore();
    EXPECT_FALSE(isUpright());
}

TEST_F(NodeTest, RaisesItsEventsAroundThoseOfItsChildren)
{
    CCNode* parent = recorded(CCNode::create(), "parent");
    CCNode* child = addRecorded(parent, "child");
    EXPECT_FALSE(child->getScene());

    add(parent);
    EXPECT_THAT(journal.take(), ElementsAre("parent enter", "child enter", "child entered", "parent entered"));
    EXPECT_EQ(child->getScene(), scene());

    parent->removeFromParent();
    EXPECT_THAT(
        journal.take(),
        ElementsAre("parent exiting", "child exiting", "child exit", "parent exit", "child cleanup", "parent cleanup"));
}

TEST_F(NodeTest, EnterListenersMayRemoveNodes)
{
    const Weak<CCNode> parent = CCNode::create();
    const Weak<CCNode> a = addRecorded(parent, "a");
    const Weak<CCNode> b = addRecorded(parent, "b");
    addRecorded(parent, "c");
    addRecorded(parent, "d");
    // After the frame below, which lets the autoreleased references go, this is the last one to
    // the parent.
    Ref<CCNode> onlyHolder = parent.get();
    step();

    // Runs while the parent is still bringing its children in. Removed before its turn, b never
    // enters and so writes no exit either.
    journal.on("a enter", [&] {
        a->removeFromParentAndCleanup(false);
        b->removeFromParentAndCleanup(false);
    });
    // Drops the last reference in the middle of add(), so the parent has to stay alive until its
    // walk is over. d never enters.
    journal.on("c enter", [&] {
        onlyHolder = nullptr;
        parent->removeFromParentAndCleanup(false);
    });
    add(parent.get());
    EXPECT_THAT(journal.take(), ElementsAre("a enter", "a exiting", "a exit", "c enter", "c exiting", "c exit"));
    EXPECT_FALSE(parent);
}

TEST_F(NodeTest, ExitListenersMayRemoveNodesAndEachExitsOnce)
{
    CCNode* parent = add(CCNode::create());
    CCNode* a = addRecorded(parent, "a");
    CCNode* b = addRecorded(parent, "b");
    step();
    // Discards the enter lines, which were written as the children joined a running parent.
    journal.take();

    // a is already being removed here, so asking again must not make it exit twice. b is removed
    // completely inside a's exit, which is why its cleanup comes before a's.
    journal.on("a exit", [&] {
        a->removeFromParent();
        b->removeFromParent();
        parent->removeFromParentAndCleanup(false);
    });
    parent->removeAllChildren();
    EXPECT_THAT(journal.take(), ElementsAre("a exiting", "a exit", "b exiting", "b exit", "b cleanup", "a cleanup"));
    EXPECT_EQ(scene()->getChildrenCount(), 0u);

    parent = add(CCNode::create());
    addRecorded(parent, "a");
    const Ref<CCNode> late = addRecorded(parent, "late");
    journal.on("a exit", [&] { late->removeFromParent(); });
    parent->removeFromParent();
    EXPECT_FALSE(late->isRunning());
}

TEST(NodeListeners, AreWalkedNewestFirstWhateverTheWalkChanges)
{
    FakeScriptEngine& engine = FakeScriptEngine::install();
    auto node = makeRef<CCNode>();
    for (const int tag : {1, 2, 3})
        node->addNodeEventListener(NODE_EVENT, engine.handler(), tag);
    const int handle = node->addNodeEventListener(KEYPAD_EVENT, engine.handler());

    std::vector<int> called;
    // Removes the listener being called and the next one, and adds another. The walk skips 2,
    // still reaches 1, and does not visit the new ones with tag 9.
    node->forEachListener(NODE_EVENT, [&](const CCScriptHandlePair& record) {
        node->removeNodeEventListenersByTag(3);
        node->removeNodeEventListenersByTag(2);
        node->addNodeEventListener(NODE_EVENT, engine.handler(), 9);
        called.push_back(record.tag);
    });
    EXPECT_THAT(called, ElementsAre(3, 1));
    EXPECT_FALSE(engine.holds(2) || engine.holds(3));

    node->removeNodeEventListenersByEvent(NODE_EVENT);
    // Handlers are numbered from 1 as they are made, so 4 belongs to the keypad listener, which
    // removal by NODE_EVENT must spare.
    EXPECT_TRUE(engine.holds(4));
    node->removeNodeEventListener(handle);
    EXPECT_FALSE(node->hasScriptListeners());

    node->addNodeEventListener(NODE_EVENT, engine.handler());
    int last = 0;
    // The node dies inside its own walk, but the record and its handler must last until the call
    // returns. Only then does the engine let the handler go.
    node->forEachListener(NODE_EVENT, [&](const CCScriptHandlePair& record) {
        node = nullptr;
        last = record.listener.id();
        EXPECT_TRUE(engine.holds(last));
    });
    EXPECT_FALSE(engine.holds(last));
}

struct Part : CCComponent {
    explicit Part(const std::string& name) { setName(name); }
    void onEnter() override { journal.write(getName() + " enter"); }
    void onExit() override { journal.write(getName() + " exit"); }
    void update(float) override { journal.write(getName() + " update"); }
};

TEST_F(NodeTest, ComponentsJoinUpdateAndLeave)
{
    CCNode* node = add(CCNode::create());
    for (const char* name : {"a", "b", "c"})
        EXPECT_TRUE(node->addComponent(makeRef<Part>(name)));
    const auto twin = makeRef<Part>("a");
    EXPECT_FALSE(node->addComponent(twin));
    EXPECT_FALSE(twin->getOwner());
    // Removal goes by identity: a component that merely shares the name is not taken for the one
    // the node holds.
    EXPECT_FALSE(node->removeComponent(twin.get()));
    EXPECT_EQ(node->getComponent("b")->getOwner(), node);
    step();
    EXPECT_THAT(journal.take(), ElementsAre("a enter", "b enter", "c enter"));

    node->scheduleUpdate();
    // Disabling c does not keep it from being updated.
    node->getComponent("c")->setEnabled(false);
    // a leaves during the round of updates, and b and c must still get theirs.
    journal.on("a update", [&] { node->removeComponent("a"); });
    step();
    EXPECT_THAT(journal.take(), ElementsAre("a update", "a exit", "b update", "c update"));

    // Removing all of them ends the node's updates.
    node->removeAllComponents();
    // The name "a" is free again, so twin is accepted now. It enters at once, but the step brings
    // it no update.
    node->addComponent(twin);
    step();
    node->removeFromParent();
    EXPECT_THAT(journal.take(), ElementsAre("b exit", "c exit", "a enter", "a exit"));
}

} // namespace
} // namespace curtain::test
