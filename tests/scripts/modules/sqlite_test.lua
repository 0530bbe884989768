local sqlite = require("lsqlite3")

local function collect(...)
    local rows = {}
    for row in ... do rows[#rows + 1] = row end
    return rows
end

local function withPlayers(db)
    expect.equal(db:exec([[
        CREATE TABLE players (id INTEGER PRIMARY KEY, name TEXT UNIQUE, score);
        INSERT INTO players VALUES (1, 'Ann', 2.5), (2, 'Bo', NULL); -- a last comment]]), sqlite.OK)
    return db
end

test("rows come as lists, as records and as loose values", function()
    local db = withPlayers(sqlite.open_memory())
    expect.equal(collect(db:rows("SELECT * FROM players")), {{1, "Ann", 2.5}, {2, "Bo"}})
    expect.equal(collect(db:nrows("SELECT name, score FROM players")), {{name = "Ann", score = 2.5}, {name = "Bo"}})

    local query, seen = db:prepare("SELECT id, name FROM players"), {}
    for _ = 1, 2 do
        for id, name in query:urows() do seen[#seen + 1] = id .. name end
    end
    expect.equal(seen, {"1Ann", "2Bo", "1Ann", "2Bo"})
end)

test("bound values are data, and keep their kind", function()
    local db = withPlayers(sqlite.open_memory())
    local insert = db:prepare("INSERT INTO players VALUES (?, :name, $score)")
    expect.equal({insert:bind_values(2 ^ 40, "'); DROP TABLE players; --", true), insert:step()}, {0, sqlite.DONE})
    expect.equal({db:changes(), db:last_insert_rowid()}, {1, 2 ^ 40})
    expect.equal({insert:reset(), insert:bind_names({7, name = 12, score = ""}), insert:step()}, {0, 0, sqlite.DONE})
    expect.equal({insert:reset(), insert:bind(1, 8), insert:bind(2), insert:bind_blob(3, "a\0b")}, {0, 0, 0, 0})
    expect.equal({insert:step(), insert:finalize()}, {sqlite.DONE, sqlite.OK})

    local query = db:prepare("SELECT name, score, typeof(score) FROM players WHERE id > 2")
    expect.equal({query:step(), query:get_name(1), query:get_value(0)}, {sqlite.ROW, "score", "12"})
    expect.equal(query:get_values(), {"12", "", "text"})
    expect.equal(collect(query:rows()), {{nil, "a\0b", "blob"}, {"'); DROP TABLE players; --", 1, "integer"}})
end)

test("failures give a code and a text", function()
    local db = withPlayers(sqlite.open_memory())
    expect.equal(db:exec("INSERT INTO players (name) VALUES ('Ann'); DELETE FROM players"), sqlite.CONSTRAINT)
    expect.equal({db:errcode(), db:errmsg()}, {19, "UNIQUE constraint failed: players.name"})
    expect.equal(#collect(db:rows("SELECT * FROM players")), 2)
    expect.equal({db:prepare("SELEKT")}, {nil, sqlite.ERROR})
    expect.error("no such table: nobody", db.rows, db, "SELECT * FROM nobody")
    expect.error("integer overflow", collect, db:rows("SELECT abs(-9223372036854775807 - 1)"))
    expect.equal({sqlite.open("/no/such/folder/game.db")}, {nil, sqlite.CANTOPEN, "unable to open database file"})

    local query = db:prepare("SELECT ?")
    expect.equal(query:bind(2, 1), sqlite.RANGE)
    expect.error("cannot bind a table", query.bind, query, 1, {})
    expect.error("2 values given for 1", query.bind_values, query, 1, 2)
    expect.error("out of range", query.get_value, query, 1)
end)

test("the callback of exec sees each row, and may stop it in any way", function()
    local db, seen = withPlayers(sqlite.open_memory()), {}
    local function exec(callback) return db:exec("SELECT id, score FROM players", callback, "context") end
    expect.equal(exec(function(...) seen[#seen + 1] = {...} return 0 end), sqlite.OK)
    expect.equal(seen, {{"context", 2, {"1", "2.5"}, {"id", "score"}}, {"context", 2, {"2"}, {"id", "score"}}})

    expect.equal(exec(function() return 1 end), sqlite.ABORT)
    expect.error("enough", exec, function() error("enough") end)
    expect.equal(db:exec("CREATE TABLE other (a); DROP TABLE other"), sqlite.OK, "a drop, which no query may overlap")
    expect.equal(exec(function() db:close() end), sqlite.ABORT)
end)

test("closing ends the statements and frees the file", function()
    local path = CCFileUtils:sharedFileUtils():getWritablePath() .. "game.db"
    local first, second = withPlayers(sqlite.open(path)), sqlite.open(path)
    local reading, spent, idle = first:prepare("SELECT * FROM players"), first:prepare("SELECT 1"), first:prepare("SELECT 2")
    spent:finalize()
    reading:step()
    expect.equal(second:exec("DELETE FROM players"), sqlite.BUSY)
    expect.equal({first:close(), first:isopen(), idle:isopen()}, {sqlite.OK, false, false})
    expect.equal({second:exec("DELETE FROM players"), second:changes()}, {sqlite.OK, 2})
    expect.error("closed", reading.step, reading)
    expect.error("closed", first.exec, first, "")
end)

test("a statement keeps its database open", function()
    local query = sqlite.open_memory():prepare("SELECT 42")
    collectgarbage()
    expect.equal(collect(query:urows()), {42})
end)
