/*
 * Activates a menu item twice, before and after its native target is released, and checks that
 * only the first tap is heard.
 */
#include "scene/menus/menu_item.h"
#include "support/stage/stage_test.h"

namespace curtain::test {

namespace {

using MenuItem = StageTest;

struct Target : CCObject {
    explicit Target(std::vector<CCObject*>& heard)
        : heard(heard)
    {
    }
    void onTap(CCObject* item) { heard.push_back(item); }

    // A reference to the test's own list, so what was heard can still be read once the target is
    // gone.
    std::vector<CCObject*>& heard;
};

TEST_F(MenuItem, CallsItsNativeHandlerForAsLongAsTheTargetLives)
{
    std::vector<CCObject*> heard;
    auto target = makeRef<Target>(heard);
    CCMenuItem* item = CCMenuItem::create();
    item->setMenuHandler(target, static_cast<SEL_MenuHandler>(&Target::onTap));
    item->activate();
    target = nullptr;
    item->activate();
    EXPECT_EQ(heard, std::vector<CCObject*>{item});
}

} // namespace

} // namespace curtain::test
