#include "support/stage/stage_test.h"
#include "ui/views/scroll_view.h"

namespace curtain::test {
namespace {

/// A view of 200 by 200 at (100, 50), onto content of 400 by 400, which zooms from a half to four times.
class ZoomTest : public StageTest {
protected:
    ZoomTest()
    {
        scrollView->setPosition(100, 50);
        scrollView->setContentSize({400, 400});
        scrollView->setZoomLimits(0.5f, 4);
    }

    /// The scene hands a view only the first finger, so the others are given to it directly.
    static void place(CCTouch& touch, float x, float y) { touch.setTouchInfo(0, x, 320 - y); }

    static Ref<CCTouch> finger(float x, float y)
    {
        auto touch = makeRef<CCTouch>();
        place(*touch, x, y);
        return touch;
    }

    CCScrollView* scrollView = add(CCScrollView::create());
};

TEST_F(ZoomTest, KeepsTheMiddleOfTheViewInPlace)
{
    scrollView->setZoomScale(2, true);
    advance(0.3f);
    EXPECT_EQ(scrollView->getZoomScale(), 2);
    EXPECT_TRUE(scrollView->getContentOffset().fuzzyEquals({-100, -100}, 0.01f));
    EXPECT_EQ(scrollView->minContainerOffset(), ccp(-600, -600));

    scrollView->setZoomScale(100);
    EXPECT_EQ(scrollView->getZoomScale(), 4);
}

TEST_F(ZoomTest, APinchZoomsAboutTheFingersUntilAThirdLands)
{
    const auto left = finger(130, 100), right = finger(170, 100), third = finger(200, 200);
    ASSERT_TRUE(scrollView->ccTouchBegan(left, nullptr));
    ASSERT_TRUE(scrollView->ccTouchBegan(right, nullptr));
    EXPECT_FALSE(scrollView->isDragging());

    place(*right, 210, 100);
    scrollView->ccTouchMoved(right, nullptr);
    EXPECT_NEAR(scrollView->getZoomScale(), 2, 1e-4);
    EXPECT_TRUE(scrollView->getContentOffset().fuzzyEquals({-50, -50}, 0.01f));

    EXPECT_TRUE(scrollView->ccTouchBegan(third, nullptr));
    EXPECT_FALSE(scrollView->ccTouchBegan(finger(220, 200), nullptr));
    place(*right, 250, 100);
    scrollView->ccTouchMoved(right, nullptr);
    EXPECT_NEAR(scrollView->getZoomScale(), 2, 1e-4);
}

} // namespace
} // namespace curtain::test
