-- What the drawing tests share.

local drawing = {
    BLACK = {0, 0, 0},
    RED = {255, 0, 0},
    GREEN = {0, 255, 0},
    BLUE = {0, 0, 255},
    DEPTH24_STENCIL8 = 0x88F0,
}

-- Adds the node to the parent, or else to the scene.
function drawing.add(node, x, y, parent)
    node:setPosition(x or 0, y or 0);
    (parent or stage.scene()):addChild(node)
    return node
end

function drawing.box(color, x, y, width, height)
    local layer = CCLayerColor:create(ccc4(color[1], color[2], color[3], 255), width, height)
    layer:setPosition(x, y)
    return layer
end

-- Reaches far beyond the window on every side.
function drawing.wash(color)
    return drawing.box(color, -1000, -1000, 3000, 3000)
end

-- Takes {x, y, color} for each pixel of the next frame that matters.
function drawing.expectFrame(pixels)
    stage.step(1, 0)
    for _, pixel in ipairs(pixels) do
        expect.pixel(unpack(pixel))
    end
end

return drawing
