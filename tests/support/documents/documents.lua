-- What the tests of editor documents share.

local writer = dofile(stage.source("tests/support/documents/writer.lua"))
local documents = {ROOT = writer.ROOT, OWNER = writer.OWNER, encode = writer.encode}

-- Adds a document to the bundle. A bare node stands for a document with nothing else.
function documents.write(name, document)
    stage.write(name .. ".ccbi", writer.encode(document.root and document or {root = document}))
end

function documents.reader()
    return CCBProxy:create():createCCBReader()
end

-- Loads a document onto the stage. Answers its root, or nil, and the reader, which lasts until the next frame.
function documents.show(document, owner)
    documents.write("shown", document)
    local reader = documents.reader()
    local root = reader:load("shown", owner)
    if root then stage.scene():addChild(root) end
    return root, reader
end

-- The members of a CCArray, with texts and integers as Lua values.
function documents.list(array)
    local list = {}
    for i = 1, array:count() do
        local member = array:objectAtIndex(i - 1)
        local type = tolua.type(member)
        list[i] = type == "CCString" and member:getCString() or type == "CCInteger" and member:getValue() or member
    end
    return list
end

-- Starts the clocks of the actions that have just been run, and lets the seconds pass.
function documents.play(seconds)
    stage.step(1, 0)
    stage.step(1, seconds)
end

return documents
