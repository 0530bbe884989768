-- The phone's dialogs, and what the extras can say of the device, the network and the store.

local showcase = require("showcase")

local function build(root)
    local answer = showcase.label(root, "", showcase.WIDTH / 2, 50, 14)
    local function say(text)
        if not tolua.isnull(answer) then answer:setString(text) end
    end

    local samples = {
        {"Alert", function()
            CCNative:createAlert("Leave the table?", "Your seat will be given away.", "Stay")
            CCNative:addAlertButton("Leave")
            CCNative:showAlert(function(event) say("button " .. event.buttonIndex) end)
        end},
        {"Busy", function()
            CCNative:showActivityIndicator()
            root:runAction(showcase.sequence(CCDelayTime:create(2), CCCallFunc:create(function()
                CCNative:hideActivityIndicator()
            end)))
        end},
        {"Digest", function() say("MD5 of \"curtain\": " .. CCCrypto:MD5("curtain", false)) end},
        {"Device", function() say(CCNative:getDeviceName() .. ", " .. CCNative:getOpenUDID()) end},
        {"Network", function() say(CCNetwork:isInternetConnectionAvailable() and "online" or "offline") end},
        {"Store", function()
            CCStore:sharedStore():loadProducts({"gems"}, function(event)
                say(event.errorString or #event.products .. " products")
            end)
        end},
    }
    for i, sample in ipairs(samples) do
        showcase.button(root, sample[1], 95 + (i - 1) % 3 * 145, i <= 3 and 215 or 105, sample[2], 130, 36)
    end
    root:addNodeEventListener(showcase.NODE_EVENT, function(event)
        if event.name == "exit" then CCNative:hideActivityIndicator() end
    end)
end

return {title = "Extras", build = build}
