local particles = require("particles")
local squares, show = particles.squares, particles.show
local RED, GREEN, BLUE, BLACK = particles.RED, particles.GREEN, particles.BLUE, particles.BLACK

local function newBatch()
    local batch = CCParticleBatchNode:createWithTexture(particles.white(), 1)
    stage.scene():addChild(batch)
    return batch
end

-- Hidden, it writes its quads no more: what is seen of it afterwards is what the batch has kept.
local function frozen(system)
    stage.step()
    system:setVisible(false)
    return system
end

local function indices(...)
    local list = {}
    for i, system in ipairs({...}) do list[i] = system:getAtlasIndex() end
    return list
end

test("systems are drawn in z-order, in one call", function()
    local batch = newBatch()
    local red = frozen(show(squares(RED, 100, {StartSize = 20}), batch, 1))
    local green = frozen(show(squares(GREEN, 105, {StartSize = 20}), batch, 0))
    local blue = frozen(show(squares(BLUE, 110, {StartSize = 20, TotalParticles = 2}), batch, 1))
    local function expectOrder(starts, left, right)
        stage.step()
        expect.equal(indices(red, green, blue), starts)
        expect.pixel(97, 100, left)
        expect.pixel(112, 100, right)
        expect.equal(stage.drawCalls(), 1)
    end
    expectOrder({4, 0, 8}, RED, BLUE)
    batch:reorderChild(red, 1)
    expectOrder({4, 0, 8}, RED, BLUE)
    batch:reorderChild(green, 1)
    expectOrder({0, 6, 4}, GREEN, GREEN)
    green:setZOrder(-1)
    expectOrder({4, 0, 8}, RED, BLUE)
end)

test("a death clears its own quad, which the next birth reuses", function()
    local batch = newBatch()
    show(squares(BLUE, 50), batch)
    local system = show(squares(RED, 100, {Life = 1}), batch)
    particles.set(system, {Life = 10, SourcePosition = ccp(20, 0)}):addParticle()
    stage.step(3, 0.5)
    expect.pixel(100, 100, BLACK)
    particles.set(system, {SourcePosition = ccp(40, 0)}):addParticle()
    stage.step()
    expect.near({{stage.pixel(50, 100)}, {stage.pixel(120, 100)}, {stage.pixel(140, 100)}}, {BLUE, RED, RED}, 2)
end)

test("a system brings only its living particles along", function()
    local system = show(squares(RED, 0, {SourcePosition = ccp(100, 0)}))
    particles.set(system, {Life = 1, SourcePosition = ccp(120, 0)}):addParticle()
    stage.step(3, 0.5)
    system:removeFromParentAndCleanup(false)
    newBatch():addChild(system)
    stage.step()
    expect.pixel(100, 100, RED)
    expect.pixel(120, 100, BLACK)
end)

test("a change of total resizes the system's range and spares its neighbours", function()
    local batch = newBatch()
    local first, middle = frozen(show(squares(RED, 50), batch)), show(squares(GREEN, 100), batch)
    local last = frozen(show(squares(BLUE, 20), batch))
    for _, case in ipairs({{"setTotalParticles", 30}, {"setTotalParticles", 1}, {"initWithTotalParticles", 9}}) do
        local total = case[2]
        middle[case[1]](middle, total)
        stage.step()
        for i = 1, total do
            particles.set(middle, {SourcePosition = ccp(10 * i, 0)}):addParticle()
        end
        stage.step()
        expect.equal(indices(first, middle, last), {0, 4, 4 + total})
        expect.near({{stage.pixel(50, 100)}, {stage.pixel(20, 100)}}, {RED, BLUE}, 2)
        expect.pixel(100 + 10 * total, 100, GREEN)
        expect.pixel(110 + 10 * total, 100, BLACK)
    end
end)

test("a system that leaves, or outlives its batch, draws itself again", function()
    for i, leave in ipairs({
        function(batch, system) batch:removeChild(system, false) end,
        function(batch) batch:removeAllChildrenWithCleanup(false) end,
        function(batch) batch:removeFromParentAndCleanup(false) end,
    }) do
        local batch = newBatch()
        local system = show(squares(RED, 100, {PositionType = kCCPositionTypeGrouped}), batch)
        frozen(show(squares(BLUE, 50), batch))
        leave(batch, system)
        expect.equal(system:getBatchNode(), nil)
        system:setPositionY(200)
        stage.scene():addChild(system)
        stage.step()
        expect.pixel(100, 100, BLACK)
        expect.pixel(100, 200, RED)
        expect.pixel(50, 100, i == 1 and BLUE or BLACK)
        stage.scene():removeAllChildren()
    end
end)

test("a system can be batched without being a child, until it dies", function()
    local batch = newBatch()
    local child, guest = frozen(show(squares(RED, 100), batch)), show(squares(GREEN, 200))
    batch:insertChild(guest, 0)
    guest:setBatchNode(batch)
    stage.step()
    expect.equal({indices(guest, child), stage.drawCalls()}, {{0, 4}, 1})
    expect.pixel(200, 100, GREEN)

    guest:removeSelf()
    stage.step()
    expect.equal(child:getAtlasIndex(), 0)
    expect.pixel(200, 100, BLACK)
    expect.pixel(100, 100, RED)
    batch:disableParticle(0)
    stage.step()
    expect.pixel(100, 100, BLACK)
end)

test("it refuses what would break its atlas", function()
    expect.equal({CCParticleBatchNode:create("missing.png"), CCParticleBatchNode:createWithTexture(nil)}, {})

    local batch = newBatch()
    local member, stranger = frozen(show(squares(RED, 100), batch)), show(squares(GREEN, 200))
    batch:addChild(CCNode:create())
    batch:insertChild(member, 0)
    batch:insertChild(stranger, 2)
    batch:insertChild(stranger, 5)
    stranger:setBatchNode(batch)
    member:setBatchNode(newBatch())
    batch:removeChild(stranger, true)
    batch:reorderChild(stranger, 3)
    batch:disableParticle(4)
    batch:setTexture(nil)
    stage.step()
    expect.equal({batch:getChildrenCount(), member:getBatchNode(), stranger:getBatchNode()}, {1, batch})
    expect.pixel(100, 100, RED)
    expect.pixel(200, 100, GREEN)
end)
