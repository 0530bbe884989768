-- What the action tests share.

local actions = {}

function actions.node(x, y)
    local node = CCNode:create()
    node:setPosition(x or 0, y or 0)
    stage.scene():addChild(node)
    return node
end

-- Starts the action on a new node at the origin, unless one is given, and applies the progress. Answers the node.
function actions.at(progress, action, node)
    node = node or actions.node()
    node:runAction(action)
    action:update(progress)
    return node
end

function actions.copy(action)
    local copy = action:copy()
    copy:autorelease()
    return copy
end

function actions.array(members)
    local array = CCArray:create()
    for _, member in ipairs(members) do
        array:addObject(member)
    end
    return array
end

function actions.sequence(...)
    return CCSequence:create(actions.array({...}))
end

function actions.spawn(...)
    return CCSpawn:create(actions.array({...}))
end

function actions.moveRight(duration, distance)
    return CCMoveBy:create(duration, ccp(distance, 0))
end

-- Makes frames until the node has no action left, and answers how many.
function actions.finish(node, dt)
    for frames = 1, 200 do
        stage.step(1, dt or 0.25)
        if node:numberOfRunningActions() == 0 then
            return frames
        end
    end
    error("the action does not end", 2)
end

return actions
