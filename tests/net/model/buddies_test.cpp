#include "net/model/buddy_manager.h"
#include "support/net/wire_values.h"

#include <gmock/gmock.h>

namespace curtain::test {
namespace {

using namespace net;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Buddy, IsReadFromItsArrayAndKeepsOnlyOfflineVariablesWhenItLeaves)
{
    const TLXArray variables =
        wireArray(wireArray("$__BV_NICKNAME__", wireByte(4), "Annie"), wireArray("$__BV_STATE__", wireByte(4), "Away"),
                  wireArray("mood", wireByte(0), kWireNull));
    const BuddyPtr buddy = TLXBuddy::fromTLXArray(wireArray(4, "Ann", true, variables));
    EXPECT_EQ(buddy->description(), "[Buddy: Ann, id: 4]");
    EXPECT_TRUE(buddy->isBlocked());
    EXPECT_FALSE(buddy->isTemp());
    EXPECT_EQ(buddy->getOfflineVariables().size(), 2u);
    EXPECT_EQ(buddy->getOnlineVariables().size(), 1u); // Here a null variable is stored like any other.

    buddy->clearVolatileVariables();
    EXPECT_FALSE(buddy->containsVariable("mood"));
    EXPECT_EQ(buddy->nickName(), "Annie");
    EXPECT_EQ(buddy->state(), "Away");

    EXPECT_TRUE(TLXBuddy::fromTLXArray(wireArray(4, "Ann", false, kWireNull, true))->isTemp());
    EXPECT_FALSE(TLXBuddy::fromTLXArray(wireArray(4)));
}

TEST(BuddyManager, FindsBuddiesAndSortsThemByPresence)
{
    const auto ann = std::make_shared<TLXBuddy>(0, "Ann");
    const auto away = std::make_shared<TLXBuddy>(-1, "Bob");
    const auto hiding = std::make_shared<TLXBuddy>(7, "Cy");
    hiding->setVariables({{"$__BV_ONLINE__", false}, {"$__BV_NICKNAME__", "Ghost"}});
    TLXBuddyManager manager;
    for (const BuddyPtr& buddy : {std::make_shared<TLXBuddy>(3, "Ann"), ann, away, hiding})
        manager.addBuddy(buddy);

    EXPECT_THAT(manager.onlineBuddies(), ElementsAre(ann));
    EXPECT_THAT(manager.offlineBuddies(), ElementsAre(away, hiding));
    EXPECT_EQ(manager.getBuddyByNickName("Ghost"), hiding);
    EXPECT_FALSE(manager.getBuddyByNickName(""));
    EXPECT_FALSE(manager.removeBuddyById(-1));
    EXPECT_FALSE(manager.removeBuddyByName("Nobody"));
    EXPECT_EQ(manager.removeBuddyById(7), hiding);
    EXPECT_THAT(manager.buddyList(), ElementsAre(ann, away));
}

TEST(BuddyManager, TheOwnStateCountsOnlyWithAListAndEndsWithTheLogin)
{
    TLXBuddyManager manager;
    EXPECT_FALSE(manager.myOnlineState());
    manager.setInited(true);
    EXPECT_TRUE(manager.myOnlineState());
    manager.setMyOnlineState(false);
    manager.clearAll();
    EXPECT_FALSE(manager.myOnlineState());

    manager.addBuddy(std::make_shared<TLXBuddy>(1, "Ann"));
    manager.handleLogout();
    EXPECT_FALSE(manager.isInited());
    EXPECT_THAT(manager.buddyList(), IsEmpty());
    EXPECT_TRUE(manager.myVariables().empty());
}

} // namespace
} // namespace curtain::test
