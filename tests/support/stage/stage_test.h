#pragma once

#include "gfx/gl.h"
#include "support/geometry_checks.h"
#include "support/stage/stage_harness.h"

namespace curtain::test {

/// A test on a stage of 480 by 320, which also fails on a GL error:
///
///     add(CCLayerColor::create({255, 0, 0, 255}));
///     step();
///     EXPECT_EQ(pixelAt(10, 10), ccc3(255, 0, 0));
class StageTest : public testing::Test, public StageHarness {
protected:
    using StageHarness::StageHarness;
    ~StageTest() override { EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)); }
};

} // namespace curtain::test
