-- What the armature tests share. The skins of figures.json are 16 points wide, with red, green, blue and tan quarters.

local figures = {RED = {255, 0, 0}, GREEN = {0, 255, 0}, BLUE = {0, 0, 255}, TAN = {100, 50, 25}, BLACK = {0, 0, 0}}

-- Adds the armature to the parent, or else to the scene. Answers it and its animation.
function figures.add(name, x, y, parent)
    CCArmatureDataManager:sharedArmatureDataManager():addArmatureFileInfo("figures.json")
    local armature = CCArmature:create(name)
    armature:setPosition(x or 0, y or 0)
    ;(parent or stage.scene()):addChild(armature)
    return armature, armature:getAnimation()
end

-- In the armature's space.
function figures.at(armature, boneName)
    local info = armature:getBone(boneName):getWorldInfo()
    return {info.x, info.y}
end

return figures
