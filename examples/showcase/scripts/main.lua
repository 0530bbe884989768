-- The showcase: one small screen for each part of the client. SHOWCASE_SCREEN=name opens that screen directly.

local showcase = require("showcase")

CCLuaObjcBridge.callStaticMethod("AppController", "changeRootViewControllerH", nil) -- landscape
CCDirector:sharedDirector():runWithScene(showcase.scene(os.getenv("SHOWCASE_SCREEN")))
