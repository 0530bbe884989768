local corpus = require("line_corpus")
local expected = require("corpus_lines")

test("both rich texts break every kind of text where they always have, measured afresh or again", function()
    for round = 1, 2 do
        local lines = corpus.layOut(stage.scene())
        for key, want in pairs(expected) do
            expect.equal(lines[key], want, key .. ", round " .. round)
        end
        for key in pairs(lines) do
            expect.equal(expected[key] ~= nil, true, key)
        end
    end
end)
