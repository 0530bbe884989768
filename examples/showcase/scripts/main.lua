-- The showcase: one small screen for each part of the client. SHOWCASE_SCREEN=name opens that screen directly.

local showcase = require("showcase")
local director = CCDirector:sharedDirector()

-- The window turns to landscape, and the engine has to be told its new size.
local view = director:getOpenGLView()
local frame = view:getFrameSize()
local width, height = math.max(frame.width, frame.height), math.min(frame.width, frame.height)
CCLuaObjcBridge.callStaticMethod("AppController", "changeRootViewControllerH", nil)
view:setFrameSize(width, height)
view:setDesignResolutionSize(width, height, kResolutionShowAll)

director:runWithScene(showcase.scene(os.getenv("SHOWCASE_SCREEN")))
