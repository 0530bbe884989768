-- What the kit's tests share. The leg hangs from a hip at 0, 50, and its foot, 8 points wide, is 40 below that.

local legs = {RED = {255, 0, 0}, GREEN = {0, 255, 0}, BLUE = {0, 0, 255}, BLACK = {0, 0, 0}, OWN = -1}

-- Adds a leg at 100, 100. Answers its node, its armature and its animation.
function legs.add()
    local node = CCBoneKit:createByDir("leg", "leg")
    node:setPosition(100, 100)
    stage.scene():addChild(node)
    -- A scheduled selector lets its first frame pass.
    legs.draw()
    return node, node:getArmature(), node:getAnimation()
end

-- Draws a frame in which no time passes.
function legs.draw()
    stage.step(1, 0)
end

return legs
