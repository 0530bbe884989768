#include "bindings/toolkit/camera_eye_action.h"
#include "bindings/toolkit/lua_call_func_interval.h"
#include "bindings/toolkit/lua_table_view.h"
#include "bindings/toolkit/ui_util.h"
#include "files/file_utils.h"
#include "gfx/gl_program.h"
#include "platform/folders.h"
#include "scene/drawing/render_texture.h"
#include "scene/labels/label_ttf.h"
#include "script/binder/module.h"

namespace curtain {

namespace {

using Text = const std::string&;
/// An argument that may be anything, or be left out.
using Untested = std::optional<LuaAny>;

bool isTrue(lua_State* L, Untested argument)
{
    return argument && lua_toboolean(L, argument->index);
}

// Globals

std::optional<Bytes> readAsset(Text name)
{
    CCFileUtils& files = *CCFileUtils::sharedFileUtils();
    return name.empty() ? std::nullopt : files.getFileData(files.fullPathFromRelativeFile(name, ""));
}

/// Answers the full path of the copy. An empty target stands for the asset's own name.
std::optional<std::string> copyAssetFileToData(Text asset, Text target, LuaRest)
{
    const std::optional<Bytes> content = readAsset(asset);
    const std::string path = CCFileUtils::sharedFileUtils()->getWritablePath() + (target.empty() ? asset : target);
    const bool written = content && !content->empty() && platform::writeFileAtomically(path, *content);
    return written ? std::optional(path) : std::nullopt;
}

/// Up to the first zero byte.
std::optional<std::string> fileContentsForPath(Text path, LuaRest)
{
    const std::optional<Bytes> content = readAsset(path);
    if (!content)
        return std::nullopt;
    const std::string_view text = asText(*content);
    return std::string(text.substr(0, text.find('\0')));
}

bool isFileExist(const char* path, LuaRest)
{
    return path && CCFileUtils::sharedFileUtils()->isFileExist(path);
}

/// The first child whose box holds a point of the world. It arrives as its own class, whatever type the script names.
CCNode* touchedNodesChild(CCNode* node, int x, int y, std::optional<const char*> /*typeName*/, LuaRest)
{
    if (!node)
        return nullptr;
    const CCPoint point = node->convertToNodeSpace(CCPoint(x, y));
    for (CCNode* child : node->children()) {
        if (child->boundingBox().containsPoint(point))
            return child;
    }
    return nullptr;
}

void bindGlobals(Module& lua)
{
    lua.function<&copyAssetFileToData>("copyAssetFileToData", nullable<1, 2>)
        .function<&touchedNodesChild>("touchedNodesChild", nullable<1, 4>)
        .function<&fileContentsForPath>("fileContentsForPath", nullable<1>)
        .function<&isFileExist>("isFileExist", nullable<1>)
        .constant("GL_LINEAR", GL_LINEAR)
        .constant("GL_REPEAT", GL_REPEAT)
        .constant("GL_NEAREST", GL_NEAREST)
        .constant("GL_CLAMP_TO_EDGE", GL_CLAMP_TO_EDGE)
        .constant("GL_TEXTURE", GL_TEXTURE)
        .constant("CC_PLATFORM_UNKNOW", 0)
        .constant("CC_PLATFORM_IOS", 1)
        .constant("CC_PLATFORM_ANDROID", 2)
        .constant("CC_PLATFORM_WIN32", 3)
        .constant("CC_PLATFORM_LINUX", 5)
        .constant("CC_PLATFORM_MAC", 8)
        // Scripts must take the client for the phone, since they choose their bridge by this.
        .constant("CC_TARGET_PLATFORM", 1)
        .constant("kLuaEventKeyBack", kLuaEventKeyBack)
        .constant("kLuaEventKeyMenu", kLuaEventKeyMenu)
        .constant("kLuaEventAppEnterBackground", kLuaEventAppEnterBackground)
        .constant("kLuaEventAppEnterForeground", kLuaEventAppEnterForeground);
}

// Classes

void bindToolkitActions(Module& lua)
{
    lua.type<CCCameraEyeAction, CCActionInterval>("CCCameraEyeAction")
        .relaxed()
        .function("create",
                  [](float duration, bool relative, float x, float y, float z) {
                      return CCCameraEyeAction::create(relative, {x, y, z}, duration);
                  })
        .method<&CCCameraEyeAction::setStart>("setStart", chained);

    lua.type<LuaCallFuncInterval, CCActionInterval>("LuaCallFuncInterval")
        .relaxed()
        .function("create", [](float duration, ScriptHandler handler) {
            return LuaCallFuncInterval::create(std::move(handler), duration);
        });
}

void bindEventHandler(Module& lua)
{
    using T = LuaEventHandler;
    lua.type<T, CCLayer>("LuaEventHandler")
        .relaxed()
        .freeFunction("create",
                      [](lua_State* L, Untested, Untested function) {
                          return T::create(
                              ScriptHandler(function ? toluafix_store_function_refid(L, function->index) : 0));
                      })
        .function<&T::createAppHandler>("createAppHandler");
}

void bindLuaTableView(Module& lua)
{
    using T = LuaTableView;
    lua.type<T, CCTableView>("LuaTableView")
        .relaxed()
        .function(
            "createWithHandler",
            [](LuaEventHandler* handler, const CCSize* size, CCNode* container) {
                return T::createWithHandler(handler, size ? CCSize(*size) : CCSizeZero, container);
            },
            nullable<2>, defaults(nullptr))
        .method<&T::reloadData>("reloadData", chained)
        .method<&T::setScrollNode>("setScrollNode", defaults(nullptr), chained)
        .method<&T::setScrollBar>("setScrollBar", defaults(nullptr), chained)
        .method<&T::setScrollTrack>("setScrollTrack", defaults(nullptr), chained)
        .method<&T::setScrollOffset>("setScrollOffset", chained);
}

CCRenderTexture* createStroke(CCLabelTTF* label, float size, const ccColor3B* color)
{
    return UIUtil::createStroke(label, color ? ccColor3B(*color) : ccBLACK, size);
}

CCGLProgram* shaderForKey(Text key, const char* vertexSource, const char* fragmentSource)
{
    return key.empty() ? nullptr : UIUtil::shaderForKey(key, vertexSource, fragmentSource);
}

void fixLabel(lua_State* L, CCNode* node, float scale, bool recursive, Untested fontName)
{
    UIUtil::fixLabel(node, recursive, fontName ? lua_tostring(L, fontName->index) : nullptr, scale);
}

void fixParticle(lua_State* L, CCNode* node, float duration, float life, Untested recursive)
{
    UIUtil::fixParticle(node, isTrue(L, recursive), duration, life);
}

void fixParticleWithHandler(lua_State* L, CCNode* node, LuaEventHandler* handler, Untested recursive)
{
    UIUtil::fixParticleWithHandler(node, handler, isTrue(L, recursive));
}

void bindUIUtil(Module& lua)
{
    using T = UIUtil;
    lua.type<T>("UIUtil")
        .relaxed()
        .function<&createStroke>("createStroke", nullable<1, 3>)
        .function<&shaderForKey>("shaderForKey", nullable<1>, defaults(nullptr, nullptr))
        .function<&T::setShaderWithChildren>("setShaderWithChildren", nullable<1>, defaults(nullptr))
        .function<&fixLabel>("fixLabel", nullable<1>, defaults(1, false, nullptr))
        .function<&fixParticle>("fixParticle", nullable<1>, defaults(1, 0, nullptr))
        .function<&fixParticleWithHandler>("fixParticleWithHandler", nullable<1, 2>)
        .function<&T::copyNode>("copyNode", nullable<1>, defaults(true))
        .function<&T::duplicate>("duplicate", nullable<1, 2, 3>)
        .function<&T::changeParent>("changeParent", nullable<1, 2>, defaults(0, kCCNodeTagInvalid))
        .function<&T::positionRelative>("positionRelative", nullable<1, 2>);
}

} // namespace

void bindToolkit(Module& lua)
{
    bindGlobals(lua);
    bindToolkitActions(lua);
    bindEventHandler(lua);
    bindLuaTableView(lua);
    bindUIUtil(lua);
}

} // namespace curtain
