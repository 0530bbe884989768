/*
 * Checks object lifetimes: reference counts, strong and weak pointers, and the autorelease pools
 * that release objects at the end of a frame. Probe reports its own destruction through a
 * callback, and endFrame() pops the current pool to trigger it.
 */
#include "base/autorelease_pool.h"
#include "base/ref.h"

#include <gtest/gtest.h>

#include <functional>

namespace curtain::test {
namespace {

struct Probe : CCObject {
    ~Probe() override
    {
        if (onDeath)
            onDeath();
    }
    // The argument decides whether createWith() hands out the object or null.
    bool init(bool succeeds) { return succeeds; }

    std::function<void()> onDeath;
};

void endFrame()
{
    CCAutoreleasePoolManager::sharedManager()->pop();
}

TEST(Object, CreatedObjectsDieAtTheEndOfTheFrameNewestFirstUnlessHeld)
{
    std::string deaths;
    const auto named = [&](char name) {
        Probe* probe = createWith(&Probe::init, true);
        probe->onDeath = [&deaths, name] { deaths += name; };
        return probe;
    };
    named('a');
    // This reference keeps b alive when the pool lets go, so b dies last.
    Ref<Probe> held = named('b');
    named('c');

    endFrame();
    EXPECT_EQ(deaths, "ca");
    held = nullptr;
    EXPECT_EQ(deaths, "cab");
    EXPECT_EQ(createWith(&Probe::init, false), nullptr);
}

TEST(Object, AnObjectThatDiesEarlyLeavesEveryPool)
{
    Probe* probe = makeAutoreleased<Probe>();
    CCAutoreleasePoolManager::sharedManager()->push();
    // The second reference belongs to the inner pool. The two releases below use up both while
    // both pools still list the probe, so its death must strike it from each, or the pops would
    // release a dead object.
    probe->retain();
    probe->autorelease();
    const Weak<Probe> watcher = probe;

    probe->release();
    probe->release();
    EXPECT_EQ(watcher, nullptr);
    endFrame();
    endFrame();
}

TEST(Object, ADestructorMayAutoreleaseAndMayHoldItsOwnObject)
{
    Probe* probe = makeAutoreleased<Probe>();
    const Weak<Probe> watcher = probe;
    Weak<Probe> late;
    probe->onDeath = [&] {
        // Taking and dropping a reference here must not start a second destruction.
        const Ref<Probe> self = probe;
        EXPECT_EQ(watcher, nullptr);
        // Joins a pool that is just being emptied, and must still go in the same endFrame().
        late = makeAutoreleased<Probe>();
        EXPECT_NE(late, nullptr);
    };
    endFrame();
    EXPECT_EQ(late, nullptr);
}

TEST(Object, ARefSurvivesBeingGivenItsOwnObject)
{
    Ref<Probe> ref = makeRef<Probe>();
    // Releasing the old object before retaining the new one would destroy it here.
    ref = ref.get();
    EXPECT_TRUE(ref->isSingleReference());
}

TEST(Object, ClassTypeIdsHashTheMangledNameWhateverItsCase)
{
    EXPECT_EQ(hashTypeName(""), 0u);
    EXPECT_EQ(hashTypeName("a"), 65u);
    EXPECT_EQ(hashTypeName("AB"), 1090545169u); // 65 x 16777619, then XOR 66
    EXPECT_EQ(hashTypeName("aB"), hashTypeName("Ab"));
    EXPECT_EQ(classTypeId<CCObject>(), hashTypeName("n7CURTAIN8ccobjectE"));
    EXPECT_NE(classTypeId<CCObject>(), classTypeId<Probe>());
}

} // namespace
} // namespace curtain::test
