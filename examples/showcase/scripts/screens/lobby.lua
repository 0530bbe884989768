-- A session with the game server that `./dev run` starts: connect, log in, join a room, and show what comes back.

local showcase = require("showcase")

local PORT = tonumber(os.getenv("SHOWCASE_PORT")) or 1993
local LINES, LINE_HEIGHT = 9, 20
local FAILURES = {
    onConnectError = ("No server answers on port %d. Start the showcase with ./dev run."):format(PORT),
    onConnectLost = "The connection has ended.",
    onLoginError = "The server has refused the login.",
}

local function session(method, arguments)
    CCLuaObjcBridge.callStaticMethod("TLXClient", method, arguments)
end

local function describe(event)
    local fields = {}
    for key, value in pairs(event.obj) do
        fields[#fields + 1] = ("%s = %s"):format(key, tostring(value))
    end
    table.sort(fields)
    return ("%s {%s}"):format(event.cmd, table.concat(fields, ", "))
end

-- Answers the function that adds a line at the bottom.
local function addTranscript(root)
    local panel = showcase.place(root, CCLayerColor:create(ccc4(0, 0, 0, 110), 456, LINES * LINE_HEIGHT + 8), 12, 60)
    local labels = {}
    return function(text, color)
        local label = showcase.label(panel, text, 8, 0)
        label:setAnchorPoint(0, 0.5)
        label:setColor(color)
        table.insert(labels, label)
        if #labels > LINES then panel:removeChild(table.remove(labels, 1)) end
        for row, shown in ipairs(labels) do
            shown:setPositionY(4 + LINE_HEIGHT * (LINES - row + 0.5))
        end
    end
end

local function build(root)
    local status = showcase.label(root, "Connecting…", showcase.WIDTH / 2, 268, 13)
    local addLine = addTranscript(root)
    local user, connect

    local function send(command)
        addLine("→ " .. describe({cmd = "ClientCmd", obj = command}), showcase.BLUE)
        session("s_send", {cmd = command})
    end

    local roll = showcase.button(root, "Roll a die", 84, 30, function() send({roll = math.random(6)}) end, 144)
    local wave = showcase.button(root, "Wave to the room", 240, 30, function() send({wave = user, broadcast = true}) end, 144)
    local _, switch = showcase.button(root, "Connect", 396, 30, function()
        if user then session("s_disconnect") else connect() end
    end, 144)

    local function setUser(name, text)
        user = name
        status:setString(text)
        switch:setString(user and "Disconnect" or "Connect")
        roll:setEnabled(user ~= nil)
        wave:setEnabled(user ~= nil)
    end

    local function listener(event)
        -- The screen may have been left before the room was reached.
        if tolua.isnull(root) then
            if event.cmd == "joined" then session("s_disconnect") end
            return
        end
        addLine("← " .. describe(event), FAILURES[event.cmd] and showcase.RED or showcase.GOLD)
        if event.cmd == "joined" then
            setUser(event.obj.user, ("You are %s, in the room %s."):format(event.obj.user, event.obj.room))
        elseif FAILURES[event.cmd] then
            setUser(nil, FAILURES[event.cmd])
        end
    end

    function connect()
        setUser(nil, "Connecting…")
        session("s_connect", {listener = listener, host = "127.0.0.1", port = PORT, zoneName = "showcase", roomName = "Lobby"})
    end

    root:addNodeEventListener(showcase.NODE_EVENT, function(event)
        if event.name == "enter" then
            connect()
        elseif event.name == "exit" and user then
            session("s_disconnect")
        end
    end)
end

return {title = "Lobby", build = build}
