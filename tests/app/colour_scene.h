#pragma once

namespace curtain::test {

/// The start of a main script. A blue `ground` fills the screen, with a red `patch` of 20 x 10 in its bottom left
/// corner.
inline constexpr const char* kColourScene = R"(
    local director = CCDirector:sharedDirector()
    local scene = CCScene:create()
    local ground = CCLayerColor:create(ccc4(0, 0, 255, 255))
    local patch = CCLayerColor:create(ccc4(255, 0, 0, 255), 20, 10)
    scene:addChild(ground)
    ground:addChild(patch)
    director:runWithScene(scene)

    local function everyFrame(step)
        ground:addNodeEventListener(1, step)
        ground:scheduleUpdate()
    end
)";

} // namespace curtain::test
